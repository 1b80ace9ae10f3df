// The chest's two-stage draw: the weighted pick against its weights, the kind chosen evenly
// among kinds with a locked skin, the skin by the catalogue's weights among the locked ones, and
// prizes already owned.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "game/core/ES_EstadoJuego.h"
#include "game/menu/SC_SistemaCofre.h"
#include "game/menu/SC_SistemaSeleccion.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "support/ScratchPaths.h"

namespace {

using T = ES_Datos_Controlador::TipoSkin;

/// Each observed count lies within five standard deviations of n times its share.
void CercaDeLosPesos(const std::map<int32_t, int>& cuentas, const std::vector<float>& pesos, int n) {
  // The weights need not add up to 1. For {40, 25, 0, 15, 8, 3} the sum is 91, so index 0 has a
  // share of 40/91, about 0.44: of 100000 draws some 43956 are expected, give or take about 786.
  float suma = 0;
  for (float p : pesos) suma += p;
  for (size_t i = 0; i < pesos.size(); ++i) {
    const double q = pesos[i] / suma;
    const double esperado = n * q, sigma = std::sqrt(n * q * (1 - q));
    const auto it = cuentas.find(static_cast<int32_t>(i));
    // An index that never came out has no entry in the map. Reading it as 0 makes a weighted index
    // that is never drawn fail instead of being skipped.
    const int visto = it == cuentas.end() ? 0 : it->second;
    // Zero weights need the exact check: sigma is 0 for them, and the extra 1 in the tolerance
    // would let a single stray draw pass.
    if (pesos[i] == 0)
      EXPECT_EQ(visto, 0) << "index " << i;
    else
      EXPECT_NEAR(visto, esperado, 5 * sigma + 1) << "index " << i;
  }
}

TEST(SC_SistemaSeleccion, DrawsInProportionToTheWeights) {
  engine::Random::Seed(17);
  const std::vector<float> pesos = {40, 25, 0, 15, 8, 3};
  std::map<int32_t, int> cuentas;
  const int n = 100000;
  for (int i = 0; i < n; ++i) ++cuentas[SC_SistemaSeleccion::GenerarIndex(pesos)];
  CercaDeLosPesos(cuentas, pesos, n);
  EXPECT_EQ(SC_SistemaSeleccion::GenerarIndex({}), -1);
  EXPECT_EQ(SC_SistemaSeleccion::GenerarIndex({0, 0, 0}), 0);  // r is 0: the first
}

struct Cofre : ::testing::Test {
  // Each case has its own directory, so unlocks saved by one cannot reach another.
  std::filesystem::path dir = test::UniqueTestPath("vigilia-cofre");
  std::unique_ptr<engine::Engine> engine;
  SC_SistemaCofre* sistema = nullptr;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    // The path is set and the settings reread before the engine exists, so its components start
    // from the emptied directory.
    engine::DataDirectory::SetPath(dir);
    engine::Settings::Reload();
    engine::Log::SetEcho(false);
    engine::Random::Seed(5);
    engine = std::make_unique<engine::Engine>();
    ASSERT_TRUE(engine->scenes().LoadSceneFromJson("Cofre", R"({"objects": [
      {"name": "Estado", "components": [{"type": "ES_Datos_Contenido"}, {"type": "ES_EstadoJuego"}]},
      {"name": "Sistema", "components": [{"type": "SC_SistemaCofre"}]}]})"));
    engine->StepFrames(1);
    sistema = engine->scenes().FindObjectOfType<SC_SistemaCofre>();
  }
  void TearDown() override {
    engine.reset();
    engine::Log::SetEcho(true);
    std::filesystem::remove_all(dir);
  }
  ES_Datos_Controlador& datos() { return ES_EstadoJuego::estadoJuego->DatosControlador(); }
  ES_Datos_Contenido& contenido() { return *ES_EstadoJuego::estadoJuego->DatosContenido(); }
  // The live flags of one kind, true meaning unlocked; writing through the reference changes the
  // game state itself. The order of the table must match the kind numbers in
  // Skin_Informaicion::tipoSkin, and t must be 0 to 5, as nothing checks it.
  std::vector<bool>& Banderas(int32_t t) {
    ES_Datos& d = datos().datos;
    std::vector<bool>* b[] = {&d.skinsGorro_Desbloqueado, &d.skinsArma_Desbloqueado, &d.skinsPuerta_Desbloqueado,
                              &d.skinsMuñeco_Desbloqueado, &d.skinsPantallaCine_Desbloqueado, &d.skinsDron_Desbloqueado};
    return *b[t];
  }
};

