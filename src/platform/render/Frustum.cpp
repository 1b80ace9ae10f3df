#include "platform/render/Frustum.h"

#include <glm/gtc/matrix_access.hpp>

namespace engine {

Bounds Bounds::Transformed(const Mat4& m) const {
  // The centre moves with the matrix; the half size is spread over the axes by |m|.
  const Vec3 c = Vec3(m * Vec4(centre(), 1.0f));
  const Vec3 h = (max - min) * 0.5f;
  const Vec3 e = glm::abs(Vec3(m[0])) * h.x + glm::abs(Vec3(m[1])) * h.y + glm::abs(Vec3(m[2])) * h.z;
  return {c - e, c + e};
}

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Frustum::Frustum(const Mat4& vp) {
  const Vec4 r0 = glm::row(vp, 0), r1 = glm::row(vp, 1), r2 = glm::row(vp, 2), r3 = glm::row(vp, 3);
  planes_[0] = r3 + r0;
  planes_[1] = r3 - r0;
  planes_[2] = r3 + r1;
  planes_[3] = r3 - r1;
  planes_[4] = r3 + r2;
  planes_[5] = r3 - r2;
}

bool Frustum::IsVisible(const Bounds& box) const {
  for (const Vec4& p : planes_) {
    // The corner furthest along the plane's normal: if even it is behind, the box is out.
    const Vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                   p.z >= 0 ? box.max.z : box.min.z);
    if (glm::dot(Vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

}  // namespace engine
