// What the puzzles share: the player's slots, the message box, a one-shot sound at a place and
// the look-up of a single component of the scene.
#pragma once

#include <string>

#include "game/core/ES_EstadoEscena.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/ST_Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Settings.h"

namespace pz {

inline IT_Cartera* Cartera() { return IT_Cartera::cartera.Get(); }

/// Shows a remark in the game screen's message box.
inline void Observar(const std::string& texto) {
  if (UI_Canvas* canvas = UI_Canvas::canvas.Get())
    if (UI_Observacion* caja = canvas->observacion.Get()) caja->Observar(texto);
}

/// A clip of the sound bank played once at `donde` through the scene's global group.
inline void Sonar(const engine::AudioClipPtr& clip, const engine::Vec3& donde, float volumen) {
  ST_Audio* audio = ST_Audio::audio.Get();
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  if (audio && clip) audio->ReproducirAudioEnPosicion(clip, donde, volumen, e ? e->audioGlobal : nullptr);
}

/// The name under the gaze of an object the texts table names none for, in the stored language.
inline void Nombrar(IT_Interactivo& i, const char* es, const char* en) {
  if (!i.Nombre.empty()) return;
  i.Nombre = engine::Settings::GetString("prefsLanguage", "es") == "en" ? en : es;
}

template <class T>
T* Buscar() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->scenes().FindObjectOfType<T>(true) : nullptr;
}

}  // namespace pz
