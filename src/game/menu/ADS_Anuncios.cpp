/*
 * Keeps one adverts object alive across scenes and passes the game's requests to the mediation
 * service. Awake settles which copy stays; Start provides a service if there is none, hands over
 * the consent and starts it. Only then can a rewarded video be requested, and its closing comes
 * back through a callback that raises an event.
 */
#include "game/menu/ADS_Anuncios.h"

#include <memory>

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/ADS_VideoDePrueba.h"
#include "platform/core/AdMediation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

// Defined in ADS_VideoDePrueba.cpp; the two signatures have to change together.
std::unique_ptr<engine::AdMediationService> CrearServicioLocal(ADS_VideoDePrueba* video);

void ADS_Anuncios::Reflect(engine::TypeBuilder<ADS_Anuncios>& t) {
  t.Field("videoDePrueba", &ADS_Anuncios::videoDePrueba)
      .Field("consentimientoEnviado", &ADS_Anuncios::consentimientoEnviado)
      .Field("iniciado", &ADS_Anuncios::iniciado)
      .Operation("MostrarVideoRecompensado", &ADS_Anuncios::MostrarVideoRecompensado);
}
VG_REGISTER_COMPONENT(ADS_Anuncios);

void ADS_Anuncios::Awake() {
  if (!anuncios) {
    anuncios = this;
    engine::GameObject::KeepAcrossScenes(gameObject());
  } else if (anuncios.Get() != this) {
    engine::GameObject::Destroy(gameObject());
  }
}

void ADS_Anuncios::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the copy that stays.
  if (anuncios.Get() == this) anuncios.Reset();
}

void ADS_Anuncios::Start() {
  // Keeps a duplicate from touching the service, and the service from being started twice.
  if (anuncios.Get() != this || iniciado) return;
  if (!engine::AdMediation::Service()) engine::AdMediation::SetService(CrearServicioLocal(videoDePrueba.Get()));
  // Has to precede the next line, which reads the consent through `estadoJuego`.
  ES_EstadoJuego::AsegurarEstadoJuego();
  consentimientoEnviado = ES_EstadoJuego::estadoJuego->AnunciosControlador().anunciosPersonalizados.activado;
  // The consent first: the service reads it once, as it starts.
  engine::AdMediation::Service()->SetPersonalisedConsent(consentimientoEnviado);
  engine::AdMediation::Service()->Start();
  iniciado = true;
}

bool ADS_Anuncios::VideoRecompensadoDisponible() const {
  const engine::AdMediationService* s = engine::AdMediation::Service();
  return iniciado && s && s->IsRewardedVideoReady();
}

void ADS_Anuncios::MostrarVideoRecompensado() {
  engine::AdMediationService* s = engine::AdMediation::Service();
  if (!iniciado || !s) return;
  // The video may close after this object is gone, so the callback checks the reference before
  // using it.
  const engine::Ref<ADS_Anuncios> yo(this);
  s->ShowRewardedVideo([yo](bool completed, const std::string& advertiser) {
    if (ADS_Anuncios* a = yo.Get()) a->_VideoRecompensadoCerrado(completed, advertiser);
  });
}

void ADS_Anuncios::_VideoRecompensadoCerrado(bool completed, const std::string& advertiser) {
  engine::Log::Info("Closed rewarded from: " + advertiser + " -> Completed " + (completed ? "True" : "False"));
  videoRecompensadoCerrado.Raise(completed);
}
