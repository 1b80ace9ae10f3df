// Opacity and touch behaviour shared by a widget and everything under it.
#pragma once

#include "platform/core/Component.h"

namespace engine {

/// `alpha` multiplies the opacity of every widget in the subtree (groups above multiply in too).
/// `blocksRaycasts` false makes the subtree transparent to fingers: they reach whatever lies
/// beneath. `interactable` false keeps the subtree's buttons catching fingers but silent.
class CanvasGroup : public Component {
  VG_COMPONENT(CanvasGroup, Component)
 public:
  static void Reflect(TypeBuilder<CanvasGroup>& t);

  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;
  /// Stops the groups above from affecting this subtree.
  bool ignoreParentGroups = false;
};

}  // namespace engine
