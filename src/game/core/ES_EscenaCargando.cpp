/*
 * Loads another scene in the background while a loading screen with a translated label and a
 * progress bar is shown. CargarEscenaAsyncronica raises _enProceso, shows the screen and starts
 * the sequence Cargar, which polls the load once a frame and feeds the bar. A successful load ends
 * with this scene being replaced; a failed one lowers the flag so that another request can be
 * made.
 */
#include "game/core/ES_EscenaCargando.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void ES_EscenaCargando::Reflect(engine::TypeBuilder<ES_EscenaCargando>& t) {
  t.Field("barraCargando", &ES_EscenaCargando::barraCargando)
      .Field("contenedor", &ES_EscenaCargando::contenedor)
      .Field("_enProceso", &ES_EscenaCargando::_enProceso)
      .Field("cargarAlIniciar", &ES_EscenaCargando::cargarAlIniciar)
      .Field("escenaCargar", &ES_EscenaCargando::escenaCargar)
      .Field("resourceFile", &ES_EscenaCargando::resourceFile)
      .Field("defaultlanguage", &ES_EscenaCargando::defaultlanguage)
      .Field("cargando", &ES_EscenaCargando::cargando)
      .Field("lang", &ES_EscenaCargando::lang)
      .Operation("CambiarIdioma", &ES_EscenaCargando::CambiarIdioma)
      .Operation("CargarEscenaAsyncronica", &ES_EscenaCargando::CargarEscenaAsyncronica);
}
VG_REGISTER_COMPONENT(ES_EscenaCargando);

void ES_EscenaCargando::Awake() { CambiarIdioma(); }

void ES_EscenaCargando::Start() {
  if (cargarAlIniciar) CargarEscenaAsyncronica(escenaCargar);
}

void ES_EscenaCargando::CambiarIdioma() {
  // The file and default language are handed over before loadLanguage, so this component's
  // settings are in place when the table loads.
  lines.resourceFile = resourceFile;
  lines.defaultlanguage = defaultlanguage;
  lang = engine::Settings::GetString("prefsLanguage", "es");
  lines.loadLanguage(lang);
  if (engine::Text* label = cargando.Get()) label->SetText(lines.GetLine("sc-car-cargando"));
}

// A progress of 0.45 gives 0.5, 0.9 fills the bar, and anything above stays at 1.
float ES_EscenaCargando::ValorDeBarra(float progreso) { return std::clamp(progreso / 0.9f, 0.0f, 1.0f); }

void ES_EscenaCargando::CargarEscenaAsyncronica(std::string escena) {
  // A second request during a load is dropped, not queued.
  if (_enProceso) return;
  if (engine::GameObject* screen = contenedor.Get(); screen && !screen->activeSelf()) screen->SetActive(true);
  // Raised before the sequence starts, so the guard above already holds when Cargar begins.
  _enProceso = true;
  StartSequence(Cargar(std::move(escena)));
}

// Takes the name by value so that the sequence keeps its own copy across the frames it waits.
engine::Sequence ES_EscenaCargando::Cargar(std::string escena) {
  auto op = engine::Engine::Current()->scenes().LoadSceneAsync(escena);
  for (;;) {
    // Waiting comes first, so even a load that ends at once is examined a frame later at the
    // earliest.
    co_await engine::NextFrame();
    if (op->isDone()) {
      // Only reached when the load failed: a finished load replaced this scene, and this
      // sequence with it. Another request may then try again.
      _enProceso = false;
      // The screen is shared by successive loads. If a different one is pending, taking the screen
      // down here would uncover the scene during that load.
      const auto later = engine::Engine::Current()->scenes().pendingLoad();
      if (later && later != op) co_return;  // a later load took its place and is under way
      if (engine::GameObject* screen = contenedor.Get()) screen->SetActive(false);
      engine::Log::Error("ES_EscenaCargando on '" + gameObject()->Path() + "': scene '" + escena +
                         "' could not be loaded (" + op->error() + "); the loading screen is taken down");
      co_return;
    }
    if (engine::ProgressBar* bar = barraCargando.Get()) bar->SetValue(ValorDeBarra(op->progress()));
  }
}

ES_EscenaCargando* ES_EscenaCargando::DeLaEscena() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->scenes().FindObjectOfType<ES_EscenaCargando>() : nullptr;
}
