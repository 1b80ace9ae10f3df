// A drop shadow under a widget's image or text: the same shapes, offset and in one colour.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class UiMesh;

/// Draws the graphics of its object once more behind them, moved by `effectDistance` (canvas
/// units, y up) and painted `effectColor` (its alpha times each shape's own opacity).
class Shadow : public Component {
  VG_COMPONENT(Shadow, Component)
 public:
  static void Reflect(TypeBuilder<Shadow>& t);

  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  /// Appends the shadow of `shapes` to `mesh`; `pixelsPerUnit` converts the distance.
  void AddShadow(UiMesh& mesh, const UiMesh& shapes, const Vec2& pixelsPerUnit) const;
};

}  // namespace engine
