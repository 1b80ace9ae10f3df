// The achievements: each one's earning rule, the banner and sound once per achievement, the
// collection cards earned by collecting skins, and the per-visit flags cleared by a scene load.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/ES_Logros_Activador.h"
#include "game/menu/UI_GanarLogros.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "support/ScratchPaths.h"

namespace {

using D = ES_EstadoJuego::Dificultad;

// A minimal scene: the saved data and game state, the achievement keeper, and the banner
// component. The "banner" field refers to the child by its id, which lets the tests watch that
// child being switched on and off.
const char* kEscena = R"({"objects": [
  {"name": "Estado", "components": [{"type": "ES_Datos_Contenido"}, {"type": "ES_EstadoJuego"}]},
  {"name": "Logros", "components": [{"type": "ES_Logros_Activador"}]},
  {"id": "ganar", "name": "Ganar", "components": [{"type": "UI_GanarLogros", "banner": "banner"}],
   "children": [{"id": "banner", "name": "Banner"}]}]})";

// Each test runs on its own scratch data directory. The directory is emptied and selected before
// the settings are reloaded and the engine is built, so progress from another run cannot count as
// earned. On the way out the engine goes first, then the directory it used.
struct Logros : ::testing::Test {
  std::filesystem::path dir = test::UniqueTestPath("vigilia-logros");
  std::unique_ptr<engine::Engine> engine;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    engine::DataDirectory::SetPath(dir);
    engine::Settings::Reload();
    engine::Log::SetEcho(false);
    engine = std::make_unique<engine::Engine>();
    ASSERT_TRUE(engine->scenes().LoadSceneFromJson("Prueba", kEscena));
    engine->StepFrames(2);
  }
  void TearDown() override {
    engine.reset();
    engine::Log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }
  // These helpers dereference static references to the scene's components, so they may be used
  // only while the engine lives.
  ES_Logros_Activador& activador() { return *ES_Logros_Activador::logrosActivador; }
  UI_GanarLogros& banner() { return *UI_GanarLogros::ganarLogros; }
  ES_Datos_Controlador& datos() { return ES_EstadoJuego::estadoJuego->DatosControlador(); }
  // Lists the unlocked cards in ascending order, so expected lists must be sorted too. Indices
  // start at 0 while the check methods count from 1: Comprobar_Logro_11 unlocks index 10 and
  // Comprobar_Logro_15 unlocks index 14.
  std::vector<int32_t> Ganados() {
    std::vector<int32_t> g;
    for (int32_t i = 0; i < 15; ++i)
      if (datos().Consultar_Logro_Desbloqueado(i)) g.push_back(i);
    return g;
  }
};

struct Caso {
  const char* que;
  std::optional<D> dificultad;
  std::function<void(ES_Logros_Activador&)> jugar;
  std::vector<int32_t> ganados;
};

