#include "game/puzzles/tapes/PZ_Casete.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/ES_EstadoEscena.h"
#include "game/interaction/UI_Observacion_2.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/player/JG_Jugador.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/Sonidos.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void PZ_Casete::Reflect(engine::TypeBuilder<PZ_Casete>& t) {
  t.Field("numeroCasete", &PZ_Casete::numeroCasete)
      .Field("objetoActivar", &PZ_Casete::objetoActivar)
      .Field("lang", &PZ_Casete::lang)
      .Field("subtitl_name", &PZ_Casete::subtitl_name)
      .Operation("ReproducirCasete", &PZ_Casete::ReproducirCasete)
      .Operation("DetenerCasete", &PZ_Casete::DetenerCasete)
      .Operation("Reproduciendo", &PZ_Casete::Reproduciendo);
}
VG_REGISTER_COMPONENT(PZ_Casete);

namespace {

// A subtitle entry "CLIP" may come with "CLIP_tiempos": the second at which each of its lines
// starts in the recording. Without it the first line stays up for the whole recording.
constexpr const char* kTiempos = "_tiempos";
// The second message box shows its text this long after it is asked to.
constexpr float kRetrasoCaja = 0.25f;

}  // namespace

void PZ_Casete::Inicializar_Start() {
  IT_Recogible::Inicializar_Start();
  VisibleParaMano = true;
}

void PZ_Casete::Interaccionar(Acciones accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  if (accion == Acciones::Casete && !seSolto) ReproducirCasete();
}

void PZ_Casete::Recoger(std::string) {
  engine::GameObject* mano = objetoActivar.Get();
  IT_Recogible::Recoger(mano ? mano->name : std::string());
}

void PZ_Casete::Soltar(Caida caida) {
  IT_Recogible::Soltar(caida);
  DetenerCasete();
}

void PZ_Casete::Volumen(float db) const {
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  if (engine::AudioMixerGroup* g = e ? e->audioGlobal : nullptr)
    if (engine::AudioMixer* m = g->audioMixer()) m->SetFloat("AudioGeneral_Volumen", db);
}

void PZ_Casete::ReproducirCasete() {
  // 1. The keeper of the achievements hears it.
  if (ES_Logros_Activador* l = ES_Logros_Activador::logrosActivador.Get()) {
    l->Cinta_Escuchada(numeroCasete);
    l->Comprobar_Logro_15_Todas_Las_Cintas();
  }
  // 2. A recording played again starts over.
  detener_.Stop();
  // 3. and 4.
  Sonidos* s = Sonidos::sonidos.Get();
  engine::AudioClipPtr clip;
  if (s && numeroCasete >= 0 && static_cast<size_t>(numeroCasete) < s->audios_casete.size())
    clip = s->audios_casete[static_cast<size_t>(numeroCasete)];
  JG_Jugador* j = jugador.Get();
  engine::AudioSource* fuente = j ? j->audioJugador.Get() : nullptr;
  if (!clip || !fuente) {
    engine::Log::Error(gameObject()->Path() + ": tape " + std::to_string(numeroCasete) +
                       (clip ? " has no player's sound player to play on" : " has no recording in the sound bank"));
    return;
  }
  Volumen(volumenDuranteCinta);
  fuente->Stop();
  fuente->clip = clip;
  fuente->loop = false;
  fuente->volume = volumenCinta;
  fuente->Play();
  reproduciendo_ = true;
  // 5. The English subtitles.
  std::vector<std::string> textos;
  std::vector<float> inicios;
  lang = engine::Settings::GetString("prefsLanguage", "es");
  if (lang == "en") {
    loadJSON("subtitl.en");
    const std::vector<std::string> t = GetText(clip->name());
    subtitl_name = t.empty() ? "-1" : t.front();
    if (subtitl_name != "-1") {
      textos = t;
      for (const std::string& v : GetText(clip->name() + kTiempos)) inicios.push_back(std::strtof(v.c_str(), nullptr));
      // Times that do not match the lines one for one are not used: the first line stays up.
      if (inicios.size() != textos.size()) {
        textos.resize(1);
        inicios = {0.0f};
      }
    }
  }
  // 6. Its end. The tape's own object is hidden while the hand shows its model, so the player,
  // who is always there, runs the recording's time.
  detener_ = j->StartSequence(Reproducir(this, j, clip->length(), std::move(textos), std::move(inicios)));
}

engine::Sequence PZ_Casete::Reproducir(engine::Ref<PZ_Casete> yo, engine::Ref<JG_Jugador> jugador, float duracion,
                                      std::vector<std::string> textos, std::vector<float> inicios) {
  size_t siguiente = 0;
  for (float t = 0; t < duracion; t += engine::Time::deltaTime()) {
    if (!yo.Get()) co_return;
    // A catch cuts the recording short.
    if (JG_Jugador* j = jugador.Get(); j && !j->Reactivado) break;
    if (siguiente < textos.size() && t >= inicios[siguiente] - kRetrasoCaja) {
      const float hasta = siguiente + 1 < inicios.size() ? inicios[siguiente + 1] : duracion;
      UI_Canvas* canvas = UI_Canvas::canvas.Get();
      if (UI_Observacion_2* caja = canvas ? canvas->observacion_2.Get() : nullptr)
        caja->Observar(textos[siguiente], std::max(0.1f, hasta - t - kRetrasoCaja));
      ++siguiente;
    }
    co_await engine::NextFrame();
  }
  if (PZ_Casete* c = yo.Get()) c->DetenerCasete();
}

void PZ_Casete::DetenerCasete() {
  detener_.Stop();
  const bool sonaba = reproduciendo_;
  reproduciendo_ = false;
  Volumen(0.0f);
  JG_Jugador* j = jugador.Get();
  if (engine::AudioSource* fuente = j ? j->audioJugador.Get() : nullptr; fuente && fuente->isPlaying()) fuente->Stop();
  // The subtitle of a recording cut short goes with it.
  if (sonaba)
    if (UI_Canvas* canvas = UI_Canvas::canvas.Get())
      if (UI_Observacion_2* caja = canvas->observacion_2.Get()) caja->DetenerObservacion();
}

void PZ_Casete::OnDisable() {
  // Held, the tape's own object is hidden (the hand shows its model), so this is the scene going.
  if (reproduciendo_ && !_recodigo) DetenerCasete();
}

std::string PZ_Casete::LoadScriptFile(const std::string& subtitl_file) const {
  return engine::Resources::LoadText(subtitl_file).value_or("");
}

void PZ_Casete::loadJSON(const std::string& subtitl_file) {
  const std::string texto = LoadScriptFile(subtitl_file);
  if (!texto.empty()) lines.AddEntries(texto, subtitl_file);
}

std::vector<std::string> PZ_Casete::GetText(const std::string& textKey) const {
  if (!lines.Contains(textKey)) return {"-1"};
  return lines.GetText(textKey);
}
