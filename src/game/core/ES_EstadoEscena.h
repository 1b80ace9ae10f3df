// The state of the scene being played: its cameras and listener, the one-shot mixer group and
// how many times the player has been caught.
#pragma once

#include <cstdint>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

class ES_EstadoEscena : public engine::Component {
  VG_COMPONENT(ES_EstadoEscena, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ES_EstadoEscena>& t);

  /// The scene's instance: the latest one created.
  static inline engine::Ref<ES_EstadoEscena> estadoEscena;
  static constexpr int32_t vidasMaximas = 5;

  engine::Ref<engine::Camera> camaraPrincipal;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::AudioListener> audioListenerJugador;
  engine::AudioMixerGroup* audioGlobal = nullptr;
  int32_t vidas = 0;

  bool SinVidas() const { return vidas == vidasMaximas; }
  int32_t Vidas() const { return vidas; }
  /// One more catch, never beyond five.
  void SumarCaptura() {
    if (vidas < vidasMaximas) ++vidas;
  }

  void Awake() override;
};
