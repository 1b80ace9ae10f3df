/*
 * Passes a single charge to the shotgun through its Cargada flag, then switches its own object
 * off. Update offers the cartridge to the hand only while the shotgun is carried and empty.
 */
#include "game/puzzles/puzzle5/PZ_5_Cartucho.h"

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/puzzle5/PZ_5_Arma.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void PZ_5_Cartucho::Reflect(engine::TypeBuilder<PZ_5_Cartucho>& t) { t.Field("arma", &PZ_5_Cartucho::arma); }
VG_REGISTER_COMPONENT(PZ_5_Cartucho);

void PZ_5_Cartucho::Awake() {
  if (!arma.Get()) arma = pz::Buscar<PZ_5_Arma>();
}

void PZ_5_Cartucho::Update() {
  IT_Cartera* c = pz::Cartera();
  PZ_5_Arma* a = arma.Get();
  VisibleParaMano = c && a && c->Contiene<PZ_5_Arma>() && !a->Cargada;
}

void PZ_5_Cartucho::Interaccionar(Acciones accion, bool seSolto) {
  PZ_5_Arma* a = arma.Get();
  // A shotgun already loaded leaves the cartridge unspent, since Cargada is a flag and cannot
  // count two.
  if (accion != Acciones::Recoger || !a || a->Cargada) return;
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->escopeta_recarga, transform().position(), 0.3f);
  a->Cargada = true;
  engine::Log::Info(gameObject()->Path() + ": loaded into the shotgun");
  gameObject()->SetActive(false);
}
