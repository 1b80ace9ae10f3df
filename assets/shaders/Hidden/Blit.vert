#version 330 core
// One triangle that covers the viewport, placed from the vertex number (no vertex inputs).
out vec2 v_TexCoord;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_TexCoord = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
