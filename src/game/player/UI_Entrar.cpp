/*
 * Finds the gaze at creation unless one is already linked, then lights the button every frame
 * while that gaze rests on an EC_Collider.
 */
#include "game/player/UI_Entrar.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_Entrar::Reflect(engine::TypeBuilder<UI_Entrar>& t) {
  t.Field("jugador", &UI_Entrar::jugador).Field("vision", &UI_Entrar::vision);
}
VG_REGISTER_COMPONENT(UI_Entrar);

void UI_Entrar::Awake() {
  // The base step fetches the image that Encender works on.
  UI_Boton::Awake();
  if (!vision.Get())
    if (engine::Engine* e = engine::Engine::Current()) vision = e->scenes().FindObjectOfType<JG_Vision>(true);
}

void UI_Entrar::ReglaPorCuadro() {
  Encender(ST_EnlaceTardio::EsDeClase(EnVista(vision.Get()), "EC_Collider"));
}
