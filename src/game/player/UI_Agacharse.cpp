/*
 * Turns a press into a posture change on the controller and keeps the picture in step with it. The
 * controller holds the only crouch state; the picture is worked out from it on enable, on press
 * and on each update.
 */
#include "game/player/UI_Agacharse.h"

#include "game/core/ST_Utilidades.h"
#include "game/player/UI_Iconos.h"
#include "platform/core/TypeRegistration.h"

void UI_Agacharse::Reflect(engine::TypeBuilder<UI_Agacharse>& t) {
  t.Field("controlador", &UI_Agacharse::controlador)
      .Field("imagen", &UI_Agacharse::imagen)
      .Field("hombreParado", &UI_Agacharse::hombreParado)
      .Field("hombreAgachado", &UI_Agacharse::hombreAgachado);
}
VG_REGISTER_COMPONENT(UI_Agacharse);

void UI_Agacharse::OnEnable() {
  UI_Iconos::Registrar();
  if (engine::UiImage* i = imagen.Get()) ST_Utilidades::AsignarEstado(*i, true);
  ActualizarImagen();
}

// The keyboard's crouch key and a wake-up change the controller too; the picture keeps up.
void UI_Agacharse::Update() { ActualizarImagen(); }

// When crouched with headroom, CanStand gives true and crouching becomes false; without headroom
// it stays true and the press changes nothing.
void UI_Agacharse::OnPointerDown(const engine::PointerEvent&) {
  engine::FirstPersonController* c = controlador.Get();
  if (!c) return;
  if (c->crouching())
    c->SetCrouching(!c->CanStand());
  else
    c->SetCrouching(true);
  ActualizarImagen();
}

void UI_Agacharse::ActualizarImagen() {
  engine::FirstPersonController* c = controlador.Get();
  engine::UiImage* i = imagen.Get();
  if (!c || !i) return;
  const std::string& foto = c->crouching() ? hombreAgachado : hombreParado;
  // Runs every frame, so the sprite is set only when it differs; an empty name leaves the current
  // picture.
  if (!foto.empty() && i->sprite != foto) i->SetSprite(foto);
}
