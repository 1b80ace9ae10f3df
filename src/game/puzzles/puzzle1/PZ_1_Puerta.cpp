/*
 * Takes the diamond button from the player's slots, swings the cabinet leaf open and reports one
 * solved puzzle to the final door. Without the button, a closed door gives its remark instead.
 */
#include "game/puzzles/puzzle1/PZ_1_Puerta.h"

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/final/PZ_Hoja.h"
#include "game/puzzles/puzzle1/PZ_1_BotonDiamante.h"
#include "platform/core/TypeRegistration.h"

void PZ_1_Puerta::Reflect(engine::TypeBuilder<PZ_1_Puerta>& t) {
  t.Field("animator", &PZ_1_Puerta::animator)
      .Field("_abierto", &PZ_1_Puerta::_abierto)
      .Field("observacion", &PZ_1_Puerta::observacion)
      .Operation("Abrir", &PZ_1_Puerta::Abrir);
}
VG_REGISTER_COMPONENT(PZ_1_Puerta);

void PZ_1_Puerta::Interaccionar(Acciones accion, bool seSolto) {
  if (accion != Acciones::Recoger) return;
  IT_Cartera* c = pz::Cartera();
  if (auto* boton = c ? c->Obtener_ElementoEnCartera<PZ_1_BotonDiamante>() : nullptr) {
    boton->Suprimir();
    Abrir();
    return;
  }
  if (!_abierto) pz::Observar(observacion);
}

void PZ_1_Puerta::Abrir() {
  // Abrir is also registered as an operation and can be reached without the button, so this guard
  // is what keeps the puzzle from being counted twice.
  if (_abierto) return;
  StartSequence(PZ_Hoja::Girar(animator.Get() ? animator.Get() : gameObject(), -100.0f, 1.2f));
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->colocarObjeto, transform().position(), 0.3f);
  // Update derives the same value from _abierto on each frame; setting it here makes it hold at
  // once.
  VisibleParaMano = false;
  _abierto = true;
  if (PZ_Puerta_Final* f = PZ_Puerta_Final::puerta_Final.Get()) f->Nuevo_Puzle_Desbloqueado();
}

void PZ_1_Puerta::Start() { pz::Nombrar(*this, "Puerta", "Door"); }
