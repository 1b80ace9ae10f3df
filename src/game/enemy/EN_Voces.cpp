/*
 * Picks and plays the doll's spoken lines and fades the chase music. ReproducirVoz gets the voice
 * set for the language from ObtenerVoces, lets Grupos choose the list for the current event or
 * action, draws a group and then a clip, plays it and schedules Invokar_ReproducirVoz. A special
 * event serves for one line, since a call that gets as far as choosing a clip resets it.
 * MusicaPersecucion records whether a chase is on, and Update moves the volume accordingly.
 */
#include "game/enemy/EN_Voces.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/MS_MusicaPersecucion.h"
#include "game/interaction/UI_Observacion.h"
#include "game/menu/UI_AjustesMenu.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void EN_Voces::Reflect(engine::TypeBuilder<EN_Voces>& t) {
  t.Field("enemigo", &EN_Voces::enemigo)
      .Field("audioEnemigo", &EN_Voces::audioEnemigo)
      .Field("tiempoMinimo", &EN_Voces::tiempoMinimo)
      .Field("tiempoMaximo", &EN_Voces::tiempoMaximo)
      .Field("vocesEspañol", &EN_Voces::vocesEspañol)
      .Field("vocesIngles", &EN_Voces::vocesIngles)
      .Field("musicaPersecucion", &EN_Voces::musicaPersecucion)
      .Field("_musicaActivada", &EN_Voces::_musicaActivada)
      .Field("_accion", &EN_Voces::_accion)
      .Field("_eventoEspecial", &EN_Voces::_eventoEspecial)
      .Field("subtitl_name", &EN_Voces::subtitl_name)
      .Field("lang", &EN_Voces::lang)
      .Field("ultimoClip", &EN_Voces::ultimoClip)
      .Operation("ReproducirVoz", &EN_Voces::ReproducirVoz)
      .Operation("MusicaPersecucion", &EN_Voces::MusicaPersecucion)
      .Operation("Invokar_ReproducirVoz", &EN_Voces::Invokar_ReproducirVoz);
}
VG_REGISTER_COMPONENT(EN_Voces);

using Evento = EN_Enemigo::EventoEspecial;
using Accion = EN_Enemigo::Accion;
using Dificultad = ES_EstadoJuego::Dificultad;

namespace {
// An unset difficulty counts as Fantasma, which allows the cat lines and leaves no clip out.
Dificultad DificultadActual() {
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  return e && e->dificultad ? *e->dificultad : Dificultad::Fantasma;
}
}  // namespace

// Null when no language is set or it is neither of the two; ReproducirVoz reports that as a
// missing voice set.
const EN_Voces_Contenido* EN_Voces::ObtenerVoces() const {
  ES_EstadoJuego* e = ES_EstadoJuego::estadoJuego.Get();
  if (!e || !e->idioma) return nullptr;
  if (*e->idioma == ES_EstadoJuego::Idioma::Ingles) return &vocesIngles;
  if (*e->idioma == ES_EstadoJuego::Idioma::Español) return &vocesEspañol;
  return nullptr;
}

const std::vector<EN_Voces_Grupo>* EN_Voces::Grupos(const EN_Voces_Contenido& v) const {
  // A special event outranks the action: _accion is consulted only while the event is Nulo.
  switch (_eventoEspecial) {
    case Evento::Nulo:
      switch (_accion) {
        case Accion::Patrullar: {
          const Dificultad d = DificultadActual();
          const bool conGatos = d == Dificultad::Extremo || d == Dificultad::Dificil || d == Dificultad::Fantasma;
          // Range leaves out its upper end, so this draws 0 to 4 and about one patrol line in five
          // comes from the cat set.
          if (conGatos && engine::Random::Range(0, 5) == 0) return &v.patrullarConGatos;
          return &v.patrullar;
        }
        case Accion::Observar: return &v.observar;
        case Accion::Perseguir: return &v.perseguir;
        case Accion::Atacar: return &v.atacar;
      }
      return nullptr;
    case Evento::VerDron: return &v.verDron;
    case Evento::EscucharMuñeco: return &v.escucharMuñeco;
    case Evento::EscucharTelefono: return &v.escucharTelefono;
    case Evento::RomperTelefono: return &v.romperTelefono;
    case Evento::EscucharCrujido: return &v.escucharCrujido;
    case Evento::GatoAtaca: return &v.gatoAtaca;
    case Evento::GatoMuere: return &v.gatoMuere;
    case Evento::PatrullaConGatos: return &v.patrullarConGatos;
  }
  return nullptr;
}

