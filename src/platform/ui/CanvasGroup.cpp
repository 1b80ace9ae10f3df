/*
 * Registers the group's four settings under their field names; their effect lies with the code
 * that reads them, as Button::IsInteractable does with two.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/TypeRegistration.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Trait(kWidgetTrait);
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
