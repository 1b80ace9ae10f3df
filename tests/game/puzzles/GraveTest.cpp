// The chain of the grounds on the real house: the turning shed key, the shed, the shovel, the
// grave and its bone, the sarcophagus; each link refused out of order, and a bone let go out of
// reach brought back.
#include <gtest/gtest.h>

#include "../interaction/ItemsHouse.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle6/Hueso.h"
#include "game/puzzles/puzzle6/Llave_Cobertizo.h"
#include "game/puzzles/puzzle6/PZ_6_Sarcofago.h"
#include "game/puzzles/puzzle6/Pala_Para_Tumba.h"
#include "game/puzzles/puzzle6/Tumba.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

class Grave : public ItemsHouse {
 protected:
  int Contados() { return PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados; }
  void Tap(IT_Interactivo& i) {
    i.Interaccionar(Acciones::Recoger, false);
    i.Interaccionar(Acciones::Recoger, true);
  }
  std::string Mensaje() {
    UI_Observacion* caja = UI_Canvas::canvas->observacion.Get();
    return caja && caja->texto.Get() ? caja->texto->text : std::string();
  }
  /// Stands by an object of the grounds and uses it, as a player looking at it would.
  void Usar(const std::string& path) {
    Line("walk-to " + path);
    Line("look-at " + path);
    Line("frames 2");
    Line("expect-looking " + path);
    Line("action Recoger");
    Line("frames 2");
  }
};

}  // namespace

// The key turns at 80 degrees a second about the world's vertical until first taken, and not
// again when dropped.
TEST_F(Grave, TheShedKeyTurnsInTheAirUntilTaken) {
  Load(2, D::Extremo);
  auto* llave = Get<Llave_Cobertizo>("**/puzle6/LlaveCobertizo");
  ASSERT_NE(llave, nullptr);
  const engine::Quat antes = llave->transform().rotation();
  Run(0.5f);
  const float grados = glm::degrees(glm::angle(glm::inverse(antes) * llave->transform().rotation()));
  EXPECT_NEAR(grados, 40.0f, 1.0f);
  Take("**/puzle6/LlaveCobertizo");
  EXPECT_TRUE(llave->_recodigo);
  llave->Soltar(IT_Recogible::Caida::DejarCaer);
  Run(2.0f);
  // Held still, so only its own turning could move it.
  llave->rigidbody->SetKinematic(true);
  const engine::Quat quieta = llave->transform().rotation();
  Run(0.5f);
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(quieta) * llave->transform().rotation())), 0.5f);
}

// In order: the shed opens only for its key, the grave only for the shovel (which stays in the
// hand), the sarcophagus only for the bone; then it counts the puzzle once, the lid closes over
// the bone and the bone is gone. Out of order each shows its remark and stays shut.
TEST_F(Grave, TheChainOpensInOrderAndRefusesEachLinkOutOfOrder) {
  Load(2, D::Extremo);
  auto* tumba = Get<Tumba>("**/Sepultura/Tumba");
  auto* sarcofago = Get<PZ_6_Sarcofago>("**/Sepulcro/Caja/Sarcofago");
  auto* cobertizo = Get<IT_Puerta>("**/PuertaCobertizo");
  ASSERT_NE(tumba, nullptr);
  ASSERT_NE(sarcofago, nullptr);
  ASSERT_NE(cobertizo, nullptr);
  const int antes = Contados();

  Usar("**/Sepultura/Tumba");
  Run(0.5f);
  EXPECT_FALSE(tumba->_abierto);
  EXPECT_EQ(Mensaje(), tumba->observacion);
  Usar("**/Sepulcro/Caja/Sarcofago");
  Run(0.5f);
  EXPECT_FALSE(sarcofago->_abierto);
  EXPECT_EQ(Mensaje(), sarcofago->observacion);
  Tap(*cobertizo);
  Run(1.0f);
  EXPECT_FALSE(cobertizo->_abierta);

  Take("**/puzle6/LlaveCobertizo");
  Line("walk-to **/PuertaCobertizo");
  Tap(*cobertizo);
  Run(1.5f);
  EXPECT_TRUE(cobertizo->_abierta);
  Take("**/puzle6/Pala");
  Usar("**/Sepultura/Tumba");
  EXPECT_TRUE(tumba->_abierto);
  const engine::Vec3 cerrada = tumba->transform().position();
  Run(3.2f);
  EXPECT_GT(glm::length(tumba->transform().position() - cerrada), 1.0f);
  EXPECT_NE(dynamic_cast<Pala_Para_Tumba*>(Held()), nullptr);
  EXPECT_EQ(Contados(), antes);

  Take("**/puzle6/Hueso");
  EXPECT_NE(dynamic_cast<Hueso*>(Held()), nullptr);
  Usar("**/Sepulcro/Caja/Sarcofago");
  EXPECT_TRUE(sarcofago->_abierto);
  EXPECT_TRUE(sarcofago->isPuzzleUnlocked);
  EXPECT_EQ(Contados(), antes + 1);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(sarcofago->VisibleParaMano);
  Run(1.2f);
  const engine::Vec3 abierta = sarcofago->transform().localPosition();
  Run(4.0f);
  EXPECT_LT(sarcofago->transform().localPosition().x, PZ_6_Sarcofago::posicionCerrada.x + 0.5f);
  EXPECT_GT(glm::length(abierta - sarcofago->transform().localPosition()), 5.0f);
  EXPECT_TRUE(Try("expect-object **/Hueso missing"));
  Tap(*sarcofago);
  EXPECT_EQ(Contados(), antes + 1);
}

// A bone let go where no one could reach it again (through a gap, or beyond the fence where the
// grounds end) is laid back in the grave where it started; one dropped at the player's feet stays.
TEST_F(Grave, ABoneDroppedOutOfReachGoesBackToTheGrave) {
  Load(2, D::Extremo);
  auto* hueso = Get<Hueso>("**/puzle6/Hueso");
  ASSERT_NE(hueso, nullptr);
  const engine::Vec3 inicio = hueso->transform().position();
  struct Caso {
    const char* donde;
    engine::Vec3 suelta;
    bool vuelve;
  };
  const Caso casos[] = {{"beside the grave", {inicio.x + 1.2f, 1.0f, inicio.z}, false},
                        {"through a gap in the world", {inicio.x, -30.0f, inicio.z}, true},
                        {"beyond the fence, where the grounds end", {45.0f, 2.0f, 30.0f}, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    Line("teleport " + std::to_string(inicio.x + 1.0f) + " 0 " + std::to_string(inicio.z));
    hueso->Interaccionar(Acciones::Recoger, false);
    ASSERT_EQ(Held(), hueso);
    hueso->Soltar(IT_Recogible::Caida::DejarCaer);
    hueso->transform().SetPosition(c.suelta);
    Run(6.0f);
    const float lejos = glm::length(hueso->transform().position() - inicio);
    if (c.vuelve) EXPECT_LT(lejos, 0.01f);
    else EXPECT_GT(lejos, 0.5f);
    hueso->transform().SetPosition(inicio);
  }
}
