/*
 * Turns look input into yaw on the body and pitch on the camera. The pitch is kept here as a
 * number, together with the camera transform's version after the last write, so a turn made
 * elsewhere is noticed and read back before more is added.
 */
#include "platform/physics/FirstPersonLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"

namespace engine {

VG_REGISTER_COMPONENT(FirstPersonLook);

void FirstPersonLook::Reflect(TypeBuilder<FirstPersonLook>& t) {
  t.Field("body", &FirstPersonLook::body)
      .Field("camera", &FirstPersonLook::camera)
      .Field("sensitivity", &FirstPersonLook::sensitivity)
      .Field("minPitch", &FirstPersonLook::minPitch)
      .Field("maxPitch", &FirstPersonLook::maxPitch)
      .Operation("SetPitch", &FirstPersonLook::SetPitch);
}

Transform* FirstPersonLook::CameraTransform() const {
  if (GameObject* c = camera.Get()) return &c->transform();
  return transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
}

void FirstPersonLook::ReadPitch() {
  // The camera's local x angle is the tilt, downwards positive.
  if (Transform* ct = CameraTransform()) {
    float x = ct->localEulerAngles().x;
    // Angles past 180 are turned into negative ones: 350 becomes -10, a pitch of 10 upwards.
    if (x > 180) x -= 360;
    pitch_ = -x;
    cameraVersion_ = ct->version();
  }
}

void FirstPersonLook::Start() { ReadPitch(); }

void FirstPersonLook::SetPitch(float degrees) {
  // Ordering the limits first keeps the clamp valid when they are entered the wrong way round.
  pitch_ = std::clamp(degrees, std::min(minPitch, maxPitch), std::max(minPitch, maxPitch));
  if (Transform* ct = CameraTransform()) {
    Vec3 e = ct->localEulerAngles();
    ct->SetLocalEulerAngles(Vec3(-pitch_, e.y, e.z));
    cameraVersion_ = ct->version();
  }
}

void FirstPersonLook::Update() {
  FirstPersonInput& in = Input::firstPerson();
  Vec2 look = in.look * sensitivity;
  // Cleared after reading, so a movement is not applied again next frame.
  in.look = {0, 0};
  if (look == Vec2(0, 0)) return;
  if (Transform* ct = CameraTransform(); ct && ct->version() != cameraVersion_) ReadPitch();
  Transform& b = body.Get() ? body.Get()->transform() : transform();
  if (look.x != 0) b.Rotate(Vec3(0, look.x, 0), true);
  if (look.y != 0) SetPitch(pitch_ + look.y);
}

}  // namespace engine
