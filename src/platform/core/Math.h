// Vector, rotation and colour types shared by every engine service (GLM underneath).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Right{1, 0, 0};

/// Rotation from Euler angles in degrees, applied Z, then X, then Y (yaw last), as scene files
/// and the editor tools write them.
Quat FromEulerDegrees(const Vec3& degrees);
/// Euler angles in degrees (each in 0..360) of a rotation, inverse of FromEulerDegrees.
Vec3 ToEulerDegrees(const Quat& q);
/// Shortest rotation that turns +Z towards `forward` with +Y as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float Lerp(float a, float b, float t);
/// Normalised linear blend of two rotations along the shorter way, `t` clamped to 0..1.
Quat Nlerp(const Quat& a, const Quat& b, float t);
/// Angle in degrees between two vectors (0..180).
float AngleDegrees(const Vec3& a, const Vec3& b);

}  // namespace math
}  // namespace engine
