// A screen canvas: the root of a tree of widgets, scaled from a reference resolution.
#pragma once

#include <vector>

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

  Canvas();
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  /// Every canvas in existence, of whatever scene or engine, shown or not, in no set order: the
  /// interface picks its canvases from these few instead of searching every object of the scene
  /// each frame.
  static const std::vector<Canvas*>& All();

  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  /// Screen pixels per canvas unit for a screen of `screenSize` pixels.
  float ScaleFactorFor(const Vec2& screenSize) const;
};

}  // namespace engine
