/*
 * Runs the chest from the advert to the prize. Activar starts the rewarded video and at once sets
 * up the chest scene beneath it, where the Toques sequence waits for taps. OnPointerDown only
 * counts taps and Toques collects them frame by frame, then opens the chest, draws through
 * SC_SistemaCofre and shows the result. The closed event subscribed to in Start calls Desactivar
 * when the video was not completed. _enProceso is true from the set-up until Desactivar, so a new
 * opening is refused until the last one has been dismissed.
 */
#include "game/menu/SC_Cofre.h"

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/ADS_Anuncios.h"
#include "game/menu/ADS_VideoDePrueba.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/menu/SC_SistemaCofre.h"
#include "game/menu/UI_Logro.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistration.h"

void SC_Cofre::Reflect(engine::TypeBuilder<SC_Cofre>& t) {
  t.Field("animatorCofre", &SC_Cofre::animatorCofre)
      .Field("animatorCamaraCofre", &SC_Cofre::animatorCamaraCofre)
      .Field("visualizador_Skins", &SC_Cofre::visualizador_Skins)
      .Field("sistema_Cofre", &SC_Cofre::sistema_Cofre)
      .Field("canvas_Group_Inicio", &SC_Cofre::canvas_Group_Inicio)
      .Field("canvas_Group_Tienda", &SC_Cofre::canvas_Group_Tienda)
      .Field("camaraMenu", &SC_Cofre::camaraMenu)
      .Field("camaraAnimacion", &SC_Cofre::camaraAnimacion)
      .Field("interfazCofre", &SC_Cofre::interfazCofre)
      .Field("botonUsar", &SC_Cofre::botonUsar)
      .Field("_toquesRealizados", &SC_Cofre::_toquesRealizados)
      .Field("_enProceso", &SC_Cofre::_enProceso)
      .Field("ultimoPremio", &SC_Cofre::ultimoPremio)
      .Operation("Activar", &SC_Cofre::Activar)
      .Operation("VideoRecompensadoCerrado", &SC_Cofre::VideoRecompensadoCerrado)
      .Operation("Desactivar", &SC_Cofre::Desactivar)
      .Operation("ResetearTriggers", &SC_Cofre::ResetearTriggers)
      .Operation("Ganar_Skin", &SC_Cofre::Ganar_Skin)
      .Operation("Cofre_Ganar_Skin", &SC_Cofre::Cofre_Ganar_Skin)
      .Operation("Cofre_Ganar_Poder", &SC_Cofre::Cofre_Ganar_Poder)
      .Operation("Cofre_Ganar_HuevoDeOro", &SC_Cofre::Cofre_Ganar_HuevoDeOro);
}
VG_REGISTER_COMPONENT(SC_Cofre);

namespace {
// Alpha alone would leave an invisible panel still catching taps, so blocking is switched along
// with it.
void Panel(engine::CanvasGroup* g, bool visible) {
  if (!g) return;
  g->alpha = visible ? 1.0f : 0.0f;
  g->blocksRaycasts = visible;
}
// False when there is no adverts object or it has no test video; taps then count at once.
bool VideoEnPantalla() {
  ADS_Anuncios* a = ADS_Anuncios::anuncios.Get();
  ADS_VideoDePrueba* v = a ? a->videoDePrueba.Get() : nullptr;
  return v && v->enPantalla;
}
}  // namespace

void SC_Cofre::Start() {
  if (engine::GameObject* c = camaraAnimacion.Get()) c->SetActive(false);
  if (engine::GameObject* i = interfazCofre.Get()) i->SetActive(false);
  // A video closed before its end ends the chest scene with no prize.
  if (ADS_Anuncios* a = ADS_Anuncios::anuncios.Get())
    suscripcion_ = a->videoRecompensadoCerrado.Add([this](bool completado) {
      if (!completado) Desactivar();
    }, Id());
}

