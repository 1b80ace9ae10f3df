/*
 * Converts one finger's offset from the area's centre into a movement vector of length 0 to 1,
 * shared through Input::firstPerson(). Down and move both go through Track, while up and disabling
 * go through ResetStick.
 */
#include "platform/ui/MovementStick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace engine {

VG_REGISTER_COMPONENT(MovementStick);

void MovementStick::Reflect(TypeBuilder<MovementStick>& t) {
  t.Field("knob", &MovementStick::knob)
      .Field("radius", &MovementStick::radius)
      .Field("deadZone", &MovementStick::deadZone)
      .Operation("ResetStick", &MovementStick::ResetStick);
}

void MovementStick::ResetStick() {
  bool wasActive = fingerId_ >= 0 || value_ != Vec2(0, 0);
  fingerId_ = -1;
  value_ = {0, 0};
  // The movement is shared, so a stick that was already at rest must not clear it when it is reset
  // or disabled.
  if (wasActive) Input::firstPerson().move = {0, 0};
  if (RectTransform* k = knob.Get()) k->SetAnchoredPosition({0, 0});
}

void MovementStick::OnPointerDown(const PointerEvent& e) {
  if (fingerId_ >= 0) return;
  fingerId_ = e.fingerId;
  Track(e.position);
}

void MovementStick::OnPointerMove(const PointerEvent& e) {
  if (e.fingerId == fingerId_) Track(e.position);
}

void MovementStick::OnPointerUp(const PointerEvent& e) {
  if (e.fingerId == fingerId_) ResetStick();
}

void MovementStick::Track(const Vec2& screenPos) {
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  float r = radius > 0 ? radius : rt->localRect().size().x * 0.5f;  // own units
  float pixels = r * rt->placement().scale.x;
  // Written as a negation so that NaN is rejected along with zero, before the division.
  if (!(pixels > 0)) return;
  Vec2 off = (screenPos - rt->screenRect().center()) / pixels;
  float len = glm::length(off);
  if (len > 1.0f) off /= len, len = 1.0f;
  float dz = std::clamp(deadZone, 0.0f, 0.95f);
  // Speed rises from 0 at the dead zone's edge: with `dz` 0.1, a `len` of 0.55 gives 0.45 / 0.9, a
  // speed of 0.5. The first test also keeps a zero `len` out of the division.
  value_ = len <= dz ? Vec2(0, 0) : off * ((len - dz) / (1.0f - dz) / len);
  Input::firstPerson().move = value_;
  if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(off * r);
}

}  // namespace engine
