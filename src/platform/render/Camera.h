// A point of view: what it sees (culling mask by layer), how (field of view, clip planes),
// where it draws (the screen or a named picture buffer) and in which order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class RenderTexture;

/// What a camera does to its picture before drawing. Nothing keeps the last picture (and its
/// depth), so a camera can draw over what another camera or the previous frame left.
enum class CameraClear { Color, DepthOnly, Nothing };
VG_ENUM(engine::CameraClear, {{0, "Color"}, {1, "DepthOnly"}, {2, "Nothing"}});

/// Looks along the object's forward (+Z) with +Y up and the object's right (+X) on the right
/// of the picture.
class Camera : public Component {
  VG_COMPONENT(Camera, Component)
 public:
  static void Reflect(TypeBuilder<Camera>& t);
  ~Camera() override;

  /// Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClip = 0.1f;
  float farClip = 100.0f;
  /// Bit n set: objects on layer n are drawn. -1 (every bit) draws every layer.
  int cullingMask = -1;
  CameraClear clearFlags = CameraClear::Color;
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
  /// Cameras draw from the lowest depth up.
  float depth = 0.0f;
  /// Name of the picture buffer to draw into; empty draws on the screen.
  std::string targetTexture;
  /// Size of the picture buffer `targetTexture` (this camera sizes it).
  int targetWidth = 256;
  int targetHeight = 256;
  /// Part of the target drawn into: x, y, width, height as fractions (origin bottom-left).
  Vec4 viewport{0, 0, 1, 1};
  bool orthographic = false;
  /// Half the visible height of an orthographic camera, in metres.
  float orthographicSize = 5.0f;

  bool DrawsLayer(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(cullingMask) >> layer & 1u);
  }
  /// The buffer named by targetTexture (made on first use, sized by this camera), or null for
  /// the screen.
  std::shared_ptr<RenderTexture> target() const;

  /// The first shown camera tagged "MainCamera", or null.
  static Camera* Main();
  /// Width over height of what this camera draws into (its buffer, else the screen; 16:9 in a
  /// headless run), times its viewport's share.
  float Aspect() const;

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  /// A world point to picture coordinates: x, y in 0..1 from the bottom-left, z the distance
  /// in front of the camera (negative behind it).
  Vec3 WorldToViewportPoint(const Vec3& world, float aspect) const;
  /// The ray through a point of the picture (0..1 from the bottom-left): origin and direction.
  void ViewportPointToRay(const Vec2& point, float aspect, Vec3& origin, Vec3& direction) const;

  /// Every shown camera (active object, enabled component), unsorted.
  static const std::vector<Camera*>& All();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