TEST_F(Logros, EachFeatFollowsItsRule) {
  // The time is captured by value because the returned function runs after this one has ended.
  auto puerta = [](float segundos) {
    return [segundos](ES_Logros_Activador& a) {
      a.Comprobar_Logro_11_Tiempo_Limite(segundos);
      a.Comprobar_Logro_12_Experto();
      a.Comprobar_Logro_14_Gatos_Fantasmas();
    };
  };
  // The attack comes before the checks, which costs index 13 but leaves 10 and 11.
  auto gatoYPuerta = [](ES_Logros_Activador& a) {
    a.Gato_Ataco();
    a.Comprobar_Logro_11_Tiempo_Limite(100);
    a.Comprobar_Logro_12_Experto();
    a.Comprobar_Logro_14_Gatos_Fantasmas();
  };
  auto escopeta = [](ES_Logros_Activador& a) { a.Comprobar_Logro_13_La_Escopeta(); };
  // The check follows every tape, so a card given too early would show: six tapes set flags 0 to 5
  // and earn nothing, and the seventh sets flag 6 and earns index 14.
  auto cintas = [](int n) {
    return [n](ES_Logros_Activador& a) {
      for (int i = 0; i < n; ++i) {
        a.Cinta_Escuchada(i);
        a.Comprobar_Logro_15_Todas_Las_Cintas();
      }
    };
  };
  // The time limit is inclusive: 600 s earns index 10 and 600.5 s does not. On Dificil even 100 s
  // leaves only index 13. With no difficulty set, the door earns nothing, yet the shotgun still
  // counts.
  const Caso casos[] = {
      {"Extremo in 600 s", D::Extremo, puerta(600), {10, 11, 13}},
      {"Extremo in 600.5 s", D::Extremo, puerta(600.5f), {11, 13}},
      {"Extremo, the cat attacked", D::Extremo, gatoYPuerta, {10, 11}},
      {"Dificil", D::Dificil, puerta(100), {13}},
      {"Normal", D::Normal, puerta(100), {}},
      {"no difficulty", std::nullopt, puerta(100), {}},
      {"shotgun on Facil", D::Facil, escopeta, {12}},
      {"shotgun with no difficulty", std::nullopt, escopeta, {12}},
      {"shotgun on Fantasma", D::Fantasma, escopeta, {}},
      {"six tapes", D::Normal, cintas(6), {}},
      {"seven tapes", D::Normal, cintas(7), {14}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // All cases share one keeper and one set of data, so cards, cat and tapes are cleared here;
    // otherwise a card from one case would appear in the next.
    datos().datos.cartas_Desbloqueado.assign(300, false);
    activador().gatoAtaco = false;
    activador().cintasEscuchadas.fill(false);
    ES_EstadoJuego::estadoJuego->dificultad = c.dificultad;
    c.jugar(activador());
    EXPECT_EQ(Ganados(), c.ganados);
  }
}

// The final door checks the feats through the keeper that stays for the run, and forgets it with
// the keeper, so a door of a later run never calls a keeper that is gone.
TEST_F(Logros, TheFinalDoorChecksTheFeatsThroughTheKeeper) {
  // The cast yields the interface part of the keeper, the same pointer type the door holds.
  ASSERT_EQ(PZ_Puerta_Final::logros, static_cast<IN_ILogrosSalida*>(&activador()));
  ES_EstadoJuego::estadoJuego->dificultad = D::Extremo;
  PZ_Puerta_Final::logros->Comprobar_Logro_11_Tiempo_Limite(300);
  PZ_Puerta_Final::logros->Comprobar_Logro_12_Experto();
  PZ_Puerta_Final::logros->Comprobar_Logro_14_Gatos_Fantasmas();
  EXPECT_EQ(Ganados(), (std::vector<int32_t>{10, 11, 13}));
  // Destroying the engine destroys the keeper. TearDown resets the pointer again, which does
  // nothing when it is already empty.
  engine.reset();
  EXPECT_EQ(PZ_Puerta_Final::logros, nullptr);
}


TEST_F(Logros, TheBannerShowsOncePerAchievementAndIsSaved) {
  activador().GanarLogro(12);
  EXPECT_EQ(banner().bannersMostrados, 1);
  EXPECT_EQ(banner().ultimoLogro, 12);
  EXPECT_TRUE(banner().banner->activeSelf());
  // Earning a card already held must not raise the banner count.
  activador().GanarLogro(12);
  EXPECT_EQ(banner().bannersMostrados, 1);
  // Runs the banner's visible time at 60 frames a second, plus five frames of margin.
  engine->StepFrames(static_cast<int>(UI_GanarLogros::segundosVisible * 60) + 5);
  EXPECT_FALSE(banner().banner->activeSelf());
  // Saved: a new run reads it back.
  ES_Datos_Controlador otro;
  // A second controller starts without the first one's memory, so the card it reports must come
  // from storage.
  otro.Inicializar();
  EXPECT_TRUE(otro.Consultar_Logro_Desbloqueado(12));
}

TEST_F(Logros, CollectingSkinsEarnsTheCollectionCardsInOrder) {
  using T = ES_Datos_Controlador::TipoSkin;
  // Unlocks skins 1 to 8 of the section, one short of complete; skin 9 below completes it and
  // earns index 0.
  for (int32_t i = 1; i < 9; ++i) datos().Registrar_Skin(i, T::Gorro, ES_Datos_Controlador::Accion::Desbloquear);
  activador().ConsultarSkins();
  EXPECT_TRUE(Ganados().empty());
  datos().Registrar_Skin(9, T::Gorro, ES_Datos_Controlador::Accion::Desbloquear);
  activador().ConsultarSkins();
  EXPECT_EQ(Ganados(), (std::vector<int32_t>{0}));
  // Completes the other five sections whole, earning indices 1 to 5, and the full collection then
  // adds index 6. With the earlier card that makes seven banners.
  for (int32_t t = 1; t < 6; ++t) datos().Registrar_Seccion_Skin(static_cast<T>(t));
  activador().ConsultarSkins();
  EXPECT_EQ(Ganados(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(banner().bannersMostrados, 7);
  EXPECT_EQ(banner().ultimoLogro, 6);  // the whole collection comes last
}

TEST_F(Logros, ASceneLoadClearsTheTapesAndTheCat) {
  for (int i = 0; i < 6; ++i) activador().Cinta_Escuchada(i);
  activador().Gato_Ataco();
  activador().Cinta_Escuchada(7);  // no such tape: logged, nothing else
  // The new scene is empty, yet the keeper is still used afterwards, so it has to outlive the
  // load.
  ASSERT_TRUE(engine->scenes().LoadSceneFromJson("Otra", R"({"objects": []})"));
  engine->StepFrames(2);
  EXPECT_FALSE(activador().gatoAtaco);
  // Tapes 0 to 5 were heard before the load and 6 after it. Had the flags survived, all seven
  // would be set and index 14 would be earned.
  activador().Cinta_Escuchada(6);
  activador().Comprobar_Logro_15_Todas_Las_Cintas();
  EXPECT_FALSE(datos().Consultar_Logro_Desbloqueado(14));
}

}  // namespace