void SC_Cofre::OnDestroy() {
  if (ADS_Anuncios* a = ADS_Anuncios::anuncios.Get()) a->videoRecompensadoCerrado.Remove(suscripcion_);
}

// Without an available video nothing starts, so the chest cannot be opened for free. The chest
// scene is set up without waiting for the video to end.
void SC_Cofre::Activar() {
  ADS_Anuncios* a = ADS_Anuncios::anuncios.Get();
  if (!a || !a->VideoRecompensadoDisponible()) return;
  a->MostrarVideoRecompensado();
  VideoRecompensadoCerrado(false);
}

// The argument is ignored: this only sets the scene up, and an unfinished video is handled by the
// subscription made in Start. The guard keeps a second call from starting another Toques over the
// running one.
void SC_Cofre::VideoRecompensadoCerrado(bool) {
  if (_enProceso) return;
  // Puts the chest back in its starting pose, since the last opening left it open.
  if (engine::Animator* c = animatorCofre.Get()) c->Rebind();
  if (engine::GameObject* c = camaraAnimacion.Get()) c->SetActive(true);
  if (engine::GameObject* c = camaraMenu.Get()) c->SetActive(false);
  if (engine::GameObject* i = interfazCofre.Get()) i->SetActive(true);
  Panel(canvas_Group_Inicio.Get(), false);
  Panel(canvas_Group_Tienda.Get(), false);
  _enProceso = true;
  _toquesRealizados = 0;
  toques_ = StartSequence(Toques());
}

void SC_Cofre::OnPointerDown(const engine::PointerEvent&) {
  // Taps on the video playing over the chest are the video's, not the chest's.
  if (!VideoEnPantalla()) ++toquesPendientes_;
}

// Empties the whole count, so several taps within one frame are worth one.
bool SC_Cofre::TomarToque() {
  const bool hubo = toquesPendientes_ > 0;
  toquesPendientes_ = 0;
  return hubo;
}

// Waits for a first tap, shakes the chest for each tap counted, then opens it and gives the prize.
// Desactivar can stop it at any wait, and before the draw that means no prize.
engine::Sequence SC_Cofre::Toques() {
  float w = 0;
  bool p = true;
  _toquesRealizados = 0;
  TomarToque();  // the tap that opened the chest scene is not the chest's
  co_await engine::NextFrame();
  while (!TomarToque()) co_await engine::NextFrame();
  // Whether the frame being run had a tap; the first tap's frame counts it a second time.
  bool toqueDelFrame = true;
  // p holds the tap seen one pass earlier, so a shake comes a frame after its tap was collected.
  // The first tap raises the count to 1 and, on the next pass, to 2; eight more taps in separate
  // frames bring it to 10 and end the loop.
  do {
    if (p) {
      ++_toquesRealizados;
      // Each counted tap restarts the wait, so the time limit runs from the last tap and not from
      // the first.
      w = 0;
      ResetearTriggers();
      if (engine::Animator* c = animatorCofre.Get()) c->SetTrigger("Tocado");
    }
    p = toqueDelFrame;
    w += engine::Time::deltaTime();
    co_await engine::NextFrame();
    toqueDelFrame = TomarToque();
  } while (_toquesRealizados <= 9 && w < _tiempoMaximoEspera);
  // Clears a shake still pending, so that it cannot play in place of the opening.
  ResetearTriggers();
  if (engine::Animator* c = animatorCofre.Get()) c->SetTrigger("Abrir");
  if (engine::Animator* c = animatorCamaraCofre.Get()) c->SetTrigger("Subir");
  // Leaves the opening animation a second before the prize covers it.
  co_await engine::WaitSeconds(1.0f);
  ES_EstadoJuego::AsegurarEstadoJuego();
  // With every skin unlocked a skin draw would come back empty, so the prize is a power without
  // drawing the kind.
  if (!ES_EstadoJuego::estadoJuego->DatosControlador().Consultar_Todas_Las_Skins_Desbloqueadas()) {
    const SC_SistemaCofre* sistema = sistema_Cofre.Get();
    // With no prize system the kind falls back to Skin, and Ganar_Skin then returns without giving
    // anything.
    const auto pildora = sistema ? sistema->GenerarPildora() : SC_SistemaCofre::Pildora::Skin;
    ultimoPremio = static_cast<int32_t>(pildora);
    if (pildora == SC_SistemaCofre::Pildora::Skin)
      Ganar_Skin();
    else if (pildora == SC_SistemaCofre::Pildora::Poder)
      Cofre_Ganar_Poder();
    else
      Cofre_Ganar_HuevoDeOro();
  } else {
    ultimoPremio = static_cast<int32_t>(SC_SistemaCofre::Pildora::Poder);
    Cofre_Ganar_Poder();
  }
  // Only the handle is dropped. _enProceso stays true, as the prize is still on show until
  // Desactivar brings the menu back.
  toques_ = {};
}

