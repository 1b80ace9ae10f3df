#include "platform/ui/Graphic.h"

namespace engine {

VG_REGISTER_COMPONENT(Graphic);

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
