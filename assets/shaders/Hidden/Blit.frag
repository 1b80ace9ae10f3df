#version 330 core
// Plain copy of a picture, tinted by the material colour.
in vec2 v_TexCoord;
uniform sampler2D _MainTex;
uniform vec4 _Color;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_TexCoord) * _Color; }
