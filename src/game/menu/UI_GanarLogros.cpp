/*
 * Records an earned achievement and shows its banner for three seconds. The first instance to wake
 * claims the static reference and outlives scene changes, so Update has to look up the card viewer
 * again whenever the active scene changes. GanarLogro drives the rest: it stores the unlock, fills
 * and shows the banner, starts the timed fade and finally tells the viewer's listeners.
 */
#include "game/menu/UI_GanarLogros.h"

#include <algorithm>

#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_VisualizadorLogros.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_GanarLogros::Reflect(engine::TypeBuilder<UI_GanarLogros>& t) {
  t.Field("animator", &UI_GanarLogros::animator)
      .Field("banner", &UI_GanarLogros::banner)
      .Field("grupo", &UI_GanarLogros::grupo)
      .Field("imagen", &UI_GanarLogros::imagen)
      .Field("nombre", &UI_GanarLogros::nombre)
      .Field("titulo", &UI_GanarLogros::titulo)
      .Field("visualizadorLogros", &UI_GanarLogros::visualizadorLogros)
      .Field("ultimoLogro", &UI_GanarLogros::ultimoLogro)
      .Field("bannersMostrados", &UI_GanarLogros::bannersMostrados)
      .Operation("GanarLogro", &UI_GanarLogros::GanarLogro)
      .Operation("Desactivarse", &UI_GanarLogros::Desactivarse);
}
VG_REGISTER_COMPONENT(UI_GanarLogros);

void UI_GanarLogros::Awake() {
  if (!ganarLogros) {
    ganarLogros = this;
    engine::GameObject::KeepAcrossScenes(gameObject());
    if (engine::GameObject* b = banner.Get()) b->SetActive(false);
  } else if (ganarLogros.Get() != this) {
    engine::GameObject::Destroy(gameObject());
  }
}

// Only the registered instance clears the reference; a duplicate being destroyed leaves the first
// one in place.
void UI_GanarLogros::OnDestroy() {
  if (ganarLogros.Get() == this) ganarLogros.Reset();
}

void UI_GanarLogros::Update() {
  // Each scene brings its own card viewer, or none outside the menu.
  engine::Engine* motor = engine::Engine::Current();
  engine::Scene* escena = motor ? motor->scenes().activeScene() : nullptr;
  // escena_ is only compared, never dereferenced, so it may outlast its scene. The lookup runs
  // once per change instead of every frame.
  if (escena != escena_) {
    escena_ = escena;
    visualizadorLogros = motor ? motor->scenes().FindObjectOfType<UI_VisualizadorLogros>(true) : nullptr;
  }
}

// Does not ask whether the achievement was already earned: each call counts and shows a banner.
void UI_GanarLogros::GanarLogro(int32_t indexLogro) {
  ES_EstadoJuego::AsegurarEstadoJuego();
  ES_EstadoJuego::estadoJuego->DatosControlador().Registrar_Logro_Desbloqueado(indexLogro);
  ultimoLogro = indexLogro;
  ++bannersMostrados;
  if (ES_Datos_Contenido* c = ES_EstadoJuego::estadoJuego->DatosContenido()) {
    if (engine::Text* t = titulo.Get(); t && c->lines.Contains("sc-men-logro-conseguido"))
      t->SetText(c->lines.GetLine("sc-men-logro-conseguido"));
    if (ES_Logro_Contenedor* l = c->ObtenerLogro(indexLogro)) {
      if (engine::UiImage* i = imagen.Get()) i->SetSprite(l->textura);
      if (engine::Text* n = nombre.Get()) n->SetText(l->nombre);
    }
  }
  if (engine::GameObject* b = banner.Get()) b->SetActive(true);
  if (engine::Animator* a = animator.Get()) {
    a->Rebind();
    a->Play("Animacion");
  }
  // A banner still showing is cut short, so its timer cannot hide the new one early and the new
  // one gets its full 3 s.
  StopSequence(mostrar_);
  mostrar_ = StartSequence(Mostrar());
  // Raised after the unlock is registered, because the cards answer by reading the unlock state
  // again.
  if (UI_VisualizadorLogros* v = visualizadorLogros.Get()) v->visualizador_Logros_Aplicar_Cambios.Raise();
}

engine::Sequence UI_GanarLogros::Mostrar() {
  // Fades in, holds, fades out; the real clock, so a paused game still shows it.
  for (float t = 0; t < segundosVisible; t += engine::Time::unscaledDeltaTime()) {
    // The smallest of three ramps wins: t = 0.15 gives 0.5 on the way in, t = 1 gives the full 1,
    // and t = 2.8 gives 0.2 / 0.4 = 0.5 on the way out.
    const float a = std::min({1.0f, t / 0.3f, (segundosVisible - t) / 0.4f});
    if (engine::CanvasGroup* g = grupo.Get()) g->alpha = std::clamp(a, 0.0f, 1.0f);
    co_await engine::NextFrame();
  }
  // Cleared first, because Desactivarse stops whatever mostrar_ holds and that would be this very
  // sequence.
  mostrar_ = {};
  Desactivarse();
}

void UI_GanarLogros::Desactivarse() {
  StopSequence(mostrar_);
  if (engine::GameObject* b = banner.Get()) b->SetActive(false);
}
