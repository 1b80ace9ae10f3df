/*
 * Switches the context buttons between sets by activating and deactivating their objects. Awake
 * publishes this canvas and registers the icons; Start then shows the walking set and resets the
 * shared record in IT_Interactivo to match. Each change goes through ActivarBotones, which can
 * replace the shown set or add to it.
 */
#include "game/player/UI_Canvas.h"

#include <algorithm>

#include "game/core/ST_Utilidades.h"
#include "game/player/UI_Iconos.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistration.h"

void UI_Canvas::Reflect(engine::TypeBuilder<UI_Canvas>& t) {
  t.Field("botones", &UI_Canvas::botones)
      .Field("observacion", &UI_Canvas::observacion)
      .Field("observacion_2", &UI_Canvas::observacion_2)
      .Operation("DesactivarBotones", &UI_Canvas::DesactivarBotones)
      .Operation("ActivarBotonesPredeterminados", &UI_Canvas::ActivarBotonesPredeterminados);
}
VG_REGISTER_COMPONENT(UI_Canvas);

void UI_Canvas::Awake() {
  canvas = this;
  UI_Iconos::Registrar();
}

void UI_Canvas::Start() {
  DesactivarBotones();
  ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);
  // A new game screen shows the walking set, whatever set an earlier scene left shown (a scene
  // left while flying the drone): else asking for that set again would show nothing.
  IT_Interactivo::acciones = IT_Interactivo::AccionesPredeterminadas;
  IT_Interactivo::accionesActivadas = IT_Interactivo::AccionesPredeterminadas;
}

void UI_Canvas::DesactivarBotones() {
  for (Boton& b : botones) {
    engine::UiImage* imagen = b.boton.Get();
    if (!imagen) continue;
    // Darkening is optional for each entry; one that skips it comes back with the image state it
    // had when hidden.
    if (b.desactivarImagen) ST_Utilidades::AsignarEstado(*imagen, false);
    imagen->gameObject()->SetActive(false);
  }
}

void UI_Canvas::ActivarBotones(const std::vector<IT_Interactivo::Acciones>& acciones, bool desactivarBotones) {
  if (desactivarBotones) DesactivarBotones();
  // Buttons sharing an action are all shown, and an action that matches no entry is passed over.
  for (IT_Interactivo::Acciones accion : acciones)
    for (Boton& b : botones)
      if (b.accion == accion)
        if (engine::UiImage* imagen = b.boton.Get()) imagen->gameObject()->SetActive(true);
}
