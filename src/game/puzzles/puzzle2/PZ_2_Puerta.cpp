/*
 * Turns the goat's head in the player's hand into an open door. Interaccionar consumes the head
 * and calls Abrir, or shows a remark while the door is shut; Abrir does the visible change and
 * reports to the final door. The _abierto flag ties them together and also drives visibility in
 * Update.
 */
#include "game/puzzles/puzzle2/PZ_2_Puerta.h"

#include "game/presentation/Sonidos.h"
#include "game/puzzles/PZ_Ayudas.h"
#include "game/puzzles/final/PZ_Hoja.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle2/PZ_2_Cabra.h"
#include "platform/core/TypeRegistration.h"

void PZ_2_Puerta::Reflect(engine::TypeBuilder<PZ_2_Puerta>& t) {
  t.Field("cabra", &PZ_2_Puerta::cabra)
      .Field("animator", &PZ_2_Puerta::animator)
      .Field("_abierto", &PZ_2_Puerta::_abierto)
      .Field("observacion", &PZ_2_Puerta::observacion)
      .Operation("Abrir", &PZ_2_Puerta::Abrir);
}
VG_REGISTER_COMPONENT(PZ_2_Puerta);

void PZ_2_Puerta::Interaccionar(Acciones accion, bool) {
  if (accion != Acciones::Recoger) return;
  IT_Cartera* c = pz::Cartera();
  if (auto* cabeza = c ? c->Obtener_ElementoEnCartera<PZ_2_Cabra>() : nullptr) {
    cabeza->Suprimir();
    Abrir();
    return;
  }
  if (!_abierto) pz::Observar(observacion);
}

void PZ_2_Puerta::Abrir() {
  // Abrir is also a registered operation; this guard keeps a second call from counting the puzzle
  // twice.
  if (_abierto) return;
  if (engine::GameObject* c = cabra.Get()) c->SetActive(true);
  StartSequence(PZ_Hoja::Girar(animator.Get() ? animator.Get() : gameObject(), -100.0f, 1.2f));
  if (Sonidos* s = Sonidos::sonidos.Get()) pz::Sonar(s->colocarObjeto, transform().position(), 0.3f);
  VisibleParaMano = false;
  // Update derives VisibleParaMano from this flag, so without it the hand button would return on
  // the next frame.
  _abierto = true;
  if (PZ_Puerta_Final* f = PZ_Puerta_Final::puerta_Final.Get()) f->Nuevo_Puzle_Desbloqueado();
}

void PZ_2_Puerta::Start() { pz::Nombrar(*this, "Puerta", "Door"); }
