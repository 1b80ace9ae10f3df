// Turning the first-person view: yaw on the body, pitch on the camera, from the look pad or the
// mouse through the first-person input.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

/// Consumes Input::firstPerson().look every frame. Disabled, it leaves the look value alone.
class FirstPersonLook : public Component {
  VG_COMPONENT(FirstPersonLook, Component)
 public:
  static void Reflect(TypeBuilder<FirstPersonLook>& t);

  /// Turned about the vertical (empty: this object).
  Ref<GameObject> body;
  /// Tilted about its local x axis (empty: the first child of this object).
  Ref<GameObject> camera;
  float sensitivity = 1.0f;
  /// Degrees below (negative) and above the horizon.
  float minPitch = -80.0f;
  float maxPitch = 80.0f;

  float pitch() const { return pitch_; }
  /// Sets the camera's tilt in degrees (positive looks up).
  void SetPitch(float degrees);

  void Start() override;
  void Update() override;

 private:
  Transform* CameraTransform() const;
  /// Re-reads the tilt when something else turned the camera (a scripted wake-up, a duct exit).
  void ReadPitch();
  float pitch_ = 0;
  uint64_t cameraVersion_ = 0;
};

}  // namespace engine
