/*
 * Plays an ending as a timed film. Start stores the language, shows the first subtitle in English
 * and launches Pelicula, which waits for the time of each step and calls its method, down to
 * ActivarCanvas, which schedules the change to the menu scene. The steps skip scene objects that
 * are not set, so a gap costs a sound or a picture but does not halt the film. Two fields link the
 * parts: `lang` decides the final voice and its subtitle, and `_reducirPasos` tells Update to fade
 * the running sound.
 */
#include "game/puzzles/final/FL_Final_Normal.h"

#include <algorithm>

#include "game/core/ES_EscenaCargando.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void FL_Final_Normal::Reflect(engine::TypeBuilder<FL_Final_Normal>& t) {
  t.Field("camara", &FL_Final_Normal::camara)
      .Field("vidrioRompiendose", &FL_Final_Normal::vidrioRompiendose)
      .Field("corriendoConcreto", &FL_Final_Normal::corriendoConcreto)
      .Field("boom", &FL_Final_Normal::boom)
      .Field("boomInstantaneo", &FL_Final_Normal::boomInstantaneo)
      .Field("vozFinal", &FL_Final_Normal::vozFinal)
      .Field("vozFinalIngles", &FL_Final_Normal::vozFinalIngles)
      .Field("suspenso", &FL_Final_Normal::suspenso)
      .Field("audioMixer", &FL_Final_Normal::audioMixer)
      .Field("enemigo", &FL_Final_Normal::enemigo)
      .Field("ventanaSana", &FL_Final_Normal::ventanaSana)
      .Field("ventanaRota", &FL_Final_Normal::ventanaRota)
      .Field("canvas", &FL_Final_Normal::canvas)
      .Field("canvasGolpeandoPuerta", &FL_Final_Normal::canvasGolpeandoPuerta)
      .Field("puerta", &FL_Final_Normal::puerta)
      .Field("subtitulo", &FL_Final_Normal::subtitulo)
      .Field("_reducirPasos", &FL_Final_Normal::_reducirPasos)
      .Field("lang", &FL_Final_Normal::lang)
      .Field("tiempoEscapar", &FL_Final_Normal::tiempoEscapar)
      .Field("tiempoBoom", &FL_Final_Normal::tiempoBoom)
      .Field("tiempoCambiarToma", &FL_Final_Normal::tiempoCambiarToma)
      .Field("tiempoCorriendo", &FL_Final_Normal::tiempoCorriendo)
      .Field("tiempoSuspenso", &FL_Final_Normal::tiempoSuspenso)
      .Field("tiempoVozFinal", &FL_Final_Normal::tiempoVozFinal)
      .Field("tiempoCanvas", &FL_Final_Normal::tiempoCanvas)
      .Operation("Escapar", &FL_Final_Normal::Escapar)
      .Operation("Boom", &FL_Final_Normal::Boom)
      .Operation("CambiarToma", &FL_Final_Normal::CambiarToma)
      .Operation("ReproducirCorriendoConcreto", &FL_Final_Normal::ReproducirCorriendoConcreto)
      .Operation("ReproducirVozFinal", &FL_Final_Normal::ReproducirVozFinal)
      .Operation("ReproducirSuspenso", &FL_Final_Normal::ReproducirSuspenso)
      .Operation("ActivarCanvas", &FL_Final_Normal::ActivarCanvas)
      .Operation("RedireccionarEscenaMenu", &FL_Final_Normal::RedireccionarEscenaMenu);
}
VG_REGISTER_COMPONENT(FL_Final_Normal);

namespace {

void Sonar(engine::AudioSource* a) {
  if (a) a->Play();
}

void Mostrar(engine::GameObject* o, bool visible) {
  if (o) o->SetActive(visible);
}

}  // namespace

// A resource that cannot be loaded gives an empty string, which loadJSON takes as nothing to add.
std::string FL_Final_Normal::LoadScriptFile(const std::string& subtitl_file) const {
  return engine::Resources::LoadText(subtitl_file).value_or("");
}

void FL_Final_Normal::loadJSON(const std::string& subtitl_file) {
  const std::string texto = LoadScriptFile(subtitl_file);
  if (!texto.empty()) lines.AddEntries(texto, subtitl_file);
}

// An unknown key gives the single entry "-1", the mark by which Subtitular knows not to switch the
// subtitle canvas on.
std::vector<std::string> FL_Final_Normal::GetText(const std::string& textKey) const {
  if (!lines.Contains(textKey)) return {"-1"};
  return lines.GetText(textKey);
}

void FL_Final_Normal::Subtitular(const std::string& clave) {
  loadJSON("subtitl.en");
  const std::vector<std::string> t = GetText(clave);
  // Only the first line of an entry is shown; an entry with no lines is treated like an unknown
  // key.
  const std::string linea = t.empty() ? "-1" : t.front();
  if (engine::Text* s = subtitulo.Get()) s->text = linea;
  if (linea != "-1") Mostrar(canvasGolpeandoPuerta.Get(), true);
}

