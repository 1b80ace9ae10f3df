#version 330 core
// Still meshes into the depth buffer before they are shaded, so each pixel is shaded once. The
// position is computed as the lit and unlit shaders compute it, to the bit.
layout(location = 0) in vec3 a_Position;
uniform mat4 vg_Model;
uniform mat4 vg_ViewProjection;
invariant gl_Position;
void main() {
  vec4 world = vg_Model * vec4(a_Position, 1.0);
  gl_Position = vg_ViewProjection * world;
}
