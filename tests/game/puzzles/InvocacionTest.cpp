// The invocation on the real house: the mirrors and their crosses, the key, the chest and the
// goat's head door, and the final door's count of it.
#include <gtest/gtest.h>

#include "../interaction/ItemsHouse.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle2/PZ_2_Baul.h"
#include "game/puzzles/puzzle2/PZ_2_Espejo.h"
#include "game/puzzles/puzzle2/PZ_2_Llave.h"
#include "game/puzzles/puzzle2/PZ_2_Puerta.h"
#include "platform/core/Math.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

class Invocacion : public ItemsHouse {
 protected:
  void SetUp() override {
    ItemsHouse::SetUp();
    Load(5, D::Dificil);
    espejo1_ = Get<PZ_2_Espejo>("**/puzle2/Espejo1");
    espejo2_ = Get<PZ_2_Espejo>("**/puzle2/Espejo2");
    ASSERT_NE(espejo1_, nullptr);
    ASSERT_NE(espejo2_, nullptr);
  }
  std::string Mensaje() {
    UI_Observacion* caja = UI_Canvas::canvas->observacion.Get();
    return caja && caja->texto.Get() ? caja->texto->text : std::string();
  }
  /// A tap of the hand button: press and release, and the message box's moment to show.
  void Tap(IT_Interactivo& i) {
    i.Interaccionar(Acciones::Recoger, false);
    i.Interaccionar(Acciones::Recoger, true);
    Run(0.3f);
  }
  PZ_2_Espejo* espejo1_ = nullptr;
  PZ_2_Espejo* espejo2_ = nullptr;
};

}  // namespace

// Without a cross the mirror speaks its first remark, with the other mirror's its second. Its
// own cross raises three answers, in the list's order, and the third throws it off the wall and
// frees its key; a tap's release and a use during the shake change nothing, and the count is
// kept while the player walks away. The mirror stops and lets the player through 3 s later, and
// the other mirror only speaks its closing remark, even with its own cross.
TEST_F(Invocacion, TheOwnCrossRaisedThreeTimesThrowsTheMirrorAndEndsTheRitual) {
  Line("teleport **/Espejo1");
  Tap(*espejo1_);
  EXPECT_EQ(Mensaje(), espejo1_->observacion);
  EXPECT_TRUE(espejo1_->VisibleParaMano);

  Take("**/Cruz2");
  Line("teleport **/Espejo1");
  Tap(*espejo1_);
  EXPECT_EQ(Mensaje(), espejo1_->observacion_2);
  EXPECT_FALSE(espejo1_->vibrando);

  Take("**/Cruz1");
  Line("teleport **/Espejo1");
  Line("look-at **/Espejo1");
  Line("frames 2");
  EXPECT_FALSE(espejo1_->VisibleParaMano);  // the cross button stands in for the hand
  const engine::Vec3 pared = espejo1_->transform().position();
  ASSERT_EQ(espejo1_->voces.size(), 3u);
  for (int uso = 0; uso < 2; ++uso) {
    SCOPED_TRACE(uso);
    espejo1_->Interaccionar(Acciones::Recoger, false);
    EXPECT_TRUE(espejo1_->vibrando);
    espejo1_->Interaccionar(Acciones::Recoger, true);
    Run(0.5f);
    EXPECT_EQ(espejo1_->audioSource->clip, espejo1_->voces[uso]);
    Run(1.3f);
    Tap(*espejo1_);  // shaking: ignored
    EXPECT_GT(glm::distance(espejo1_->transform().position(), pared), 0.0f);
    Run(1.0f);
    EXPECT_FALSE(espejo1_->vibrando);
    EXPECT_EQ(espejo1_->_toques, uso + 1);
    EXPECT_EQ(espejo1_->transform().position(), pared);
  }
  Line("teleport 12 3.2 3");  // away and back: the count holds
  Run(1.0f);
  EXPECT_EQ(espejo1_->_toques, 2);
  Line("teleport **/Espejo1");
  Tap(*espejo1_);
  Run(0.5f);
  EXPECT_EQ(espejo1_->audioSource->clip, espejo1_->voces[2]);
  EXPECT_FALSE(espejo1_->_lanzado);
  Run(2.3f);
  EXPECT_TRUE(espejo1_->_lanzado);
  EXPECT_EQ(espejo1_->_toques, 3);
  EXPECT_TRUE(PZ_2_Espejo::_primerEspejoTirado);
  EXPECT_TRUE(espejo1_->llave->activeSelf());
  EXPECT_FALSE(espejo1_->rigidbody->isKinematic);
  Run(0.3f);
  EXPECT_GT(glm::distance(espejo1_->transform().position(), pared), 0.1f) << "the mirror left the wall";
  EXPECT_TRUE(espejo1_->boxCollider->enabled());
  Run(2.8f);
  EXPECT_FALSE(espejo1_->boxCollider->enabled());
  EXPECT_TRUE(espejo1_->rigidbody->isKinematic);
  EXPECT_FALSE(espejo1_->VisibleParaMano);
  const engine::Vec3 caido = espejo1_->transform().position();
  Run(1.0f);
  EXPECT_EQ(espejo1_->transform().position(), caido);
  Tap(*espejo1_);
  EXPECT_EQ(Mensaje(), espejo1_->observacion_3);

  Take("**/Cruz2");
  Line("teleport **/Espejo2");
  Tap(*espejo2_);
  Run(2.5f);
  EXPECT_EQ(Mensaje(), espejo2_->observacion_3);
  EXPECT_EQ(espejo2_->_toques, 0);
  EXPECT_FALSE(espejo2_->_lanzado);
  EXPECT_FALSE(espejo2_->llave->activeSelf());
}

