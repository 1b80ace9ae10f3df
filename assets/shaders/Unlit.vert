#version 330 core
// Unlit surfaces (screens, signs, glowing things); same inputs as Standard.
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
  v_TexCoord = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = vg_ViewProjection * world;
}
