// Draws the meshes of this object and its children with a coloured outline, seen also through
// walls (key objects, the doll).
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Outline : public Component {
  VG_COMPONENT(Outline, Component)
 public:
  static void Reflect(TypeBuilder<Outline>& t);
  ~Outline() override;

  Color color{1.0f, 0.85f, 0.2f, 1.0f};
  /// Thickness in pixels of the picture.
  float width = 3.0f;
  /// Shown where walls hide the object; off: only around its visible part.
  bool throughWalls = true;

  static const std::vector<Outline*>& All();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
