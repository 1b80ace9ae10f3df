// Places a widget's children in rows of equal cells (achievement cards, skin tiles).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RectTransform;

/// Every frame, before its children are laid out, puts each shown child that has a rectangle
/// into the next cell: from the top-left corner (after `padding`, canvas units: left, top), left
/// to right, then downwards. `columns` 0 fits as many cells in a row as the width allows.
/// The children's anchors, pivots and sizes are overwritten.
class GridLayout : public Component {
  VG_COMPONENT(GridLayout, Component)
 public:
  static void Reflect(TypeBuilder<GridLayout>& t);

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Vec2 padding{0, 0};
  int columns = 0;

  /// Places the children inside a parent of `width` canvas units.
  void Arrange(float width) const;
};

}  // namespace engine
