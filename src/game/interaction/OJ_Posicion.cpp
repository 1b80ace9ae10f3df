/*
 * Ties a spot to the item hidden at it: ObtenerPosicion remembers the item and returns the spot's
 * transform, and Interaccionar later activates that item.
 */
#include "game/interaction/OJ_Posicion.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void OJ_Posicion::Reflect(engine::TypeBuilder<OJ_Posicion>& t) {
  t.Field("grupo", &OJ_Posicion::grupo)
      .Field("interactivoActivar", &OJ_Posicion::interactivoActivar)
      .Operation("Interaccionar", &OJ_Posicion::Interaccionar);
}
VG_REGISTER_COMPONENT(OJ_Posicion);

void OJ_Posicion::Interaccionar() {
  if (IT_Interactivo* i = interactivoActivar.Get()) i->gameObject()->SetActive(true);
}

engine::Transform& OJ_Posicion::ObtenerPosicion(IT_Interactivo* objeto) {
  // One item per spot: a later call replaces the earlier one.
  interactivoActivar = objeto;
  return transform();
}
