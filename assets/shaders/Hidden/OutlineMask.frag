#version 330 core
uniform vec4 _OutlineColor;
layout(location = 0) out vec4 o_Color;
void main() { o_Color = vec4(_OutlineColor.rgb, 1.0); }
