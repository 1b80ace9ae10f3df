#version 330 core
// As Standard.frag: the picture's coordinates come from StandardWorld.vert.
#include "common/lighting.glsl"
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_TexCoord;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Glossiness;
uniform vec4 _EmissionColor;
layout(location = 0) out vec4 o_Color;
void main() {
  vec4 albedo = texture(_MainTex, v_TexCoord) * _Color;
  vec3 c = vgLighting(v_WorldPos, gl_FrontFacing ? v_Normal : -v_Normal, albedo.rgb, _Glossiness);
  c += _EmissionColor.rgb;
  o_Color = vec4(vgApplyFog(c, v_WorldPos), albedo.a);
}
