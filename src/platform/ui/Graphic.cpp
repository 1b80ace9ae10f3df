/*
 * Registers Graphic under the widget trait, so that by itself it does not make its object
 * PointerRouter's receiver.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/TypeRegistration.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(Graphic);

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Trait(kWidgetTrait);
  t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
