/*
 * Keeps a process-wide list of canvases, which each one joins when constructed and leaves when
 * destroyed, and works out the scale from canvas units to screen pixels.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeRegistration.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(Canvas);

namespace {

// Never freed: a canvas destroyed at exit, after the statics, still takes itself off.
std::vector<Canvas*>& Registry() {
  static auto* all = new std::vector<Canvas*>();
  return *all;
}

}  // namespace

Canvas::Canvas() { Registry().push_back(this); }

Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Trait(kWidgetTrait);
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortOrder", &Canvas::sortOrder);
}

float Canvas::ScaleFactorFor(const Vec2& screenSize) const {
  // The logarithms below need positive ratios, so an empty screen or reference gives a plain 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
    return 1.0f;
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float lw = std::log2(screenSize.x / referenceResolution.x);
  float lh = std::log2(screenSize.y / referenceResolution.y);
  // With a 1280x720 reference, a 2560x720 screen and m 0.5, lw is 1 and lh is 0, giving 2^0.5,
  // about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

}  // namespace engine
