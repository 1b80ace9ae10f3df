#version 330 core
// Depth only: the colour is masked off while this draws.
layout(location = 0) out vec4 o_Color;
void main() { o_Color = vec4(0.0); }
