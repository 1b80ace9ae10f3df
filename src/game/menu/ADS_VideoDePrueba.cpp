#include "game/menu/ADS_VideoDePrueba.h"

#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void ADS_VideoDePrueba::Reflect(engine::TypeBuilder<ADS_VideoDePrueba>& t) {
  t.Field("pantalla", &ADS_VideoDePrueba::pantalla)
      .Field("cuentaAtras", &ADS_VideoDePrueba::cuentaAtras)
      .Field("imagen", &ADS_VideoDePrueba::imagen)
      .Field("rotulo", &ADS_VideoDePrueba::rotulo)
      .Field("segundosVideo", &ADS_VideoDePrueba::segundosVideo)
      .Field("segundosRecarga", &ADS_VideoDePrueba::segundosRecarga)
      .Field("videoListo", &ADS_VideoDePrueba::videoListo)
      .Field("enPantalla", &ADS_VideoDePrueba::enPantalla)
      .Field("recargando", &ADS_VideoDePrueba::recargando)
      .Operation("Cerrar", &ADS_VideoDePrueba::Cerrar);
}
VG_REGISTER_COMPONENT(ADS_VideoDePrueba);

namespace {

/// The service of this machine: every answer comes from the stand-in video.
class ServicioLocal : public engine::AdMediationService {
 public:
  explicit ServicioLocal(ADS_VideoDePrueba* video) : video_(video) {}
  void SetPersonalisedConsent(bool given) override {
    engine::Log::Info(std::string("Adverts: personalised adverts ") + (given ? "allowed" : "refused"));
  }
  void Start() override {}
  bool IsRewardedVideoReady() const override {
    const ADS_VideoDePrueba* v = video_.Get();
    return v && v->videoListo && !v->enPantalla && !v->recargando;
  }
  void ShowRewardedVideo(ClosedCallback closed) override {
    // A request made while the video is not ready ends here without calling `closed`, so no
    // closing is reported for it.
    if (ADS_VideoDePrueba* v = video_.Get(); v && IsRewardedVideoReady()) v->Mostrar(std::move(closed));
  }

 private:
  engine::Ref<ADS_VideoDePrueba> video_;
};

}  // namespace

std::unique_ptr<engine::AdMediationService> CrearServicioLocal(ADS_VideoDePrueba* video) {
  return std::make_unique<ServicioLocal>(video);
}

void ADS_VideoDePrueba::Awake() {
  if (engine::GameObject* p = pantalla.Get()) p->SetActive(false);
}

// Lets go of the callback without calling it: a video cut off by destruction reports nothing.
void ADS_VideoDePrueba::OnDestroy() { cerrado_ = nullptr; }

void ADS_VideoDePrueba::Mostrar(engine::AdMediationService::ClosedCallback cerrado) {
  cerrado_ = std::move(cerrado);
  enPantalla = true;
  t_ = 0;
  if (engine::GameObject* p = pantalla.Get()) p->SetActive(true);
  StopSequence(recargar_);
  reproducir_ = StartSequence(Reproducir());
}

engine::Sequence ADS_VideoDePrueba::Reproducir() {
  while (t_ < segundosVideo) {
    const float restante = segundosVideo - t_;
    // Rounded up, so 4.2 seconds left reads 5 and the last fraction of a second reads 1.
    if (engine::Text* c = cuentaAtras.Get()) c->SetText(std::to_string(static_cast<int>(std::ceil(restante))));
    // The clip: the picture breathes and drifts, the caption flickers like an old tape.
    if (engine::UiImage* i = imagen.Get()) {
      // The scale swings between 0.92 and 1.08.
      const float k = 1.0f + 0.08f * std::sin(t_ * 2.4f);
      i->transform().SetLocalScale({k, k, 1});
      i->color = engine::Color(1, 0.85f + 0.15f * std::sin(t_ * 7.0f), 0.85f, 1);
    }
    // Opacity is 1.0 while the sine is above -0.6 and drops to 0.6 in the short dips below it.
    if (engine::Text* r = rotulo.Get()) r->color.a = 0.6f + 0.4f * (std::sin(t_ * 11.0f) > -0.6f ? 1.0f : 0.0f);
    // Unscaled time lets the clip run on even when the game's time scale is zero.
    t_ += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  // Emptied first, because Terminar stops whatever this handle names, and that would be the
  // sequence running this very code.
  reproducir_ = {};
  Terminar(true);
}

void ADS_VideoDePrueba::Cerrar() {
  if (!enPantalla) return;
  // Closing early counts as not completed: with a 5 second clip, closing at 3 seconds reports
  // false.
  Terminar(t_ >= segundosVideo);
}

void ADS_VideoDePrueba::Terminar(bool completo) {
  StopSequence(reproducir_);
  enPantalla = false;
  if (engine::GameObject* p = pantalla.Get()) p->SetActive(false);
  recargar_ = StartSequence(Recargar());
  // Moved out and cleared before the call, so one showing reports at most once, and a callback
  // that starts another showing does not lose the callback it has just stored.
  auto cerrado = std::move(cerrado_);
  cerrado_ = nullptr;
  if (cerrado) cerrado(completo, red);
}

engine::Sequence ADS_VideoDePrueba::Recargar() {
  // While this is set the service reports no video ready; it clears after `segundosRecarga`.
  recargando = true;
  co_await engine::WaitSeconds(segundosRecarga);
  recargando = false;
  // Leaves no finished sequence for the next Mostrar to stop.
  recargar_ = {};
}
