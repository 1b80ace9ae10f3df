// The six planes of a camera's view, and the test of a world-space box against them.
#pragma once

#include "platform/core/Math.h"

namespace engine {

/// An axis-aligned box in world space.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 centre() const { return (min + max) * 0.5f; }
  /// The box around this one turned and moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
  /// Grows to hold `other`.
  void Add(const Bounds& other);
};

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  /// False only when the box lies wholly outside one plane (a box near a corner may pass).
  bool IsVisible(const Bounds& box) const;

 private:
  Vec4 planes_[6];
};

}  // namespace engine
