// Widget placement on a canvas: anchors in the parent's rectangle, pivot, size and position.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

/// An axis-aligned rectangle in screen pixels (origin bottom-left) or canvas units.
struct UiRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const UiRect&) const = default;
};

/// Maps a widget's own units (relative to its pivot) to screen pixels: screen = offset + scale * local.
struct UiPlacement {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  Vec2 Apply(const Vec2& local) const { return offset + scale * local; }
  UiRect Apply(const UiRect& r) const;
};

/// The rectangle of a widget inside its parent's. The widget's position relative to its anchors
/// is its Transform's local position (x, y), so tweens and scripts that move the Transform move
/// the widget; `anchoredPosition` in a scene file seeds it. Local scale (x, y) scales the widget
/// and its children about the pivot; rotation is not applied to widgets (an image turns its own
/// picture, UiImage::rotation).
class RectTransform : public Component {
  VG_COMPONENT(RectTransform, Component)
 public:
  static void Reflect(TypeBuilder<RectTransform>& t);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  void Awake() override;

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(const Vec2& p);

  /// The widget's rectangle in its own units (pivot at the origin) for a parent rectangle.
  UiRect LocalRect(const UiRect& parentRect) const;
  /// Where the pivot sits in the parent's units.
  Vec2 PivotInParent(const UiRect& parentRect) const;

  /// Screen rectangle and placement as computed by the interface module for the last frame.
  const UiRect& screenRect() const { return screenRect_; }
  const UiPlacement& placement() const { return placement_; }
  const UiRect& localRect() const { return localRect_; }

  /// Written by the layout pass.
  void SetComputed(const UiRect& local, const UiPlacement& placement);

 private:
  Vec2 seedPosition_{0, 0};
  UiRect localRect_;
  UiRect screenRect_;
  UiPlacement placement_;
};

}  // namespace engine
