/*
 * Switches the settings panel's object on or off, plays a different sound for each, and reports
 * both changes to UI_Menu_Paneles under this component's Id.
 */
#include "game/menu/UI_Boton_Ajustes.h"

#include "game/menu/UI_Menu_Paneles.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Boton_Ajustes::Reflect(engine::TypeBuilder<UI_Boton_Ajustes>& t) {
  t.Field("ajustes", &UI_Boton_Ajustes::ajustes)
      .Operation("Abrir_Ajustes", &UI_Boton_Ajustes::Abrir_Ajustes)
      .Operation("Cerrar_Ajustes", &UI_Boton_Ajustes::Cerrar_Ajustes);
}
VG_REGISTER_COMPONENT(UI_Boton_Ajustes);

void UI_Boton_Ajustes::Abrir_Ajustes() {
  // The callback captures this component, so it must not run after the component is gone. It
  // closes through Cerrar_Ajustes, which reports Cerrado with the same Id.
  UI_Menu_Paneles::Abriendo(Id(), [this] { Cerrar_Ajustes(); });
  if (engine::GameObject* a = ajustes.Get()) a->SetActive(true);
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->seleccionar_1, 0.6f);
}

void UI_Boton_Ajustes::Cerrar_Ajustes() {
  UI_Menu_Paneles::Cerrado(Id());
  if (engine::GameObject* a = ajustes.Get()) a->SetActive(false);
  if (SD_SonidosMenu* s = SD_SonidosMenu::sonidosMenu.Get()) s->ReproducirSonido(s->seleccionar_2, 0.8f);
}