void SC_Cofre::ResetearTriggers() {
  if (engine::Animator* c = animatorCofre.Get()) {
    c->ResetTrigger("Tocado");
    c->ResetTrigger("Abrir");
  }
  if (engine::Animator* c = animatorCamaraCofre.Get()) c->ResetTrigger("Subir");
}

// Does nothing when no chest scene is open, so the closed event of a video shown for another
// purpose leaves the menu as it is.
void SC_Cofre::Desactivar() {
  if (!_enProceso) return;
  // Stopped first, so the sequence cannot hand out a prize after the menu is back.
  StopSequence(toques_);
  _toquesRealizados = 0;
  if (engine::GameObject* c = camaraMenu.Get()) c->SetActive(true);
  if (engine::GameObject* c = camaraAnimacion.Get()) c->SetActive(false);
  if (engine::GameObject* i = interfazCofre.Get()) i->SetActive(false);
  // Takes the chest camera back from its raised position for the next opening.
  if (engine::Animator* c = animatorCamaraCofre.Get()) c->Rebind();
  Panel(canvas_Group_Inicio.Get(), true);
  Panel(canvas_Group_Tienda.Get(), true);
  _enProceso = false;
}

// The skin is already unlocked and saved when GenerarSkin returns; what follows only shows it.
// With no catalogue entry returned, the viewer is left alone.
void SC_Cofre::Ganar_Skin() {
  SC_SistemaCofre* sistema = sistema_Cofre.Get();
  if (!sistema) return;
  Skin_Informaicion info;
  const ES_Skin_Contenedor* ganada = sistema->GenerarSkin(&info);
  if (UI_Usar* u = botonUsar.Get()) u->Desactivar_Botones();
  UI_VisualizadorSkins* v = visualizador_Skins.Get();
  if (ganada && v) {
    if (engine::UiImage* f = v->fondoPanel.Get()) f->SetEnabled(false);
    v->Visualizar_Skin(info.index, info.tipoSkin);
  }
}

// The drawn number serves twice: as the position of the card in logros and as the achievement to
// grant. Drawing 8 shows card 8 and grants index 8. A power drawn again still shows its card,
// while GanarLogro ignores the repeat.
void SC_Cofre::Cofre_Ganar_Poder() {
  SC_SistemaCofre* sistema = sistema_Cofre.Get();
  if (!sistema || sistema->poderes.empty()) return;
  const int32_t poder =
      sistema->poderes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sistema->poderes.size())))];
  // A number with no card skips only the display; the achievement is granted all the same.
  if (poder >= 0 && poder < static_cast<int32_t>(sistema->logros.size()))
    if (UI_Logro* carta = sistema->logros[static_cast<size_t>(poder)].Get()) carta->Boton_VisualizarPoder();
  if (ES_Logros_Activador* a = ES_Logros_Activador::logrosActivador.Get()) a->GanarLogro(poder);
}
