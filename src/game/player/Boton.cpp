/*
 * Registers the Boton record and its fields with the type system under the names given here.
 */
#include "game/player/Boton.h"
#include "platform/core/TypeRegistration.h"

void Boton::Reflect(engine::TypeBuilder<Boton>& t) {
  t.Field("nombreBoton", &Boton::nombreBoton)
      .Field("boton", &Boton::boton)
      .Field("accion", &Boton::accion)
      .Field("desactivarImagen", &Boton::desactivarImagen);
}
VG_REGISTER_RECORD(Boton);
