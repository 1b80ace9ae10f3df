/*
 * Links the button dispatcher to the gaze: Start subscribes to interaccionar_Click, and each
 * action goes on to whatever the vision holds at that moment, or is dropped if it holds nothing.
 */
#include "game/player/JG_Controlador.h"

#include "game/player/ES_Controles.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "platform/core/TypeRegistration.h"

void JG_Controlador::Reflect(engine::TypeBuilder<JG_Controlador>& t) {
  t.Field("jugador", &JG_Controlador::jugador).Field("vision", &JG_Controlador::vision);
}
VG_REGISTER_COMPONENT(JG_Controlador);

void JG_Controlador::Start() {
  ES_Controles* controles = ES_Controles::controles.Get();
  if (!controles) return;
  // Earlier receivers are removed, since two of them would run each action twice.
  controles->interaccionar_Click.Clear();
  engine::Ref<JG_Controlador> yo(this);
  controles->interaccionar_Click.Add(
      [yo](IT_Interactivo::Acciones accion, bool seSolto) {
        // The receiver keeps a Ref and checks it at every call, because the event can outlive this
        // component.
        if (JG_Controlador* c = yo.Get()) c->Interaccionar(accion, seSolto);
      },
      Id());
}

void JG_Controlador::Interaccionar(IT_Interactivo::Acciones accion, bool seSolto) {
  JG_Vision* v = vision.Get();
  if (IT_Interactivo* visto = v ? v->ElementoEnVista.Get() : nullptr) visto->Interaccionar(accion, seSolto);
}
