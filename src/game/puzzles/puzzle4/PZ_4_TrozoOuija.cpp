/*
 * Leaves its upkeep to recuperable_, which records the piece after the base class's start-up and
 * then checks it in each Update.
 */
#include "game/puzzles/puzzle4/PZ_4_TrozoOuija.h"

#include "platform/core/TypeRegistration.h"

void PZ_4_TrozoOuija::Reflect(engine::TypeBuilder<PZ_4_TrozoOuija>& t) {
  t.Field("numeroTrozo", &PZ_4_TrozoOuija::numeroTrozo);
}
VG_REGISTER_COMPONENT(PZ_4_TrozoOuija);

void PZ_4_TrozoOuija::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  VisibleParaMano = true;
  recuperable_.Recordar(*this);
}

void PZ_4_TrozoOuija::Update() { recuperable_.Vigilar(*this); }
