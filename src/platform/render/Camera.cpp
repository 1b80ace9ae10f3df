/*
 * Keeps the list of enabled cameras and turns a camera's fields and its object's transform into
 * matrices, picture coordinates and rays. OnEnable and OnDisable maintain the list that Main and
 * All read. The point and ray conversions both go through viewMatrix and projectionMatrix, so they
 * undo each other only when given the same aspect.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {
// A function-local static is built on first call, so the list exists whichever source file's
// statics are set up first.
std::vector<Camera*>& Live() {
  static std::vector<Camera*> v;
  return v;
}
}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("targetTexture", &Camera::targetTexture)
      .Field("targetWidth", &Camera::targetWidth)
      .Field("targetHeight", &Camera::targetHeight)
      .Field("viewport", &Camera::viewport)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize);
}
VG_REGISTER_COMPONENT(Camera);

// Erases again, so no dangling pointer stays listed if OnDisable did not run first.
Camera::~Camera() { std::erase(Live(), this); }
const std::vector<Camera*>& Camera::All() { return Live(); }
void Camera::OnEnable() {
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}
void Camera::OnDisable() { std::erase(Live(), this); }

std::shared_ptr<RenderTexture> Camera::target() const {
  if (targetTexture.empty()) return nullptr;
  return RenderTexture::Get(targetTexture, targetWidth, targetHeight, true);
}

Camera* Camera::Main() {
  // List order is the order of enabling, so of two tagged cameras the one enabled earlier wins.
  for (Camera* c : Live())
    if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

float Camera::Aspect() const {
  float w = 16, h = 9;
  if (auto rt = target()) {
    w = static_cast<float>(rt->width());
    h = static_cast<float>(rt->height());
  } else if (Renderer* r = Renderer::Current(); r && r->active()) {
    w = static_cast<float>(r->width());
    h = static_cast<float>(r->height());
  }
  // On a 16:9 target a viewport half as wide and full height gives 8 / 9, about 0.89; the floors
  // keep an empty viewport from dividing by zero.
  float vw = std::max(viewport.z, 1e-4f), vh = std::max(viewport.w, 1e-4f);
  return (w * vw) / std::max(h * vh, 1e-4f);
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = gameObject()->transform();
  // Camera space: right is +x, up is +y and the view runs down -z, as GL's clip space wants.
  Vec3 r = t.right(), u = t.up(), f = t.forward(), p = t.position();
  // glm indexes column first, so r, u and -f fill the rows: the inverse of a rotation is its
  // transpose. The last column is the position taken through that rotation and negated.
  Mat4 m(1.0f);
  m[0][0] = r.x; m[1][0] = r.y; m[2][0] = r.z;
  m[0][1] = u.x; m[1][1] = u.y; m[2][1] = u.z;
  m[0][2] = -f.x; m[1][2] = -f.y; m[2][2] = -f.z;
  m[3][0] = -glm::dot(r, p);
  m[3][1] = -glm::dot(u, p);
  m[3][2] = glm::dot(f, p);
  return m;
}

Mat4 Camera::projectionMatrix(float aspect) const {
  float n = std::max(nearClip, 1e-4f);
  // Far must stay beyond near, as both projections divide by their difference.
  float f = std::max(farClip, n + 1e-3f);
  if (aspect <= 0) aspect = 1;
  if (orthographic) {
    float h = std::max(orthographicSize, 1e-4f);
    return glm::ortho(-h * aspect, h * aspect, -h, h, n, f);
  }
  float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
  return glm::perspective(glm::radians(fov), aspect, n, f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world, float aspect) const {
  Vec4 view = viewMatrix() * Vec4(world, 1.0f);
  Vec4 clip = projectionMatrix(aspect) * view;
  float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z};
}

void Camera::ViewportPointToRay(const Vec2& point, float aspect, Vec3& origin, Vec3& direction) const {
  // Unprojects the point on the near and far clip planes (NDC z -1 and 1), which serves both
  // projections; the ray starts on the near plane, not at the camera.
  Mat4 inv = glm::inverse(projectionMatrix(aspect) * viewMatrix());
  Vec2 ndc = point * 2.0f - 1.0f;
  Vec4 a = inv * Vec4(ndc, -1.0f, 1.0f), b = inv * Vec4(ndc, 1.0f, 1.0f);
  Vec3 na = Vec3(a) / a.w, nb = Vec3(b) / b.w;
  origin = na;
  direction = glm::normalize(nb - na);
}

}  // namespace engine
