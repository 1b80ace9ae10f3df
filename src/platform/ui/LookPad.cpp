/*
 * Turns the drag of one captured finger into look input. Down stores the finger and its position,
 * each move adds the travel since the last one, and up or disabling frees the pad.
 */
#include "platform/ui/LookPad.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace engine {

VG_REGISTER_COMPONENT(LookPad);

void LookPad::Reflect(TypeBuilder<LookPad>& t) {
  t.Field("sensitivity", &LookPad::sensitivity).Field("invertY", &LookPad::invertY);
}

void LookPad::OnPointerDown(const PointerEvent& e) {
  if (fingerId_ >= 0) return;
  fingerId_ = e.fingerId;
  last_ = e.position;
}

void LookPad::OnPointerUp(const PointerEvent& e) {
  if (e.fingerId == fingerId_) Release();
}

void LookPad::OnPointerMove(const PointerEvent& e) {
  if (e.fingerId != fingerId_) return;
  Vec2 delta = e.position - last_;
  last_ = e.position;
  RectTransform* rt = GetComponent<RectTransform>();
  Vec2 pixelsPerUnit = rt ? rt->placement().scale : Vec2(1, 1);
  // `last_` has already advanced, so travel made while the scale is unusable is dropped instead of
  // arriving later as a jump.
  if (pixelsPerUnit.x <= 0 || pixelsPerUnit.y <= 0) return;
  // 30 pixels at scale 3 are 10 units, which add 2 to `look` at the default sensitivity.
  Vec2 units = delta / pixelsPerUnit;
  if (invertY) units.y = -units.y;
  Input::firstPerson().look += units * sensitivity;
}

}  // namespace engine
