#version 330 core
// Lit surfaces whose picture is laid by world position instead of the mesh's coordinates: a
// face takes the two world axes across it, times the tiling (tiles per metre). Walls, floors and
// ceilings of any size then share one material, and the pattern runs on unbroken from one piece
// to the next.
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_TexCoord;
uniform mat4 vg_Model;
uniform mat4 vg_NormalMatrix;
uniform mat4 vg_ViewProjection;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_TexCoord;
void main() {
  vec4 world = vg_Model * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = mat3(vg_NormalMatrix) * a_Normal;
  vec3 n = abs(v_Normal);
  vec2 across;
  if (n.y >= n.x && n.y >= n.z) across = world.xz;
  else if (n.x >= n.z) across = vec2(world.z, world.y);
  else across = world.xy;
  v_TexCoord = across * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = vg_ViewProjection * world;
}
