#version 330 core
// The worn tape with scan lines: one dark line every _ScanLines pixel rows, in _ScanLinesColor.
#include "common/vhs.glsl"
uniform float _ScanLines;
uniform vec4 _ScanLinesColor;
layout(location = 0) out vec4 o_Color;
void main() {
  vec3 c = vhsColor();
  float lines = vg_TexelSize.w / max(_ScanLines, 1.0);
  float on = step(0.5, fract(v_TexCoord.y * lines));
  o_Color = vec4(mix(c, _ScanLinesColor.rgb, on * _ScanLinesColor.a * 0.5), 1.0);
}