TEST_F(Cofre, TheKindIsEvenAmongLockedKindsAndTheSkinFollowsTheWeights) {
  // Only the hat (all but skin 0) and the drone (skin 7 alone) have locked skins.
  for (int32_t t = 1; t < 5; ++t) Banderas(t).assign(10, true);
  Banderas(5).assign(10, true);
  Banderas(5)[7] = false;
  std::map<int32_t, int> tipos, gorros;
  const int n = 1200;
  for (int i = 0; i < n; ++i) {
    Skin_Informaicion info;
    ASSERT_NE(sistema->GenerarSkin(&info), nullptr);
    ++tipos[info.tipoSkin];
    if (info.tipoSkin == 0) ++gorros[info.index];
    // Locked again in memory, so every draw starts from the same state.
    Banderas(info.tipoSkin)[static_cast<size_t>(info.index)] = false;
  }
  EXPECT_EQ(tipos.size(), 2u);
  // 600 hats are expected, within about 87. Choosing evenly among the ten locked skins instead of
  // the two kinds would give about 1080.
  EXPECT_NEAR(tipos[0], n / 2, 5 * std::sqrt(n * 0.25));
  std::vector<float> pesos;
  // Hat 0 is already owned, so its weight counts as 0 and it must never appear. The number of
  // trials is the hats drawn, not n.
  for (int32_t i = 0; i < 10; ++i) pesos.push_back(i == 0 ? 0 : contenido().ObtenerSkin_Contenedor(i, T::Gorro)->probabilidad);
  CercaDeLosPesos(gorros, pesos, tipos[0]);
}

TEST_F(Cofre, OwnedSkinsAreNeverGivenAgainAndTheLastOneIsTheOnlyPrize) {
  for (int32_t t = 0; t < 6; ++t) Banderas(t).assign(10, true);
  Banderas(3)[4] = false;
  Skin_Informaicion info;
  const ES_Skin_Contenedor* ganada = sistema->GenerarSkin(&info);
  ASSERT_NE(ganada, nullptr);
  EXPECT_EQ(info.tipoSkin, 3);
  EXPECT_EQ(info.index, 4);
  EXPECT_EQ(ganada, contenido().ObtenerSkin_Contenedor(4, T::Muñeco));
  // The draw itself set the flag; the test never does.
  EXPECT_TRUE(datos().Consultar_Todas_Las_Skins_Desbloqueadas());
  EXPECT_EQ(sistema->GenerarSkin(&info), nullptr);
  // Unlocked for good: a new run reads the file.
  ES_Datos_Controlador otro;
  otro.Inicializar();
  EXPECT_TRUE(otro.Consultar_Skin_Desbloqueada(4, T::Muñeco));
}

TEST_F(Cofre, WeightlessSkinsComeOutLastInIndexOrder) {
  for (int32_t t = 1; t < 6; ++t) Banderas(t).assign(10, true);
  // Hats 1 to 9 are locked, so six still carry their catalogue weight and come first in random
  // order. Once they are owned only zero weights remain, and the first locked index wins each
  // time: 2, then 5, then 8.
  for (int32_t i : {2, 5, 8}) contenido().ObtenerSkin_Contenedor(i, T::Gorro)->probabilidad = 0;
  std::vector<int32_t> orden;
  for (int k = 0; k < 9; ++k) {
    Skin_Informaicion info;
    ASSERT_NE(sistema->GenerarSkin(&info), nullptr);
    orden.push_back(info.index);
  }
  EXPECT_EQ(std::vector<int32_t>(orden.end() - 3, orden.end()), (std::vector<int32_t>{2, 5, 8}));
}

TEST_F(Cofre, ThePillIsASkinOrAPowerByTheirWeights) {
  std::map<int32_t, int> cuentas;
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++cuentas[static_cast<int32_t>(sistema->GenerarPildora())];
  // Of 20000 pills about 17000 should give value 0 and 3000 value 1, each within about 254; value
  // 2 must never come out.
  CercaDeLosPesos(cuentas, {0.85f, 0.15f, 0}, n);
  EXPECT_EQ(sistema->poderes, (std::vector<int32_t>{7, 8, 9}));
}

}  // namespace
