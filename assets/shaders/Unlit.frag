#version 330 core
// Unlit surfaces: colour times picture, fogged.
#include "common/lighting.glsl"
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_TexCoord;
uniform vec4 _Color;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 o_Color;
void main() {
  vec4 c = texture(_MainTex, v_TexCoord) * _Color;
  o_Color = vec4(vgApplyFog(c.rgb, v_WorldPos), c.a);
}
