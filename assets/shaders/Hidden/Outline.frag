#version 330 core
// Pixels outside the mask but within _OutlineWidth pixels of it take the mask's colour.
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
uniform vec4 vg_TexelSize;
uniform float _OutlineWidth;
uniform vec4 _MaskRect;  // the viewport within the mask: x, y, width, height as fractions
layout(location = 0) out vec4 o_Color;
void main() {
  vec2 uv = _MaskRect.xy + v_TexCoord * _MaskRect.zw;
  if (texture(_MainTex, uv).a > 0.5) discard;
  vec4 found = vec4(0.0);
  const int kDirections = 16;
  for (int ring = 1; ring <= 2; ++ring) {
    float r = _OutlineWidth * float(ring) * 0.5;
    for (int i = 0; i < kDirections; ++i) {
      float a = 6.2831853 * (float(i) + 0.5 * float(ring)) / float(kDirections);
      vec4 s = texture(_MainTex, uv + vec2(cos(a), sin(a)) * r * vg_TexelSize.xy);
      if (s.a > found.a) found = s;
    }
  }
  if (found.a < 0.5) discard;
  o_Color = vec4(found.rgb, 1.0);
}
