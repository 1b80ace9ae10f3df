/*
 * Lights the button when three checks hold: the gaze is on a PZ_2_Espejo, its cruz refers to the
 * very object in hand, and its _lanzado flag is unset.
 */
#include "game/player/UI_Cruz.h"

#include "game/interaction/IT_Cartera.h"
#include "game/player/ST_EnlaceTardio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void UI_Cruz::Reflect(engine::TypeBuilder<UI_Cruz>& t) {
  t.Field("vision", &UI_Cruz::vision);
}
VG_REGISTER_COMPONENT(UI_Cruz);

void UI_Cruz::Awake() {
  UI_Boton::Awake();
  if (!vision.Get())
    if (engine::Engine* e = engine::Engine::Current()) vision = e->scenes().FindObjectOfType<JG_Vision>(true);
}

void UI_Cruz::ReglaPorCuadro() {
  IT_Interactivo* espejo = EnVista(vision.Get());
  IT_Cartera* c = Cartera();
  IT_Interactivo* mano = c ? c->ElementoEnCartera.Get() : nullptr;
  // The class check comes first because the later reads are by member name; testing mano before
  // them keeps an empty hand from being dereferenced.
  Encender(ST_EnlaceTardio::EsDeClase(espejo, "PZ_2_Espejo") && mano &&
           ST_EnlaceTardio::LeerObjetoReferido(espejo, "cruz") == mano->gameObject() &&
           !ST_EnlaceTardio::LeerBandera(espejo, "_lanzado", false));
}
