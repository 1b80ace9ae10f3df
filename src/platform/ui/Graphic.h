// The base of widgets that draw (images, text labels): colour and whether they take touches.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class UiMesh;

/// What the layout pass knows about a widget when it is drawn.
struct UiDrawContext {
  UiRect screenRect;      // pixels
  UiPlacement placement;  // own units to pixels
  float alpha = 1.0f;     // product of the canvas groups above
};

/// A drawing widget. A disabled graphic draws nothing and takes no touches. With
/// `raycastTarget` false it still draws but fingers pass through it.
class Graphic : public Component {
  VG_COMPONENT(Graphic, Component)
 public:
  static void Reflect(TypeBuilder<Graphic>& t);

  Color color = Color::White();
  bool raycastTarget = true;

  /// Adds this widget's triangles for one frame.
  virtual void Populate(UiMesh& mesh, const UiDrawContext& ctx) const {}
  /// Whether a finger at `p` (pixels) lands on what this widget draws: its rectangle, unless the
  /// widget turns its picture.
  virtual bool Covers(const Vec2& p, const UiDrawContext& ctx) const { return ctx.screenRect.Contains(p); }

 protected:
  Vec4 Tint(const UiDrawContext& ctx) const { return {color.r, color.g, color.b, color.a * ctx.alpha}; }
};

}  // namespace engine
