/*
 * Turns events of the run into achievements, with one instance kept alive across scenes. Awake
 * settles which copy stays; Update notices a change of active scene and has EscenaCargada clear
 * the flags and join the skin viewer, whose change event then runs ConsultarSkins. The Comprobar
 * checks are called from outside and test the difficulty or the flags gathered since the scene
 * changed. Grants go through GanarLogro, which asks the saved data first, so a check can be
 * repeated with no second banner. Indexes start at 0, one below the number in the method names.
 */
#include "game/menu/ES_Logros_Activador.h"

#include <string>

#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/UI_GanarLogros.h"
#include "game/menu/UI_VisualizadorLogros.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistration.h"

void ES_Logros_Activador::Reflect(engine::TypeBuilder<ES_Logros_Activador>& t) {
  t.Field("visualizadorSkins", &ES_Logros_Activador::visualizadorSkins)
      .Field("visualizadorLogros", &ES_Logros_Activador::visualizadorLogros)
      .Field("audioSource", &ES_Logros_Activador::audioSource)
      .Field("gatoAtaco", &ES_Logros_Activador::gatoAtaco)
      .Operation("GanarLogro", &ES_Logros_Activador::GanarLogro)
      .Operation("ConsultarSkins", &ES_Logros_Activador::ConsultarSkins)
      .Operation("Comprobar_Logro_11_Tiempo_Limite", &ES_Logros_Activador::Comprobar_Logro_11_Tiempo_Limite)
      .Operation("Comprobar_Logro_12_Experto", &ES_Logros_Activador::Comprobar_Logro_12_Experto)
      .Operation("Comprobar_Logro_13_La_Escopeta", &ES_Logros_Activador::Comprobar_Logro_13_La_Escopeta)
      .Operation("Comprobar_Logro_14_Gatos_Fantasmas", &ES_Logros_Activador::Comprobar_Logro_14_Gatos_Fantasmas)
      .Operation("Comprobar_Logro_15_Todas_Las_Cintas", &ES_Logros_Activador::Comprobar_Logro_15_Todas_Las_Cintas)
      .Operation("Gato_Ataco", &ES_Logros_Activador::Gato_Ataco)
      .Operation("Cinta_Escuchada", &ES_Logros_Activador::Cinta_Escuchada);
}
VG_REGISTER_COMPONENT(ES_Logros_Activador);

namespace {
// Has the game state ensured before it is dereferenced, so callers need no null test of their own.
ES_Datos_Controlador& Datos() {
  ES_EstadoJuego::AsegurarEstadoJuego();
  return ES_EstadoJuego::estadoJuego->DatosControlador();
}
// Empty when there is no game state or no difficulty is set. Unlike Datos, it does not ask for the
// state to be made.
std::optional<ES_EstadoJuego::Dificultad> Dificultad() {
  return ES_EstadoJuego::estadoJuego ? ES_EstadoJuego::estadoJuego->dificultad : std::nullopt;
}
}  // namespace

// The first copy to wake takes the static reference and is kept across scenes. A later copy passes
// on only the viewers it really has, so an empty field does not wipe one the survivor already
// holds.
void ES_Logros_Activador::Awake() {
  if (!logrosActivador) {
    logrosActivador = this;
    PZ_Puerta_Final::logros = this;
    engine::GameObject::KeepAcrossScenes(gameObject());
  } else if (logrosActivador.Get() != this) {
    // The menu's copy hands its scene's viewers to the one that stays.
    if (visualizadorSkins) logrosActivador->visualizadorSkins = visualizadorSkins;
    if (visualizadorLogros) logrosActivador->visualizadorLogros = visualizadorLogros;
    engine::GameObject::Destroy(gameObject());
  }
}

// A copy that removed itself ends here too, so each static is cleared only if it points to this
// object; without the tests, the end of a spare copy would unhook the survivor.
void ES_Logros_Activador::OnDestroy() {
  if (logrosActivador.Get() == this) logrosActivador.Reset();
  if (PZ_Puerta_Final::logros == this) PZ_Puerta_Final::logros = nullptr;
}

// escena_ starts null, so the first active scene counts as a change as well.
void ES_Logros_Activador::Update() {
  engine::Engine* motor = engine::Engine::Current();
  engine::Scene* escena = motor ? motor->scenes().activeScene() : nullptr;
  if (escena != escena_) {
    escena_ = escena;
    EscenaCargada();
  }
}