// The key turns where it hangs until the hand first touches it, and never again. The chest and
// the door refuse an empty hand with their remarks; the key lifts the lid and shows the goat's
// head, and is kept; the head opens the door, is used up, and the final door counts one puzzle,
// once.
TEST_F(Invocacion, TheKeyOpensTheChestAndTheGoatsHeadOpensTheDoorOnce) {
  auto* baul = Get<PZ_2_Baul>("**/puzle2/Baul");
  auto* puerta = Get<PZ_2_Puerta>("**/PuertaPuzle2");
  ASSERT_NE(baul, nullptr);
  ASSERT_NE(puerta, nullptr);
  Tap(*baul);
  EXPECT_EQ(Mensaje(), baul->observacion);
  Tap(*puerta);
  EXPECT_EQ(Mensaje(), puerta->observacion);
  EXPECT_FALSE(baul->cabra->activeSelf());
  EXPECT_FALSE(puerta->_abierto);

  espejo1_->Lanzar();
  auto* llave = espejo1_->llave->GetComponent<PZ_2_Llave>();
  ASSERT_NE(llave, nullptr);
  Run(0.1f);
  const engine::Quat antes = llave->transform().rotation();
  const engine::Vec3 donde = llave->transform().position();
  Run(0.5f);
  const float giro = glm::degrees(glm::angle(glm::inverse(antes) * llave->transform().rotation()));
  EXPECT_NEAR(giro, 40.0f, 2.0f) << "80 degrees a second";
  EXPECT_LT(glm::distance(llave->transform().position(), donde), 1e-4f) << "it turns in place";
  Line("teleport 23.5 3.2 1.8");  // before the mirror's place
  Take("**/Llave1", false);
  EXPECT_TRUE(llave->_recodigo);
  const engine::Quat enLaMano = llave->transform().localRotation();
  Run(0.5f);
  EXPECT_GT(std::abs(glm::dot(llave->transform().localRotation(), enLaMano)), 0.9999f) << "it turned again";

  Line("teleport 4.0 -3.2 10.4");  // before the chest
  Tap(*baul);
  Tap(*baul);
  EXPECT_TRUE(baul->_abierto);
  EXPECT_TRUE(baul->cabra->activeSelf());
  Run(3.1f);
  const engine::Quat abierta = engine::math::FromEulerDegrees({baul->_grados, 0, 0});
  EXPECT_GT(std::abs(glm::dot(baul->tapa->transform().localRotation(), abierta)), 0.995f) << "the lid is up";
  EXPECT_EQ(Held(), llave);  // the key is not used up

  Take("**/Baul/Cabra", false);
  Line("teleport **/PuertaPuzle2");
  Tap(*puerta);
  Tap(*puerta);
  Run(1.5f);
  EXPECT_TRUE(puerta->_abierto);
  EXPECT_TRUE(puerta->cabra->activeSelf());
  EXPECT_FALSE(puerta->VisibleParaMano);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
  puerta->Abrir();
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, 1);
}
