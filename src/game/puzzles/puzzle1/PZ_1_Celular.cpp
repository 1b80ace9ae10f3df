/*
 * Passes the phone's call button on to the landline and ends the call when the phone is let go. It
 * keeps no call state of its own: the landline decides whether a call may start.
 */
#include "game/puzzles/puzzle1/PZ_1_Celular.h"

#include "game/player/UI_Canvas.h"
#include "game/puzzles/puzzle1/PZ_1_Telefono.h"
#include "platform/core/TypeRegistration.h"

void PZ_1_Celular::Reflect(engine::TypeBuilder<PZ_1_Celular>& t) {
  t.Field("telefono", &PZ_1_Celular::telefono)
      .Field("Llamo", &PZ_1_Celular::Llamo)
      .Operation("Llamar", &PZ_1_Celular::Llamar)
      .Operation("CancelarLlamada", &PZ_1_Celular::CancelarLlamada);
}
VG_REGISTER_COMPONENT(PZ_1_Celular);

void PZ_1_Celular::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  // Clearing first leaves the handler below as the sole listener, and drops any that were added
  // earlier, the base start's included.
  lo_Solto.Clear();
  lo_Solto.Add([this] { CancelarLlamada(); }, Id());
  VisibleParaMano = true;
}

void PZ_1_Celular::Recoger(std::string ObjetoBrazo) {
  IT_Recogible::Recoger(ObjetoBrazo);
  // The call button joins the buttons already shown.
  if (UI_Canvas* canvas = UI_Canvas::canvas.Get()) canvas->ActivarBotones({Acciones::Llamar}, false);
}

void PZ_1_Celular::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // Repeated calls do no harm, as the landline ignores them while it rings or once it is smashed.
  if (accion == Acciones::Llamar) Llamar();
}

void PZ_1_Celular::Soltar(Caida caida) { IT_Recogible::Soltar(caida); }

void PZ_1_Celular::Llamar() {
  if (PZ_1_Telefono* t = telefono.Get()) t->Llamar();
}

void PZ_1_Celular::CancelarLlamada() {
  if (PZ_1_Telefono* t = telefono.Get()) t->CancelarLlamada();
}
