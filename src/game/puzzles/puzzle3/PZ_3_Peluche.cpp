/*
 * Registers the plush and exposes its selection flag and box position to reflection.
 */
#include "game/puzzles/puzzle3/PZ_3_Peluche.h"

#include "platform/core/TypeRegistration.h"

void PZ_3_Peluche::Reflect(engine::TypeBuilder<PZ_3_Peluche>& t) {
  t.Field("Seleccionado", &PZ_3_Peluche::Seleccionado).Field("posicionEnCaja", &PZ_3_Peluche::posicionEnCaja);
}
VG_REGISTER_COMPONENT(PZ_3_Peluche);
