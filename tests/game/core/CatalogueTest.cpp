// The content catalogue: its sixty skins and fifteen achievements, their texts in both
// languages, the refresh after a language change, and a damaged scene's entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/core/ES_Datos_Contenido.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/TablaDeTextos.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"
#include "support/LogCapture.h"
#include "support/ScratchPaths.h"

namespace {

using Tipo = ES_Datos_Controlador::TipoSkin;

// Gives each test an emptied data directory, set before the settings are reloaded. The engine is a
// member so that the entries a test holds outlive Cargar, and TearDown ends it before deleting the
// directory.
struct Catalogo : ::testing::Test {
  std::filesystem::path dir = test::UniqueTestPath("vigilia-catalogue");
  std::unique_ptr<engine::Engine> engine;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    engine::DataDirectory::SetPath(dir);
    engine::Settings::Reload();
  }
  void TearDown() override {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  // Loads a one-object scene and returns its catalogue, or null when no game state came up. The
  // text in campos is spliced in straight after the component's type, so it has to begin with a
  // comma. A second call replaces the engine, so pointers from the first should not be kept.
  ES_Datos_Contenido* Cargar(const std::string& campos = "") {
    engine = std::make_unique<engine::Engine>();
    const std::string json = R"({"objects": [{"name": "Estado", "components": [{"type": "ES_Datos_Contenido")" + campos +
                             R"(}, {"type": "ES_EstadoJuego"}]}]})";
    EXPECT_TRUE(engine->scenes().LoadSceneFromJson("Catalogo", json));
    return ES_EstadoJuego::estadoJuego ? ES_EstadoJuego::estadoJuego->DatosContenido() : nullptr;
  }
};

TEST_F(Catalogo, EveryEntryHasItsTextsPictureRarityAndWeightInBothLanguages) {
  test::LogCapture log;
  ES_Datos_Contenido* c = Cargar();
  ASSERT_NE(c, nullptr);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();  // every picture exists
  for (const char* idioma : {"es", "en"}) {
    engine::Settings::SetString("prefsLanguage", idioma);
    // Refreshes the texts at once, with no frames stepped.
    c->CambiarIdioma();
    std::set<std::string> nombres, texturas;
    for (int32_t t = 0; t < 6; ++t)
      for (int32_t i = 0; i < 10; ++i) {
        const ES_Skin_Contenedor* s = c->ObtenerSkin_Contenedor(i, static_cast<Tipo>(t));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->nombre.find("MISSING"), std::string::npos) << idioma << " " << t << "/" << i;
        EXPECT_EQ(s->descripcion.find("MISSING"), std::string::npos) << idioma << " " << t << "/" << i;
        EXPECT_GE(s->rareza, 1);
        EXPECT_LE(s->rareza, 5);
        EXPECT_GT(s->probabilidad, 0);
        EXPECT_LE(s->probabilidad, 100);
        // The kind's number goes in front of the name, so two kinds may share a name but two skins
        // of one kind may not. Pictures go in without it and must differ across all 6 x 10 skins.
        nombres.insert(std::to_string(t) + s->nombre);
        texturas.insert(s->textura);
      }
    EXPECT_EQ(nombres.size(), 60u) << "every skin of a kind has its own name";
    EXPECT_EQ(texturas.size(), 60u);
    for (int32_t i = 0; i < 15; ++i) {
      const ES_Logro_Contenedor* l = c->ObtenerLogro(i);
      ASSERT_NE(l, nullptr);
      for (const std::string* texto : {&l->nombre, &l->descripcion_logro, &l->descripcion_extra})
        EXPECT_EQ(texto->find("MISSING"), std::string::npos) << idioma << " achievement " << i;
    }
  }
  // The first index past each end gives null: skin 10 of 0..9, kind 6 of 0..5, achievement 15 of
  // 0..14.
  EXPECT_EQ(c->ObtenerSkin_Contenedor(10, Tipo::Gorro), nullptr);
  EXPECT_EQ(c->ObtenerSkin_Contenedor(0, static_cast<Tipo>(6)), nullptr);
  EXPECT_EQ(c->ObtenerLogro(15), nullptr);
}

