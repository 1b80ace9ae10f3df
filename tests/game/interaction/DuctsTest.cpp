// The ducts of the real house: a cover loosened tap by tap and knocked off, the inside of a duct
// hiding the player from the doll, and the bunker hatches' moves with the duct button's hold,
// there and back, with a second move during one ignored.
#include <gtest/gtest.h>

#include <string>

#include "ItemsHouse.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/CD_Conducto.h"
#include "game/interaction/CD_Teletransportar.h"
#include "game/presentation/Sonidos.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/BoxCollider.h"

namespace {

class Ducts : public ItemsHouse {
 protected:
  JG_Jugador* Jugador() { return doll_->jugador.Get(); }
  EN_Vision* Vision() { return doll_->vision.Get(); }
  engine::Vec3 Player() { return Jugador()->transform().position(); }
};

}  // namespace

// Each press and each release shifts the cover a step out of the wall; the third tap's release
// knocks it off: it flies out along its loosening direction, 0.3 s later its box is solid and
// the metal clip plays, and it is no longer for the hand.
TEST_F(Ducts, ThreeTapsLoosenACoverAndKnockItOff) {
  Load(5, D::Normal);
  auto* tapa = Get<CD_Conducto>("**/Conducto1/Conducto1");
  ASSERT_NE(tapa, nullptr);
  EXPECT_TRUE(tapa->VisibleParaMano);
  const engine::Vec3 inicio = tapa->transform().position();
  // Beside its way out, where the flying cover does not hit the player.
  Line("teleport 4.4 0 15.9 60");
  Line("look-at **/Conducto1/Conducto1");
  Line("frames 2");
  Line("expect-looking **/Conducto1/Conducto1");
  Line("action Recoger");
  Line("action Recoger");
  EXPECT_EQ(tapa->_toques, 4);
  EXPECT_FALSE(tapa->_quitado);
  Line("frames 1");
  Line("expect-looking **/Conducto1/Conducto1");
  Line("action Recoger down");
  EXPECT_EQ(tapa->_toques, 5);
  const engine::Vec3 suelta = tapa->transform().position();
  EXPECT_NEAR(suelta.x - inicio.x, 5 * tapa->cambioPosicion.x, 1e-4f);
  EXPECT_FALSE(tapa->_quitado);
  Line("action Recoger up");
  EXPECT_TRUE(tapa->_quitado);
  EXPECT_EQ(tapa->colliderFisico->gameObject()->layer(), engine::ProjectSettings::NameToLayer("Fantasma"));
  EXPECT_FALSE(tapa->rigibody->isKinematic);
  EXPECT_NEAR(tapa->rigibody->velocity().x, tapa->cambioPosicion.x * 100, 1e-3f);
  EXPECT_TRUE(tapa->boxCollider->isTrigger);
  Run(0.2f);
  EXPECT_TRUE(tapa->boxCollider->isTrigger);
  EXPECT_EQ(PlayedFrom({Sonidos::sonidos->metal_1}), 0);
  Run(0.15f);
  EXPECT_FALSE(tapa->boxCollider->isTrigger);
  engine::Vec3 donde;
  EXPECT_EQ(PlayedFrom({Sonidos::sonidos->metal_1}, &donde), 1);
  Run(2.0f);
  EXPECT_FALSE(tapa->VisibleParaMano);
  // It flew out into the cinema and lies on its floor.
  EXPECT_LT(tapa->transform().position().x, suelta.x - 0.5f);
  EXPECT_LT(tapa->transform().position().y, 0.7f);
  const int toques = tapa->_toques;
  tapa->Interaccionar(IT_Interactivo::Acciones::Recoger, false);
  EXPECT_EQ(tapa->_toques, toques);
}

// Crawling into a duct the doll loses track of the player; crawling out it finds them again,
// even when the duct button had made it lose track.
TEST_F(Ducts, InsideADuctTheDollLosesTrackOfThePlayer) {
  Load(5, D::Normal);
  Line("teleport 4.3 0 17.35 90");
  Line("frames 2");
  EXPECT_FALSE(Vision()->_perderDeVista);
  Line("crouch on");
  Line("teleport 6.5 0 17.35 90");
  Run(0.2f);
  EXPECT_TRUE(Vision()->_perderDeVista);
  Line("teleport 4.3 0 17.35 90");
  Run(0.2f);
  EXPECT_FALSE(Vision()->_perderDeVista);
}

// Held until its ring is full, the duct button on the bunker's hatch takes the player to the
// basement's end of the duct: the doll has lost track, the player is hidden until 3 s after.
// A second move asked for during the move is ignored; the basement's hatch brings them back.
TEST_F(Ducts, TheBunkerHatchMovesThePlayerThroughTheDuctAndBack) {
  Load(5, D::Normal);
  engine::GameObject* final = Find("**/PuntoFinalBunker");
  engine::GameObject* regreso = Find("**/PuntoRegresoBunker");
  ASSERT_TRUE(final && regreso);
  Line("teleport 32.6 0 31.6 180");
  Line("look-at **/TapaBunker1");
  Line("frames 2");
  Line("expect-looking **/TapaBunker1");
  Line("expect-object **/InterfazJuego/Conducto active");
  Jugador()->Escondido = false;
  // The duct button's own action does nothing: only the hold moves the player.
  Get<CD_Teletransportar>("**/TapaBunker1")->Interaccionar(IT_Interactivo::Acciones::Conducto, false);
  Run(0.1f);
  EXPECT_GT(glm::distance(Player(), final->transform().position()), 10.0f);
  Line("action Conducto down");
  Run(1.0f);
  EXPECT_GT(glm::distance(Player(), final->transform().position()), 10.0f);
  Run(0.35f);
  EXPECT_LT(glm::distance(Player(), final->transform().position()), 0.1f);
  EXPECT_TRUE(Vision()->_perderDeVista);
  EXPECT_TRUE(Jugador()->Escondido);
  EXPECT_TRUE(Jugador()->_recolocando);
  // During the move: another request (the basement's hatch, straight away) is ignored.
  auto* sotano = Get<CD_Teletransportar>("**/TapaSotano");
  Jugador()->Recolocar_Conducto(&sotano->transform(), &regreso->transform());
  Run(0.1f);
  EXPECT_LT(glm::distance(Player(), final->transform().position()), 0.1f);
  Line("action Conducto up");
  Run(3.0f);
  EXPECT_FALSE(Jugador()->Escondido);
  EXPECT_FALSE(Vision()->_perderDeVista);
  // And back: the basement's hatch is in front of the player who came out.
  Line("look-at **/TapaSotano");
  Line("frames 2");
  Line("expect-looking **/TapaSotano");
  Line("action Conducto down");
  Run(1.4f);
  Line("action Conducto up");
  EXPECT_LT(glm::distance(Player(), regreso->transform().position()), 0.1f);
}
