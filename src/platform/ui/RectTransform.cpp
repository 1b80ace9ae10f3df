/*
 * Computes widget rectangles from anchors, pivot and size, with the position read from the
 * Transform. LocalRect and PivotInParent only calculate; SetComputed stores the results that the
 * accessors and other widgets then read.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(RectTransform);

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Trait(kWidgetTrait);
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::seedPosition_);
}

UiRect UiPlacement::Apply(const UiRect& r) const {
  // A negative scale swaps the corners, so they are sorted again to keep min below max.
  Vec2 a = Apply(r.min), b = Apply(r.max);
  return {glm::min(a, b), glm::max(a, b)};
}

// A zero seed counts as not given and leaves the Transform's own position alone.
void RectTransform::Awake() {
  // A scene may place the widget either through the Transform or through this field.
  if (seedPosition_ != Vec2(0, 0)) SetAnchoredPosition(seedPosition_);
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3& p = transform().localPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(const Vec2& p) {
  Vec3 lp = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, lp.z});
  seedPosition_ = p;
}

Vec2 RectTransform::PivotInParent(const UiRect& parentRect) const {
  Vec2 ps = parentRect.size();
  Vec2 aMin = parentRect.min + anchorMin * ps;
  Vec2 aMax = parentRect.min + anchorMax * ps;
  // The pivot picks a point between the anchors: in a parent from 0 to 200 with anchors 0 and 1,
  // pivot 0.5 gives 100, plus the position.
  return aMin + (aMax - aMin) * pivot + anchoredPosition();
}

UiRect RectTransform::LocalRect(const UiRect& parentRect) const {
  Vec2 ps = parentRect.size();
  // `sizeDelta` is added to the anchored span, so with that same parent and anchors, -20 gives a
  // width of 180, running from -90 to 90.
  Vec2 size = (anchorMax - anchorMin) * ps + sizeDelta;
  return {-pivot * size, (Vec2(1, 1) - pivot) * size};
}

void RectTransform::SetComputed(const UiRect& local, const UiPlacement& placement) {
  localRect_ = local;
  placement_ = placement;
  screenRect_ = placement.Apply(local);
}

}  // namespace engine