// Mind the argument order: ClaveSkin takes the kind first, while ObtenerSkin_Contenedor takes the
// skin first. ClaveSkin(5, 3) and ObtenerSkin_Contenedor(3, Tipo::Dron) both lead to Iris.
TEST_F(Catalogo, KeysFollowTheKindAndSkinWords) {
  EXPECT_EQ(ES_Datos_Contenido::ClaveSkin(0, 0), "sc-men-botonesprincip-tienda-skins-gorro-gorroclasico");
  EXPECT_EQ(ES_Datos_Contenido::ClaveSkin(5, 3), "sc-men-botonesprincip-tienda-skins-dron-iris");
  EXPECT_EQ(ES_Datos_Contenido::ClaveSkin(0, 3), "sc-men-botonesprincip-tienda-skins-gorro-azulengaño");
  EXPECT_EQ(ES_Datos_Contenido::ClaveLogro(2), "sc-men-botonesprincip-tienda-logros-alldoorkins");
  ES_Datos_Contenido* c = Cargar();
  engine::Settings::SetString("prefsLanguage", "en");
  c->CambiarIdioma();
  EXPECT_EQ(c->ObtenerSkin_Contenedor(3, Tipo::Dron)->nombre, "Iris");
  EXPECT_EQ(c->ObtenerSkin_Contenedor(0, Tipo::Gorro)->nombre, "Classic hat");
}

// Leaves CambiarIdioma uncalled, so the texts can only come from the refresh that runs as frames
// are stepped. At 60 frames to the second, the first wait is 122 frames, two seconds and a little,
// and the one after the switch is 61, a second plus one frame.
TEST_F(Catalogo, ALanguageSwitchShowsWithinASecond) {
  ES_Datos_Contenido* c = Cargar();
  EXPECT_TRUE(c->ObtenerSkin_Contenedor(0, Tipo::Arma)->nombre.empty());  // until the first refresh
  engine->StepFrames(2 * 60 + 2);
  EXPECT_EQ(c->ObtenerSkin_Contenedor(0, Tipo::Arma)->nombre, "Escopeta clásica");
  engine::Settings::SetString("prefsLanguage", "en");
  engine->StepFrames(61);
  EXPECT_EQ(c->ObtenerSkin_Contenedor(0, Tipo::Arma)->nombre, "Classic shotgun");
  EXPECT_EQ(c->ObtenerLogro(11)->nombre, "Expert");
}

TEST_F(Catalogo, AMissingPictureOrTextIsAnErrorLineAndAPlaceholder) {
  test::LogCapture log;
  ES_Datos_Contenido* c = Cargar(R"(, "skinsArma": [{"rareza": 2, "textura": "generated/no_existe", "probabilidad": 5}],
                                    "resourceFile": "no_such_table")");
  ASSERT_NE(c, nullptr);
  // A lower bound, which keeps the two indexed reads below in range and lets further error lines
  // pass. The order matters: the array's length is reported before the missing picture.
  ASSERT_GE(log.errors.size(), 2u);
  EXPECT_NE(log.errors[0].find("skinsArma holds 1 skins instead of 10"), std::string::npos) << log.errors[0];
  EXPECT_NE(log.errors[1].find("skinsArma[0].textura 'generated/no_existe' is missing"), std::string::npos) << log.errors[1];
  // The short array is padded so every index stays reachable.
  ASSERT_NE(c->ObtenerSkin_Contenedor(9, Tipo::Arma), nullptr);
  // With no table to read, the name becomes the marker built from the skin's own key, so the
  // placeholder shows which text is lacking.
  c->CambiarIdioma();
  EXPECT_EQ(c->ObtenerSkin_Contenedor(0, Tipo::Arma)->nombre,
            TablaDeTextos::Marker("sc-men-botonesprincip-tienda-skins-arma-armaclasica"));
}

}  // namespace
