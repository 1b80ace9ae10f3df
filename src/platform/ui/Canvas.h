// A screen canvas: the root of a tree of widgets, scaled from a reference resolution.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

/// Widgets under a canvas are laid out in canvas units; one unit is `scaleFactor` screen pixels.
/// The factor blends the width and height ratios to the reference resolution (0 follows the
/// width, 1 the height), geometrically as the eye judges sizes. Canvases draw in ascending
/// `sortOrder` (ties in scene order); a canvas nested in another is drawn as part of it.
class Canvas : public Component {
  VG_COMPONENT(Canvas, Component)
 public:
  static void Reflect(TypeBuilder<Canvas>& t);

  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  /// Screen pixels per canvas unit for a screen of `screenSize` pixels.
  float ScaleFactorFor(const Vec2& screenSize) const;
};

}  // namespace engine
