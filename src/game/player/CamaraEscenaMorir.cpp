/*
 * Carries out the steps of the death scene when its operations are called. Sound, animation and
 * panel start at once, while the timed parts run as sequences that wait without holding up the
 * frame: Activar_Audio starts Subtitulos, and Fin_Del_Juego starts Final, which leads to the menu.
 */
#include "game/player/CamaraEscenaMorir.h"

#include "game/core/ES_EscenaCargando.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void CamaraEscenaMorir::Reflect(engine::TypeBuilder<CamaraEscenaMorir>& t) {
  t.Field("animatorEnemigo", &CamaraEscenaMorir::animatorEnemigo)
      .Field("audioFuente", &CamaraEscenaMorir::audioFuente)
      .Field("canvas", &CamaraEscenaMorir::canvas)
      .Field("boom", &CamaraEscenaMorir::boom)
      .Field("canvasGolpeandoPuerta", &CamaraEscenaMorir::canvasGolpeandoPuerta)
      .Field("subtitulo", &CamaraEscenaMorir::subtitulo)
      .Field("tiempoEscena", &CamaraEscenaMorir::tiempoEscena)
      .Field("lang", &CamaraEscenaMorir::lang)
      .Field("subtitl_name", &CamaraEscenaMorir::subtitl_name)
      .Operation("Activar_Audio", &CamaraEscenaMorir::Activar_Audio)
      .Operation("Mover_Enemigo", &CamaraEscenaMorir::Mover_Enemigo)
      .Operation("Fin_Del_Juego", &CamaraEscenaMorir::Fin_Del_Juego);
}
VG_REGISTER_COMPONENT(CamaraEscenaMorir);

void CamaraEscenaMorir::Activar_Audio() {
  if (engine::AudioSource* a = audioFuente.Get()) a->Play();
  // The subtitle runs beside the voice on its own fixed time, not on the length of the clip.
  StartSequence(Subtitulos());
}

void CamaraEscenaMorir::Mover_Enemigo() {
  if (engine::Animator* a = animatorEnemigo.Get(); a && a->HasState("Animacion")) a->Play("Animacion");
}

void CamaraEscenaMorir::Fin_Del_Juego() {
  if (engine::GameObject* c = canvas.Get()) c->SetActive(true);
  if (engine::AudioSource* a = boom.Get()) a->Play();
  StartSequence(Final());
}

engine::Sequence CamaraEscenaMorir::Subtitulos() {
  // Read afresh on every call, so a value set for lang in the scene is overwritten.
  lang = engine::Settings::GetString("prefsLanguage", "es");
  if (lang == "en") {
    lines.Cargar();
    const std::vector<std::string> texto = lines.GetText(subtitl_name);
    // "-1" stands for "no line": an empty result is turned into it, and the check below then
    // leaves the subtitle's canvas unshown.
    const std::string linea = texto.empty() ? std::string("-1") : texto.front();
    if (engine::Text* s = subtitulo.Get()) s->SetText(linea);
    if (linea != "-1")
      if (engine::GameObject* c = canvasGolpeandoPuerta.Get()) c->SetActive(true);
  }
  // Other languages come here too; they wait the same 8 seconds and then hide a canvas this
  // sequence did not show.
  co_await engine::WaitSeconds(duracionSubtitulo);
  if (engine::GameObject* c = canvasGolpeandoPuerta.Get()) c->SetActive(false);
}

engine::Sequence CamaraEscenaMorir::Final() {
  co_await engine::WaitSeconds(esperaMenu);
  // Without a loader the scene stays on the end panel, and the log tells why.
  if (ES_EscenaCargando* cargador = ES_EscenaCargando::DeLaEscena()) cargador->CargarEscenaAsyncronica("EscenaMenu");
  else engine::Log::Error("CamaraEscenaMorir: the death scene has no loader; the menu cannot be loaded");
}
