// The shared part of the worn-tape effects.
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
uniform sampler2D _SecondaryTex;
uniform vec4 vg_TexelSize;
uniform vec4 vg_Time;
uniform float _Intensity;
uniform float _OffsetPosY;
uniform float _OffsetColor;
uniform float _OffsetDistortion;
uniform float _OffsetNoiseX;
uniform float _OffsetNoiseY;

vec3 vhsColor() {
  vec2 uv = v_TexCoord;
  uv.y = fract(uv.y + _OffsetPosY);
  // Rows wobble sideways; a larger distortion value means a gentler wobble.
  float wobble = sin(uv.y * 40.0 + vg_Time.x * 5.0) / max(_OffsetDistortion, 1.0);
  uv.x += wobble;
  float r = texture(_MainTex, uv + vec2(_OffsetColor, 0.0)).r;
  float g = texture(_MainTex, uv).g;
  float b = texture(_MainTex, uv - vec2(_OffsetColor, 0.0)).b;
  vec3 noise = texture(_SecondaryTex, v_TexCoord + vec2(_OffsetNoiseX, _OffsetNoiseY)).rgb;
  vec3 c = vec3(r, g, b);
  // Screen blend: the noise lightens, most where the picture is dark.
  return c + (1.0 - c) * noise * clamp(_Intensity, 0.0, 1.0) * 0.2;
}
