/*
 * Lights the hand button from the object `vision` has in view; with nothing in view it goes dark.
 */
#include "game/player/UI_Mano.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_Mano::Reflect(engine::TypeBuilder<UI_Mano>& t) {
  t.Field("vision", &UI_Mano::vision);
}
VG_REGISTER_COMPONENT(UI_Mano);

void UI_Mano::Awake() {
  UI_Boton::Awake();
  // A `vision` already set is kept; the scene is searched only for an empty one.
  if (!vision.Get())
    if (engine::Engine* e = engine::Engine::Current()) vision = e->scenes().FindObjectOfType<JG_Vision>(true);
}

void UI_Mano::ReglaPorCuadro() {
  IT_Interactivo* visto = EnVista(vision.Get());
  Encender(visto && visto->VisibleParaMano);
}
