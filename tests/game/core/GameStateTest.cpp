// The game state across scenes, the scene state's catches and the difficulty switch.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/ActDificultad.h"
#include "game/core/ES_EscenaCargando.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

namespace {

struct Datos {
  std::filesystem::path dir;
  Datos() {
    dir = test::UniqueTestPath("vigilia-state");
    std::filesystem::remove_all(dir);
    engine::DataDirectory::SetPath(dir);
  }
  ~Datos() { std::filesystem::remove_all(dir); }
};

const char* kFirst = R"({"objects": [{"name": "Estado", "components": [{"type": "ES_EstadoJuego"}, {"type": "ES_Datos_Contenido"}]}]})";

}  // namespace

TEST(ES_EstadoJuego, SurvivesSceneChangesAndALaterCopyRemovesItself) {
  Datos datos;
  engine::Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Primera", kFirst));
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  ASSERT_NE(estado, nullptr);
  EXPECT_EQ(estado->dificultad, ES_EstadoJuego::Dificultad::Fantasma);  // until the menu assigns one
  EXPECT_NE(estado->DatosContenido(), nullptr);
  estado->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
  // A first start writes both fresh records.
  EXPECT_TRUE(engine::DataDirectory::Exists("anuncios_personalizados.dat"));
  EXPECT_TRUE(engine::DataDirectory::Exists("datos.dat"));
  EXPECT_TRUE(estado->DatosControlador().inicializado);

  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Segunda", kFirst));  // holds a second copy
  engine.Step(0.016f);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego.Get(), estado);
  EXPECT_EQ(estado->dificultad, ES_EstadoJuego::Dificultad::Normal);
  EXPECT_EQ(engine.scenes().FindObjectsOfType<ES_EstadoJuego>().size(), 1u);
}

TEST(ES_EstadoEscena, CatchesStopAtFive) {
  engine::Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Juego", R"({"objects": [{"name": "E", "components": [{"type": "ES_EstadoEscena"}]}]})"));
  ES_EstadoEscena* e = ES_EstadoEscena::estadoEscena.Get();
  ASSERT_NE(e, nullptr);
  for (int i = 0; i < 4; ++i) e->SumarCaptura();
  EXPECT_FALSE(e->SinVidas());
  e->SumarCaptura();
  EXPECT_TRUE(e->SinVidas());
  e->SumarCaptura();
  EXPECT_EQ(e->Vidas(), 5);
  // A new game scene starts from no catches.
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Juego", R"({"objects": [{"name": "E", "components": [{"type": "ES_EstadoEscena"}]}]})"));
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->Vidas(), 0);
}

// A difficulty number outside the five (cast from a button's or a chooser's number) never
// reaches the game state: it is refused with a line and the difficulty stays as it was.
TEST(ES_EstadoJuego, ADifficultyOutsideTheFiveIsRefused) {
  Datos datos;
  engine::Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Primera", kFirst));
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.Get();
  estado->AsignarDificultadNumero(2);
  for (int32_t fuera : {-1, 5, 99}) {
    test::LogCapture log;
    estado->AsignarDificultadNumero(fuera);
    log.Stop();
    EXPECT_EQ(estado->dificultad, ES_EstadoJuego::Dificultad::Normal) << fuera;
    ASSERT_EQ(log.errors.size(), 1u) << fuera;
    EXPECT_TRUE(log.HasError("EstadoJuego", "difficulty " + std::to_string(fuera), "0..4")) << log.errors[0];
  }
  estado->AsignarDificultad(ES_EstadoJuego::Dificultad::Extremo);
  EXPECT_EQ(estado->dificultad, ES_EstadoJuego::Dificultad::Extremo);
}

TEST(ActDificultad, ObjectsExistOnlyAtTheirDifficulties) {
  Datos datos;
  engine::Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Primera", kFirst));
  ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Dificil);
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Juego", R"({"objects": [
    {"name": "SoloDificil", "components": [{"type": "ActDificultad", "dificil": true}]},
    {"name": "SoloFacil", "components": [{"type": "ActDificultad", "facil": true, "fantasma": true}]}]})"));
  engine.StepFrames(3);
  EXPECT_TRUE(engine::GameObject::Find("SoloDificil")->activeSelf());
  EXPECT_FALSE(engine::GameObject::Find("SoloFacil")->activeSelf());
}

TEST(ES_EscenaCargando, BarValueIsClampedAndFullAtNinetyPercent) {
  struct Case {
    float progress, bar;
  } cases[] = {{0, 0}, {0.45f, 0.5f}, {0.9f, 1}, {1, 1}, {-0.5f, 0}};
  for (auto& c : cases) EXPECT_FLOAT_EQ(ES_EscenaCargando::ValorDeBarra(c.progress), c.bar) << c.progress;
}

// A load that fails (a scene that does not exist) takes the loading screen down again, so the
// scene under it is usable, says why, and lets the next request try.
TEST(ES_EscenaCargando, AFailedLoadTakesTheLoadingScreenDownAndSaysWhy) {
  Datos datos;
  engine::Engine engine;
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Menu", R"({"objects": [
    {"name": "Cargador", "components": [{"type": "ES_EscenaCargando", "contenedor": "pantalla"}]},
    {"id": "pantalla", "name": "PantallaCarga", "active": false}]})"));
  auto* cargador = engine.scenes().FindObjectOfType<ES_EscenaCargando>();
  ASSERT_NE(cargador, nullptr);
  engine::GameObject* pantalla = engine::GameObject::Find("PantallaCarga");
  test::LogCapture log;
  cargador->CargarEscenaAsyncronica("EscenaQueNoExiste");
  EXPECT_TRUE(pantalla->activeSelf());
  engine.StepFrames(3);
  log.Stop();
  EXPECT_EQ(engine.scenes().activeScene()->name(), "Menu");
  EXPECT_FALSE(pantalla->activeSelf());
  EXPECT_FALSE(cargador->_enProceso);
  EXPECT_TRUE(log.HasError("ES_EscenaCargando", "Cargador", "EscenaQueNoExiste", "loading screen"));
}