// Overwrites any `lang` set in the scene with the stored preference, Spanish if there is none.
// Subtitles are shown for English only.
void FL_Final_Normal::ActivarCanvasGolpeandoPuerta() {
  lang = engine::Settings::GetString("prefsLanguage", "es");
  if (lang == "en") Subtitular("Enemigo-Golpeando");
}

void FL_Final_Normal::Escapar() {
  Mostrar(canvasGolpeandoPuerta.Get(), false);
  Sonar(vidrioRompiendose.Get());
  if (audioMixer)
    if (engine::AudioMixer* m = audioMixer->audioMixer()) m->SetFloat("EscenaGanar_Normal_Volumen", -60.0f);
  // An empty mask selects no layer, so the camera draws none of the scene's objects until
  // CambiarToma sets the mask again.
  if (engine::Camera* c = camara.Get()) c->cullingMask = 0;
}

void FL_Final_Normal::Boom() { Sonar(boom.Get()); }
void FL_Final_Normal::ReproducirSuspenso() { Sonar(suspenso.Get()); }

// Sets up the second shot: the door turned, the enemy present and the broken window in place of
// the whole one.
void FL_Final_Normal::CambiarToma() {
  if (engine::GameObject* p = puerta.Get()) p->transform().SetLocalRotation(engine::math::FromEulerDegrees({-90, 0, 23}));
  Mostrar(enemigo.Get(), true);
  Mostrar(ventanaSana.Get(), false);
  Mostrar(ventanaRota.Get(), true);
  // The value 1 is the bit of layer 0 alone; the mask the camera had before Escapar is not
  // restored.
  if (engine::Camera* c = camara.Get()) c->cullingMask = 1;
}

void FL_Final_Normal::ReproducirCorriendoConcreto() {
  Sonar(corriendoConcreto.Get());
  // From here on Update lowers the volume each frame; nothing in this class sets the flag back.
  _reducirPasos = true;
}

void FL_Final_Normal::ReproducirVozFinal() {
  if (lang == "en") {
    Subtitular("Voz-Final");
    // The clip has to be swapped before Play below. Without an English clip the source keeps its
    // own, still with the English subtitle.
    if (engine::AudioSource* v = vozFinal.Get(); v && vozFinalIngles) v->clip = vozFinalIngles;
  }
  Sonar(vozFinal.Get());
}

void FL_Final_Normal::ActivarCanvas() {
  Mostrar(canvasGolpeandoPuerta.Get(), false);
  Mostrar(canvas.Get(), true);
  Sonar(boomInstantaneo.Get());
  // The target is named by a string, so the compiler will not notice if the method is renamed and
  // this is not.
  Invoke("RedireccionarEscenaMenu", 5.0f);
}

void FL_Final_Normal::RedireccionarEscenaMenu() {
  // With no loader in the scene nothing happens and the final canvas stays up.
  if (ES_EscenaCargando* c = ES_EscenaCargando::DeLaEscena()) c->CargarEscenaAsyncronica("EscenaMenu");
}

void FL_Final_Normal::Start() {
  // Goes before the film because it sets `lang`, which ReproducirVozFinal reads later.
  ActivarCanvasGolpeandoPuerta();
  StartSequence(Pelicula());
}

void FL_Final_Normal::Update() {
  if (!_reducirPasos) return;
  // Takes away a share of what is left: with 0.02 s frames the factor is 0.01, so a volume of 1
  // goes to 0.99, then 0.9801, and is near 0.6 after a second. The clamp stops a frame longer than
  // 2 s from pushing it below zero.
  if (engine::AudioSource* a = corriendoConcreto.Get())
    a->volume += (0 - a->volume) * std::clamp(0.5f * engine::Time::deltaTime(), 0.0f, 1.0f);
}

// The times are read once, when the table is built, so changing the fields during the film has no
// effect. Table order wins over the times.
engine::Sequence FL_Final_Normal::Pelicula() {
  // The steps in the order of the film, each at its time from the start.
  const std::pair<float, void (FL_Final_Normal::*)()> pasos[] = {
      {tiempoEscapar, &FL_Final_Normal::Escapar},
      {tiempoBoom, &FL_Final_Normal::Boom},
      {tiempoCambiarToma, &FL_Final_Normal::CambiarToma},
      {tiempoCorriendo, &FL_Final_Normal::ReproducirCorriendoConcreto},
      {tiempoSuspenso, &FL_Final_Normal::ReproducirSuspenso},
      {tiempoVozFinal, &FL_Final_Normal::ReproducirVozFinal},
      {tiempoCanvas, &FL_Final_Normal::ActivarCanvas},
  };
  // Counts planned time, not measured time, from the start of the sequence.
  float ahora = 0;
  for (auto& [cuando, paso] : pasos) {
    // Times are absolute and only the difference is waited: steps at 2, 5 and 4 wait 2 s, 3 s and
    // not at all, the third running right after the second.
    if (cuando > ahora) co_await engine::WaitSeconds(cuando - ahora);
    // The maximum keeps the clock from going back after a step with an earlier time, which would
    // make the next wait too long.
    ahora = std::max(ahora, cuando);
    (this->*paso)();
  }
}
