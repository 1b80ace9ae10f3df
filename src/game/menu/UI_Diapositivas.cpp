/*
 * Runs the comic from one long sequence that decides each frame whether the next slide is due,
 * while the fades run as sequences of their own beside it. Start sets the texts before that
 * sequence begins. When the slides run out, control passes to the exit sequence or to the
 * comic_Cerro event, and the skip operation goes to the exit from anywhere. The index k_ and the
 * handles secuencia_ and salida_, with salidaHecha_, record how far the run has got, so a restart
 * has to reset them together.
 */
#include "game/menu/UI_Diapositivas.h"

#include <algorithm>

#include "game/core/ES_EscenaCargando.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void UI_Diapositivas::Diapositiva::Reflect(engine::TypeBuilder<Diapositiva>& t) {
  t.Field("diapositiva", &Diapositiva::diapositiva)
      .Field("disolverAnterior", &Diapositiva::disolverAnterior)
      .Field("leyenda", &Diapositiva::leyenda)
      .Field("claveLeyenda", &Diapositiva::claveLeyenda);
}
VG_REGISTER_RECORD(UI_Diapositivas::Diapositiva);

void UI_Diapositivas::Reflect(engine::TypeBuilder<UI_Diapositivas>& t) {
  t.Field("resourceFile", &UI_Diapositivas::resourceFile)
      .Field("defaultlanguage", &UI_Diapositivas::defaultlanguage)
      .Field("omitir", &UI_Diapositivas::omitir)
      .Field("diapositivas", &UI_Diapositivas::diapositivas)
      .Field("canvasCargando", &UI_Diapositivas::canvasCargando)
      .Field("audioMusicaComic", &UI_Diapositivas::audioMusicaComic)
      .Field("golpear_Y_Abrir_Puerta", &UI_Diapositivas::golpear_Y_Abrir_Puerta)
      .Field("cargarEscena", &UI_Diapositivas::cargarEscena)
      .Field("detectarToques", &UI_Diapositivas::detectarToques)
      .Field("lang", &UI_Diapositivas::lang)
      .Operation("Reiniciar", &UI_Diapositivas::Reiniciar)
      .Operation("CargarEscenaJuego", &UI_Diapositivas::CargarEscenaJuego)
      .Operation("Tocar", &UI_Diapositivas::Tocar)
      .Operation("CambiarIdioma", &UI_Diapositivas::CambiarIdioma);
}
VG_REGISTER_COMPONENT(UI_Diapositivas);

void UI_Diapositivas::Start() {
  CambiarIdioma();
  secuencia_ = StartSequence(Secuencia());
}

// The table's file name and fallback language are overwritten from this component's fields on each
// call, ahead of the load.
void UI_Diapositivas::loadLanguage(const std::string& language) {
  lines.resourceFile = resourceFile;
  lines.defaultlanguage = defaultlanguage;
  lines.loadLanguage(language);
}

void UI_Diapositivas::CambiarIdioma() {
  lang = engine::Settings::GetString("prefsLanguage", "es");
  loadLanguage(lang);
  if (engine::Text* t = omitir.Get()) t->SetText(lines.GetLine("sc-comic"));
  // A caption without a key keeps the text it already has.
  for (Diapositiva& d : diapositivas)
    if (engine::Text* t = d.leyenda.Get(); t && !d.claveLeyenda.empty()) t->SetText(lines.GetLine(d.claveLeyenda));
}

// Reads and clears the tap in one step, so several taps between two frames move the comic on once.
bool UI_Diapositivas::ToqueNuevo() { return std::exchange(toquePendiente_, false); }

