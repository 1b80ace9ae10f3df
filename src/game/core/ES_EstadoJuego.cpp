#include "game/core/ES_EstadoJuego.h"

#include "game/core/ES_Datos_Contenido.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void ES_EstadoJuego::Reflect(engine::TypeBuilder<ES_EstadoJuego>& t) {
  t.Field("dificultad", &ES_EstadoJuego::dificultad)
      .Field("preferenciasEnemigo", &ES_EstadoJuego::preferenciasEnemigo)
      .Field("idioma", &ES_EstadoJuego::idioma)
      .Operation("AsignarDificultad", &ES_EstadoJuego::AsignarDificultad)
      .Operation("AsignarPreferenciaDelEnemigo", &ES_EstadoJuego::AsignarPreferenciaDelEnemigo)
      .Operation("AsignarIdioma", &ES_EstadoJuego::AsignarIdioma);
}
VG_REGISTER_COMPONENT(ES_EstadoJuego);

void ES_EstadoJuego::Awake() {
  if (!estadoJuego) {
    estadoJuego = this;
    engine::GameObject::KeepAcrossScenes(gameObject());
    // Readers of the unlocks that hold no game state of their own still reach this one.
    ES_Datos_Controlador::controladorDelEstadoJuego = []() -> ES_Datos_Controlador& {
      return estadoJuego->DatosControlador();
    };
  } else if (estadoJuego.Get() != this) {
    engine::GameObject::Destroy(gameObject());
  }
  InicializarEstadoJuego();
  anunciosControlador_.Inicializar();
  // The saved progress is read (or the fresh record written) at launch, so a damaged file is
  // found and set aside before the menu shows anything built on it.
  if (estadoJuego.Get() == this) DatosControlador();
  engine::Time::SetTargetFrameRate(300);
}

void ES_EstadoJuego::OnDestroy() {
  if (estadoJuego.Get() == this) {
    estadoJuego.Reset();
    ES_Datos_Controlador::controladorDelEstadoJuego = nullptr;
  }
}

void ES_EstadoJuego::AsignarDificultad(Dificultad d) {
  const auto valor = static_cast<int32_t>(d);
  if (valor < static_cast<int32_t>(Dificultad::Extremo) || valor > static_cast<int32_t>(Dificultad::Fantasma)) {
    const int32_t actual = static_cast<int32_t>(dificultad.value_or(Dificultad::Fantasma));
    engine::Log::Error("ES_EstadoJuego on '" + gameObject()->Path() + "': difficulty " + std::to_string(valor) +
                       " is outside 0..4; it stays " + std::to_string(actual));
    return;
  }
  dificultad = d;
}

void ES_EstadoJuego::AsegurarEstadoJuego() {
  if (estadoJuego || !engine::Engine::Current()) return;
  engine::GameObject* objeto = engine::GameObject::Create("EstadoJuego");
  // The catalogue first: the game state looks for it when it wakes.
  objeto->AddComponent<ES_Datos_Contenido>();
  objeto->AddComponent<ES_EstadoJuego>();
}

void ES_EstadoJuego::InicializarEstadoJuego() {
  if (auto* e = engine::Engine::Current()) datosContenido_ = e->scenes().FindObjectOfType<ES_Datos_Contenido>();
}

ES_Datos_Controlador& ES_EstadoJuego::DatosControlador() {
  datosControlador_.Inicializar();
  return datosControlador_;
}
