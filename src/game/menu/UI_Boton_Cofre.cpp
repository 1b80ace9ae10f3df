/*
 * Checks each frame whether a rewarded video is available, enables the button to match, and passes
 * a tap on to the chest only while it is enabled.
 */
#include "game/menu/UI_Boton_Cofre.h"

#include "game/menu/ADS_Anuncios.h"
#include "game/menu/SC_Cofre.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Boton_Cofre::Reflect(engine::TypeBuilder<UI_Boton_Cofre>& t) {
  t.Field("cofre", &UI_Boton_Cofre::cofre).Field("boton", &UI_Boton_Cofre::boton).Operation("Tocar", &UI_Boton_Cofre::Tocar);
}
VG_REGISTER_COMPONENT(UI_Boton_Cofre);

void UI_Boton_Cofre::Awake() {
  // A button assigned beforehand is kept.
  if (!boton) boton = gameObject()->GetComponent<engine::Button>();
}

void UI_Boton_Cofre::Update() {
  const ADS_Anuncios* a = ADS_Anuncios::anuncios.Get();
  // Without an ads object the button is disabled too.
  if (engine::Button* b = boton.Get()) b->interactable = a && a->VideoRecompensadoDisponible();
}

void UI_Boton_Cofre::Tocar() {
  if (engine::Button* b = boton.Get(); b && !b->interactable) return;
  if (SC_Cofre* c = cofre.Get()) c->Activar();
}