engine::Sequence UI_Diapositivas::Secuencia() {
  float w = 0;
  bool primera = true;
  for (;;) {
    // A tap is read every frame, so one made while taps are off is not kept for later.
    const bool toque = ToqueNuevo();
    // With taps on, primera brings the first slide in without a wait; with them off, even that
    // slide comes only once w has passed 5 s.
    if ((detectarToques && (toque || primera)) || w > segundosPorDiapositiva) {
      // Tested only when a slide is due, so the last one also gets its 5 s or its tap before the
      // comic ends. An empty list ends here too.
      if (k_ >= static_cast<int>(diapositivas.size())) break;
      Avanzar();
      w = 0;
      primera = false;
    }
    w += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  secuencia_ = {};
  Final();
}

// Needs k_ below the slide count, which Secuencia checks first. k_ moves on last, because the
// slide before is looked up at k_ - 1.
void UI_Diapositivas::Avanzar() {
  const Diapositiva& nueva = diapositivas[k_];
  if (k_ > 0 && nueva.disolverAnterior) {
    const Diapositiva& anterior = diapositivas[k_ - 1];
    StartSequence(Disolver(anterior.diapositiva, anterior.leyenda, 0, segundosDisolver));
  }
  StartSequence(Disolver(nueva.diapositiva, nueva.leyenda, 1, segundosDisolver));
  ++k_;
}

void UI_Diapositivas::Final() {
  if (cargarEscena)
    salida_ = StartSequence(CargarEscenaPrincipal());
  else
    comic_Cerro.Raise();
}

// Fades from the colour the image has now, so a slide caught half way does not jump. Red, green
// and blue go to white and alpha goes to alfa: from alpha 0 to 1 over 2 s, half a second in gives
// t = 0.25 and alpha 0.25. The caption takes the image's alpha, and without an image neither is
// touched.
engine::Sequence UI_Diapositivas::Disolver(engine::Ref<engine::UiImage> ui, engine::Ref<engine::Text> leyenda, float alfa,
                                          float tiempo) {
  const engine::UiImage* imagen = ui.Get();
  if (!imagen) co_return;
  const engine::Color desde = imagen->color;
  for (float t = 0;;) {
    // A long frame can push t past 1; the clamp makes the last pass write the exact target before
    // the loop ends.
    const float k = std::clamp(t, 0.0f, 1.0f);
    const engine::Color c(desde.r + (1 - desde.r) * k, desde.g + (1 - desde.g) * k, desde.b + (1 - desde.b) * k,
                          desde.a + (alfa - desde.a) * k);
    if (engine::UiImage* i = ui.Get()) i->color = c;
    if (engine::Text* l = leyenda.Get()) l->color.a = c.a;
    if (t >= 1) break;
    t += engine::Time::deltaTime() / tiempo;
    co_await engine::NextFrame();
  }
}

void UI_Diapositivas::CargarEscenaJuego(bool /*desdeBoton*/) {
  // Once an exit is running or done, further presses do nothing, so the scene is not asked for
  // twice. cargarEscena is not consulted here.
  if (salida_ || salidaHecha_) return;
  StopSequence(secuencia_);
  salida_ = StartSequence(CargarEscenaPrincipal());
}

engine::Sequence UI_Diapositivas::CargarEscenaPrincipal() {
  const int n = static_cast<int>(diapositivas.size());
  // The last slide is left out and stays up for the knock; its own fade starts 1.5 s later.
  for (int i = 0; i + 1 < n; ++i) StartSequence(Disolver(diapositivas[i].diapositiva, diapositivas[i].leyenda, 0, 1.2f));
  engine::AudioMixer* mixer = audioMusicaComic ? audioMusicaComic->audioMixer()
                                               : engine::AudioMixer::FindByParameter("MusicaComic_Volumen");
  if (mixer) mixer->SetFloat("MusicaComic_Volumen", -7);
  co_await engine::WaitSeconds(0.5f);
  if (engine::AudioSource* s = golpear_Y_Abrir_Puerta.Get()) s->Play();
  co_await engine::WaitSeconds(1.0f);
  if (n > 0) StartSequence(Disolver(diapositivas[n - 1].diapositiva, diapositivas[n - 1].leyenda, 0, 1.0f));
  if (engine::GameObject* c = canvasCargando.Get()) c->SetActive(true);
  co_await engine::WaitSeconds(2.2f);
  // Set before the handle is dropped, so terminando() stays true from the start of the exit until
  // a restart.
  salidaHecha_ = true;
  salida_ = {};
  if (ES_EscenaCargando* cargador = ES_EscenaCargando::DeLaEscena()) cargador->CargarEscenaAsyncronica("EscenaJuego");
}

void UI_Diapositivas::Reiniciar() {
  // Stops the fades as well as the main run; one left alive would go on writing its colours over
  // the reset below.
  StopAllSequences();
  secuencia_ = {};
  salida_ = {};
  salidaHecha_ = false;
  toquePendiente_ = false;
  k_ = 0;
  for (Diapositiva& d : diapositivas) {
    if (engine::UiImage* i = d.diapositiva.Get()) i->color = engine::Color(1, 1, 1, 0);
    if (engine::Text* l = d.leyenda.Get()) l->color.a = 0;
  }
  secuencia_ = StartSequence(Secuencia());
}
