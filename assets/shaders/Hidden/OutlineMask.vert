#version 330 core
// The outlined shape, flat, into the outline mask.
layout(location = 0) in vec3 a_Position;
uniform mat4 vg_Model;
uniform mat4 vg_ViewProjection;
void main() { gl_Position = vg_ViewProjection * vg_Model * vec4(a_Position, 1.0); }
