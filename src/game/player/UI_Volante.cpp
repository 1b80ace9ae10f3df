/*
 * Lights the steering-wheel button while the object `vision` has in view is a drone.
 */
#include "game/player/UI_Volante.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_Volante::Reflect(engine::TypeBuilder<UI_Volante>& t) {
  t.Field("vision", &UI_Volante::vision);
}
VG_REGISTER_COMPONENT(UI_Volante);

void UI_Volante::Awake() {
  UI_Boton::Awake();
  if (!vision.Get())
    if (engine::Engine* e = engine::Engine::Current()) vision = e->scenes().FindObjectOfType<JG_Vision>(true);
}

void UI_Volante::ReglaPorCuadro() {
  // The class is matched by its name as text, so renaming it means changing this string too; the
  // compiler won't notice.
  Encender(ST_EnlaceTardio::EsDeClase(EnVista(vision.Get()), "DR_Dron"));
}
