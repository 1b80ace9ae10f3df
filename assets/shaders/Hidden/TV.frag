#version 330 core
// An old television: the picture in coarse pixels (resScale), dark scan lines (hardScan,
// negative; harder is more negative) and a darker, slightly curved rim.
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
uniform vec4 vg_TexelSize;
uniform float hardScan;
uniform float resScale;
layout(location = 0) out vec4 o_Color;
void main() {
  vec2 uv = v_TexCoord * 2.0 - 1.0;
  uv *= 1.0 + dot(uv, uv) * 0.03;  // tube curvature
  uv = uv * 0.5 + 0.5;
  if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) {
    o_Color = vec4(0.0, 0.0, 0.0, 1.0);
    return;
  }
  float lines = max(vg_TexelSize.w * clamp(resScale, 0.05, 1.0), 16.0);
  float row = uv.y * lines;
  vec2 cell = vec2(uv.x, (floor(row) + 0.5) / lines);
  vec3 c = texture(_MainTex, cell).rgb;
  float d = fract(row) - 0.5;
  float scan = exp2(min(hardScan, -0.5) * d * d * 4.0);
  vec2 v = v_TexCoord - 0.5;
  float vignette = clamp(1.0 - dot(v, v) * 1.2, 0.0, 1.0);
  o_Color = vec4(c * scan * vignette, 1.0);
}