// Since the flags are cleared here, the seven tapes must all be heard, and the cat kept from
// attacking, between two scene changes.
void ES_Logros_Activador::EscenaCargada() {
  gatoAtaco = false;
  cintasEscuchadas.fill(false);
  engine::Engine* motor = engine::Engine::Current();
  if (!motor) return;
  if (!visualizadorSkins) visualizadorSkins = motor->scenes().FindObjectOfType<UI_VisualizadorSkins>(true);
  if (!visualizadorLogros) visualizadorLogros = motor->scenes().FindObjectOfType<UI_VisualizadorLogros>(true);
  UI_VisualizadorSkins* visor = visualizadorSkins.Get();
  // The Id of the viewer already joined is remembered, so coming here again with the same viewer
  // does not add a second subscription.
  if (visor && visor->Id() != visorSuscrito_) {
    visorSuscrito_ = visor->Id();
    suscripcion_ = visor->visualizador_Skins_Aplicar_Cambios.Add([this] { ConsultarSkins(); }, Id());
    // The viewer may have raised its first change before this joined it.
    ConsultarSkins();
  }
}

// The achievement is registered before it is announced. Banner and sound are optional: with either
// missing it is still saved.
void ES_Logros_Activador::GanarLogro(int32_t logroIndex) {
  ES_Datos_Controlador& datos = Datos();
  if (datos.Consultar_Logro_Desbloqueado(logroIndex)) return;
  datos.Registrar_Logro_Desbloqueado(logroIndex);
  if (UI_GanarLogros* banner = UI_GanarLogros::ganarLogros.Get()) banner->GanarLogro(logroIndex);
  if (engine::AudioSource* a = audioSource.Get()) a->Play();
}

// Runs on each change the skin viewer raises and does not look for what changed: it asks about
// everything again and leaves GanarLogro to drop what is already earned.
void ES_Logros_Activador::ConsultarSkins() {
  ES_Datos_Controlador& datos = Datos();
  // A skin kind and its achievement share a number: kind 3 complete grants index 3. Index 6 is for
  // the whole collection.
  for (int32_t tipo = 0; tipo < 6; ++tipo)
    if (datos.Consultar_Seccion_Desbloqueada(static_cast<ES_Datos_Controlador::TipoSkin>(tipo))) GanarLogro(tipo);
  if (datos.Consultar_Todas_Las_Skins_Desbloqueadas()) GanarLogro(6);
  if (UI_VisualizadorLogros* v = visualizadorLogros.Get()) v->visualizador_Logros_Aplicar_Cambios.Raise();
}

// The limit is inclusive: 600 passes, 600.5 does not. An empty difficulty never equals Extremo, so
// it grants nothing.
void ES_Logros_Activador::Comprobar_Logro_11_Tiempo_Limite(float tiempoDeJuego) {
  if (tiempoDeJuego <= 600 && Dificultad() == ES_EstadoJuego::Dificultad::Extremo) GanarLogro(10);
}

void ES_Logros_Activador::Comprobar_Logro_12_Experto() {
  if (Dificultad() == ES_EstadoJuego::Dificultad::Extremo) GanarLogro(11);
}

void ES_Logros_Activador::Comprobar_Logro_13_La_Escopeta() {
  if (Dificultad() != ES_EstadoJuego::Dificultad::Fantasma) GanarLogro(12);
}

// The optional is tested before it is read. Only the difficulties numbered below 2 qualify, and
// one attack by the cat since the scene changed is enough to lose it.
void ES_Logros_Activador::Comprobar_Logro_14_Gatos_Fantasmas() {
  const auto d = Dificultad();
  if (d && static_cast<int32_t>(*d) < 2 && !gatoAtaco) GanarLogro(13);
}

void ES_Logros_Activador::Comprobar_Logro_15_Todas_Las_Cintas() {
  for (bool escuchada : cintasEscuchadas)
    if (!escuchada) return;
  GanarLogro(14);
}

void ES_Logros_Activador::Cinta_Escuchada(int32_t cintaIndex) {
  if (cintaIndex < 0 || cintaIndex >= static_cast<int32_t>(cintasEscuchadas.size())) {
    engine::Log::Error("ES_Logros_Activador: tape " + std::to_string(cintaIndex) + " does not exist (0..6); ignored");
    return;
  }
  cintasEscuchadas[static_cast<size_t>(cintaIndex)] = true;
}
