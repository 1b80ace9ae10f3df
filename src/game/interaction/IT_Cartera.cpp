/*
 * Answers whether the player's hand or the object in use is of a given class, found by type or by
 * registered name.
 */
#include "game/interaction/IT_Cartera.h"
#include "platform/core/TypeRegistration.h"

void IT_Cartera::Reflect(engine::TypeBuilder<IT_Cartera>& t) {
  t.Field("ElementoEnCartera", &IT_Cartera::ElementoEnCartera)
      .Field("ElementoEnUso", &IT_Cartera::ElementoEnUso)
      .Operation("Vaciar", &IT_Cartera::Vaciar)
      .Operation("ContieneAlgo", &IT_Cartera::ContieneAlgo);
}
VG_REGISTER_COMPONENT(IT_Cartera);

void IT_Cartera::Awake() { cartera = this; }

bool IT_Cartera::ContieneClase(const engine::TypeInfo& clase) const {
  // Comparing type addresses demands the exact class, unlike the Obtener templates, whose
  // dynamic_cast also accepts subclasses.
  if (IT_Interactivo* mano = ElementoEnCartera.Get(); mano && &mano->Type() == &clase) return true;
  if (IT_Interactivo* uso = ElementoEnUso.Get(); uso && &uso->Type() == &clase) return true;
  return false;
}

bool IT_Cartera::ContieneClaseLlamada(const char* nombreClase) const {
  const engine::TypeInfo* clase = engine::TypeRegistry::Find(nombreClase);
  return clase && ContieneClase(*clase);
}
