#include "game/player/JG_AnimacionMorir.h"

#include "game/player/JG_Jugador.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void JG_AnimacionMorir::Reflect(engine::TypeBuilder<JG_AnimacionMorir>& t) {
  t.Field("jugador", &JG_AnimacionMorir::jugador)
      .Field("enemigo", &JG_AnimacionMorir::enemigo)
      .Field("camaraJugador", &JG_AnimacionMorir::camaraJugador)
      .Field("camaraJugadorDepth", &JG_AnimacionMorir::camaraJugadorDepth)
      .Field("joystick", &JG_AnimacionMorir::joystick)
      .Field("camaraAnimacion", &JG_AnimacionMorir::camaraAnimacion)
      .Field("animator", &JG_AnimacionMorir::animator)
      .Field("texto", &JG_AnimacionMorir::texto)
      .Field("_mirando", &JG_AnimacionMorir::_mirando)
      .Field("_fov_de_inicio", &JG_AnimacionMorir::_fov_de_inicio)
      .Operation("Reproducir", &JG_AnimacionMorir::Reproducir);
}
VG_REGISTER_COMPONENT(JG_AnimacionMorir);

void JG_AnimacionMorir::Start() {
  if (engine::Camera* c = camaraAnimacion.Get()) _fov_de_inicio = c->fieldOfView;
}

void JG_AnimacionMorir::UsarCamaraAnimacion(bool animacion) {
  if (engine::Camera* c = camaraAnimacion.Get()) c->SetEnabled(animacion);
  if (engine::Camera* c = camaraJugador.Get()) c->SetEnabled(!animacion);
  if (engine::Camera* c = camaraJugadorDepth.Get()) c->SetEnabled(!animacion);
}

void JG_AnimacionMorir::Reproducir() {
  // HOOK: the death sequence itself (the look at the doll, the zoom, the fall, the clock and the
  // wake-up through JG_Jugador::Recolocar_Y_Despertar) is built with the death scene.
  engine::Log::Info("JG_AnimacionMorir on '" + gameObject()->Path() + "': the death sequence is not built yet");
}
