// The stand-in rewarded video of a machine without an adverts service: a full-screen clip of a
// few seconds (the chest turning in the dark, a flickering caption) with its countdown and a
// close button. Watched to the end it reports the reward; closed early, none. After each video
// the next one takes a moment to be ready, as a real service's would.
#pragma once

#include <functional>
#include <string>

#include "platform/core/AdMediation.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class ADS_VideoDePrueba : public engine::Component {
  VG_COMPONENT(ADS_VideoDePrueba, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ADS_VideoDePrueba>& t);
  static inline const std::string red = "Vigilia local";

  /// The full-screen object of the video (hidden when none plays) and what it animates.
  engine::Ref<engine::GameObject> pantalla;
  engine::Ref<engine::Text> cuentaAtras;
  engine::Ref<engine::UiImage> imagen;
  engine::Ref<engine::Text> rotulo;
  float segundosVideo = 5.0f;
  float segundosRecarga = 3.0f;
  /// Whether a video can be shown now; a script turns it off to try a machine with none.
  bool videoListo = true;
  bool enPantalla = false;
  bool recargando = false;

  void Mostrar(engine::AdMediationService::ClosedCallback cerrado);
  /// The close button: before the end, no reward.
  void Cerrar();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Terminar(bool completo);
  engine::Sequence Reproducir();
  engine::Sequence Recargar();
  engine::SequenceHandle reproducir_, recargar_;
  engine::AdMediationService::ClosedCallback cerrado_;
  float t_ = 0;
};