void EN_Voces::ReproducirVoz(bool forzarVoz, int32_t probabilidad) {
  if (probabilidad > 100) engine::Log::Error("¡ERROR!");
  engine::AudioSource* fuente = audioEnemigo.Get();
  // A call refused here or by the next two checks touches neither the event nor the scheduled
  // repeat, so both remain for later.
  if (!forzarVoz && fuente && fuente->isPlaying()) return;
  if (const EN_Enemigo* e = enemigo.Get(); e && e->_neutralizado) return;
  // Draws 1 to 100: a probability of 100 passes every time, 0 never does, and 30 passes for 30 of
  // the 100 values.
  if (engine::Random::Range(1, 101) > probabilidad) return;
  // The repeat still waiting is dropped before a new one is scheduled, so two chains of lines do
  // not run side by side.
  CancelInvoke("Invokar_ReproducirVoz");

  const EN_Voces_Contenido* voces = ObtenerVoces();
  const std::vector<EN_Voces_Grupo>* grupos = voces ? Grupos(*voces) : nullptr;
  engine::AudioClipPtr clip;
  if (grupos && !grupos->empty()) {
    // Drawing the group first favours clips in small groups: with one group of 1 clip and another
    // of 4, the lone clip comes up half the time and each of the others one time in eight.
    const EN_Voces_Grupo& g = (*grupos)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(grupos->size())))];
    if (!g.audios.empty())
      clip = g.audios[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(g.audios.size())))];
  }
  if (!clip) {
    // A voice set without a line for this moment is the scene's fault: the doll keeps quiet,
    // and each missing kind of line is reported once.
    const int tipo = static_cast<int>(_eventoEspecial) * 8 + static_cast<int>(_accion);
    // faltantes_ remembers what was reported: -1 for a missing voice set, otherwise tipo, where
    // event 2 with action 3 gives 2 * 8 + 3 = 19. insert().second is true only for a key not yet
    // there.
    if (!voces) {
      if (faltantes_.insert(-1).second)
        engine::Log::Error(gameObject()->Path() + ": EN_Voces has no voice set: the game state gives no voice language; silence");
    } else if (faltantes_.insert(tipo).second) {
      engine::Log::Error(gameObject()->Path() + ": EN_Voces has no voice clip for action " +
                         std::to_string(static_cast<int>(_accion)) + ", event " +
                         std::to_string(static_cast<int>(_eventoEspecial)) + " (language " +
                         (voces == &vocesIngles ? "en" : "es") + "); silence");
    }
    // No repeat is scheduled on this path, so the next line needs another call.
    _eventoEspecial = Evento::Nulo;
    return;
  }
  // This setting decides the subtitles, while the voice set came from the game state's idioma; the
  // two are read separately.
  lang = engine::Settings::GetString("prefsLanguage", "es");
  const Dificultad d = DificultadActual();
  // Outside Extremo and Fantasma, drawing this clip ends the call with nothing played and no
  // repeat scheduled.
  const bool saltar = clip->name() == "murcielago_brell_maligno" && d != Dificultad::Extremo && d != Dificultad::Fantasma;
  if (!saltar && fuente) {
    fuente->clip = clip;
    bool reproducir = true;
    if (lang == "en") {
      loadJSON("subtitl.en");
      subtitl_name = GetText(clip->name()).front();
      // A text of "-1" silences the clip itself, not just its subtitle, when the setting is
      // English.
      reproducir = subtitl_name != "-1";
      // With subtitles turned off in the settings the line is heard without its box.
      if (reproducir && UI_AjustesMenu::SubtitulosActivados()) {
        engine::Engine* en = engine::Engine::Current();
        if (UI_Observacion* o = en ? en->scenes().FindObjectOfType<UI_Observacion>(true) : nullptr) o->Observar(subtitl_name);
      }
    }
    if (reproducir) {
      ultimoClip = clip->name();
      fuente->Play();
      // The delay counts from the start of the clip, not from its end.
      Invoke("Invokar_ReproducirVoz", engine::Random::Range(tiempoMinimo, tiempoMaximo));
    }
  }
  _eventoEspecial = Evento::Nulo;
}

void EN_Voces::loadJSON(const std::string&) {
  // The table only ever holds "subtitl.en"; read it once per scene.
  if (subtitulosCargados_) return;
  subtitulos_.Cargar();
  subtitulosCargados_ = true;
}

void EN_Voces::MusicaPersecucion(bool activado) {
  // Only the change from off to on switches the track; further calls with true during the same
  // chase leave it alone.
  if (activado && !_musicaActivada) {
    Sonidos* s = Sonidos::sonidos.Get();
    MS_MusicaPersecucion* m = musicaPersecucion.Get();
    // The component found through Sonidos takes precedence over the one linked in the scene.
    if (s && s->musicaPersecucion.Get())
      if (auto* desdeBanco = s->musicaPersecucion->GetComponent<MS_MusicaPersecucion>()) m = desdeBanco;
    if (m) m->CambiarDeAudio();
  }
  _musicaActivada = activado;
}

void EN_Voces::Update() {
  MS_MusicaPersecucion* m = musicaPersecucion.Get();
  if (!m) return;
  const float objetivo = _musicaActivada ? 0.2f : 0.0f;
  const float ritmo = _musicaActivada ? 3.0f : 0.5f;
  // Each frame covers a share of the remaining gap: in a chase, a frame of 0.02 s gives k = 0.06,
  // which takes the volume from 0 to 0.012 on its way to 0.2. The lower rate makes the fade-out
  // slower than the rise.
  float k = engine::Time::deltaTime() * ritmo;
  // Without the upper limit, a chase frame longer than a third of a second would carry the volume
  // past its target.
  k = k < 0 ? 0 : (k > 1 ? 1 : k);
  m->volumen += (objetivo - m->volumen) * k;
}
