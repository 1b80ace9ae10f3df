// The game's front to the adverts mediation service: passes the stored consent before the
// service starts, asks whether a rewarded video is ready, shows one and tells its listeners how
// it closed. One for the whole run; a copy brought by a later load of the menu removes itself.
// When the platform brings no service, the stand-in video under this object plays the part.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class ADS_VideoDePrueba;

class ADS_Anuncios : public engine::Component {
  VG_COMPONENT(ADS_Anuncios, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ADS_Anuncios>& t);

  static inline engine::Ref<ADS_Anuncios> anuncios;

  engine::Ref<ADS_VideoDePrueba> videoDePrueba;
  /// The consent passed to the service when it started (for the record and for tests).
  bool consentimientoEnviado = false;
  bool iniciado = false;

  engine::Event<bool> videoRecompensadoCerrado;

  bool VideoRecompensadoDisponible() const;
  void MostrarVideoRecompensado();
  void _VideoRecompensadoCerrado(bool completed, const std::string& advertiser);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
