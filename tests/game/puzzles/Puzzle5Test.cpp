// Puzzle 5 on the real house: the gun case opened only with the drone's key, the shotgun loaded
// and fired until the cartridges run out, the padlock shot off and counted once, and a shot at
// a bone of the doll knocking it down and pulling the bone.
#include <gtest/gtest.h>

#include <string>

#include "../interaction/ItemsHouse.h"
#include "game/creatures/GT_Gato.h"
#include "game/enemy/EN_Ragdoll.h"
#include "game/interaction/DR_Llave.h"
#include "game/interaction/UI_Observacion.h"
#include "game/player/UI_Canvas.h"
#include "game/presentation/Sonidos.h"
#include "game/puzzles/final/PZ_Puerta_Final.h"
#include "game/puzzles/puzzle5/PZ_5_Arma.h"
#include "game/puzzles/puzzle5/PZ_5_CajaArma.h"
#include "game/puzzles/puzzle5/PZ_5_Cartucho.h"
#include "game/puzzles/puzzle5/PZ_5_LanzarHueso.h"
#include "game/puzzles/puzzle5/PZ_5_Puerta.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SpringJoint.h"

namespace {

using Acciones = IT_Interactivo::Acciones;

class Puzzle5 : public ItemsHouse {
 protected:
  void Start() {
    Load(5, D::Extremo);
    caja_ = Get<PZ_5_CajaArma>("**/puzle5/CajaArma");
    arma_ = Get<PZ_5_Arma>("**/puzle5/CajaArma/Escopeta");
    puerta_ = Get<PZ_5_Puerta>("**/PuertaPuzle5");
    ASSERT_TRUE(caja_ && arma_ && puerta_);
  }
  std::string Mensaje() {
    UI_Observacion* c = UI_Canvas::canvas->observacion.Get();
    return c && c->texto.Get() ? c->texto->text : std::string();
  }
  void BeforeTheCase() {
    Line("teleport 18.3 3.2 14.3 -90");
    Line("look-at **/puzle5/CajaArma");
    Line("frames 2");
    Line("expect-looking **/puzle5/CajaArma");
  }
  /// The case opened with the key, the shotgun taken from it.
  void TakeTheShotgun() {
    Get<DR_Llave>("**/LlaveEstuche")->Recoger("");
    BeforeTheCase();
    Line("action Recoger");
    Run(0.5f);
    ASSERT_TRUE(caja_->_abierta);
    Line("look-at **/puzle5/CajaArma/Escopeta");
    Line("frames 2");
    Line("expect-looking **/puzle5/CajaArma/Escopeta");
    Line("action Recoger");
    Line("frames 2");
    Line("expect-held **/Escopeta");
  }
  /// Walks to the cartridge (its spot stands at `desde`) and loads it with the hand.
  void Cargar(const std::string& cartucho, const std::string& desde) {
    Line("teleport " + desde);
    Line("look-at " + cartucho);
    Line("frames 2");
    Line("expect-looking " + cartucho);
    Line("action Recoger");
    Line("frames 1");
  }
  PZ_Puerta_Final* Final() { return PZ_Puerta_Final::puerta_Final.Get(); }

  PZ_5_CajaArma* caja_ = nullptr;
  PZ_5_Arma* arma_ = nullptr;
  PZ_5_Puerta* puerta_ = nullptr;
};

}  // namespace

// Without the key the case only speaks its remark; with it held the shotgun shows, the lid turns
// open over 5 s, and the key stays in the hand. Later uses without the key speak the remark again.
TEST_F(Puzzle5, TheGunCaseOpensOnlyWithTheDronesKey) {
  Start();
  BeforeTheCase();
  Line("action Recoger");
  Run(0.5f);
  EXPECT_FALSE(caja_->_abierta);
  EXPECT_FALSE(arma_->gameObject()->activeSelf());
  EXPECT_EQ(Mensaje(), caja_->observacion);
  EXPECT_FALSE(caja_->observacion.empty());

  Get<DR_Llave>("**/LlaveEstuche")->Recoger("");
  BeforeTheCase();
  Line("action Recoger");
  EXPECT_TRUE(caja_->_abierta);
  EXPECT_TRUE(arma_->gameObject()->activeSelf());
  Line("expect-held **/LlaveEstuche");
  const engine::Quat abierta = engine::math::FromEulerDegrees({PZ_5_CajaArma::gradosAbierta, 0, 0});
  auto faltan = [&] { return glm::degrees(glm::angle(glm::inverse(caja_->tapa->transform().localRotation()) * abierta)); };
  EXPECT_NEAR(faltan(), 105.0f, 1.0f);
  Run(0.5f);
  EXPECT_LT(faltan(), 104.0f);
  EXPECT_GT(faltan(), 5.0f);
  Run(5.0f);
  EXPECT_LT(faltan(), 1.0f);
  Line("action Soltar");
  Line("frames 2");
  caja_->Interaccionar(Acciones::Recoger, false);
  Run(0.5f);
  EXPECT_EQ(Mensaje(), caja_->observacion);
}

// The cartridges are for the hand only while the shotgun is held unloaded; each loads one shot
// and is gone. Five cartridges give five shots, a miss wastes one, and the trigger on an empty
// gun only clicks.
TEST_F(Puzzle5, FiveCartridgesGiveFiveShotsAndAnEmptyGunOnlyClicks) {
  Start();
  auto* primero = Get<PZ_5_Cartucho>("**/Cartucho5");
  ASSERT_NE(primero, nullptr);
  Run(0.1f);
  EXPECT_FALSE(primero->VisibleParaMano);
  TakeTheShotgun();
  Line("expect-object **/InterfazJuego/Disparar active");
  Run(0.1f);
  EXPECT_TRUE(primero->VisibleParaMano);
  // The shoot button is dark on an unloaded gun; the trigger clicks and fires nothing.
  arma_->Interaccionar(Acciones::Disparar, false);
  EXPECT_EQ(arma_->_disparos, 0);
  EXPECT_EQ(arma_->audioSource->clip, Sonidos::sonidos->escopeta_vacia);

  const std::pair<const char*, const char*> cartuchos[] = {
      {"**/Cartucho2", "9.8 3.2 15.6 0"},    {"**/Cartucho1", "17.4 0 4.2 180"},
      {"**/Cartucho3", "3.3 3.2 2.35 90"},   {"**/Cartucho4", "19.3 0 16.7 0"},
      {"**/Cartucho5", "12.4 -3.2 6.4 180"}};
  // Cartucho5, loaded last, is watched: for the hand only while the gun is held unloaded.
  int disparos = 0;
  for (auto& [cartucho, desde] : cartuchos) {
    SCOPED_TRACE(cartucho);
    Cargar(cartucho, desde);
    EXPECT_TRUE(arma_->Cargada);
    Line(std::string("expect-object ") + cartucho + " inactive");
    // A loaded gun takes no second cartridge.
    Run(0.1f);
    if (primero->gameObject()->activeSelf()) {
      EXPECT_FALSE(primero->VisibleParaMano);
    }
    EXPECT_TRUE(arma_->gameObject()->activeInHierarchy());
    Line("action Disparar");
    ++disparos;
    EXPECT_FALSE(arma_->Cargada);
    EXPECT_EQ(arma_->_disparos, disparos);
    EXPECT_EQ(arma_->audioSource->clip, Sonidos::sonidos->escopeta_disparo);
    Run(0.2f);
  }
  arma_->Interaccionar(Acciones::Disparar, false);
  arma_->Interaccionar(Acciones::Disparar, true);
  EXPECT_EQ(arma_->_disparos, 5);
  EXPECT_EQ(arma_->audioSource->clip, Sonidos::sonidos->escopeta_vacia);
}

// The hand gets the padlock's remark only; a shot at it breaks the padlock and the hasp off, they
// fall, and the final door counts the puzzle once however often the padlock is shot.
TEST_F(Puzzle5, AShotBreaksThePadlockAndTheFinalDoorCountsItOnce) {
  Start();
  Line("teleport 15.9 0 3.35 90");
  Line("look-at **/PuertaPuzle5");
  Line("frames 2");
  Line("expect-looking **/PuertaPuzle5");
  Line("action Recoger");
  Run(0.5f);
  EXPECT_EQ(Mensaje(), puerta_->observacion);
  EXPECT_FALSE(puerta_->_destruido);
  const int antes = Final()->puzles_Desbloqueados;
  TakeTheShotgun();
  Cargar("**/Cartucho1", "17.4 0 4.2 180");
  Line("teleport 15.9 0 3.35 90");
  Line("look-at **/PuertaPuzle5");
  Line("frames 2");
  const float alturaCandado = puerta_->candado->transform().position().y;
  Line("action Disparar");
  EXPECT_TRUE(puerta_->_destruido);
  EXPECT_EQ(arma_->_ultimoImpacto, puerta_->gameObject()->Path());
  EXPECT_EQ(Final()->puzles_Desbloqueados, antes + 1);
  EXPECT_FALSE(puerta_->VisibleParaMano);
  EXPECT_FALSE(puerta_->collider->enabled());
  Run(2.0f);
  EXPECT_LT(puerta_->candado->transform().position().y, alturaCandado - 0.3f);
  puerta_->Destruir();
  Cargar("**/Cartucho2", "9.8 3.2 15.6 0");
  Line("teleport 15.9 0 3.35 90");
  Line("look-at **/PuertaPuzle5");
  Line("frames 2");
  Line("action Disparar");
  EXPECT_EQ(Final()->puzles_Desbloqueados, antes + 1);
}

// A shot at a bone knocks the doll down and yanks the bone on a spring, for a tenth of a second,
// towards a point further along the shot.
TEST_F(Puzzle5, AShotAtABoneKnocksTheDollDownAndPullsTheBone) {
  Start();
  auto* ragdoll = doll_->GetComponent<EN_Ragdoll>();
  ASSERT_NE(ragdoll, nullptr);
  TakeTheShotgun();
  Cargar("**/Cartucho4", "19.3 0 16.7 0");
  doll_->agente->Warp({19.3f, 0, 14.5f});
  doll_->agente->SetEnabled(false);
  Line("teleport 19.3 0 16.7 180");
  Line("look-at **/Torso");
  Line("frames 1");
  Line("action Disparar");
  EXPECT_TRUE(ragdoll->_activado);
  EXPECT_TRUE(doll_->_neutralizado);
  ASSERT_NE(arma_->_ultimoImpacto.find("Torso"), std::string::npos) << arma_->_ultimoImpacto;
  auto* hueso = Get<PZ_5_LanzarHueso>("**/Torso");
  ASSERT_NE(hueso, nullptr);
  ASSERT_NE(hueso->joint.Get(), nullptr);
  EXPECT_EQ(hueso->joint->connectedBody.Get(), hueso->rigidbody.Get());
  Run(0.15f);
  EXPECT_EQ(hueso->joint->connectedBody.Get(), nullptr);
}

// A shot at a cat kills it: it calls the doll with its death, once.
TEST_F(Puzzle5, AShotAtACatKillsIt) {
  Start();
  TakeTheShotgun();
  Cargar("**/Cartucho4", "19.3 0 16.7 0");
  engine::GameObject* gato = Find("Criaturas/Gatos/Gato1");
  ASSERT_NE(gato, nullptr);
  ASSERT_TRUE(gato->activeInHierarchy());
  const engine::Vec3 p = gato->transform().position();
  Line("teleport " + std::to_string(p.x + 1.8f) + " " + std::to_string(p.y) + " " + std::to_string(p.z) + " -90");
  Line("look-at Criaturas/Gatos/Gato1");
  Line("action Disparar");
  EXPECT_EQ(arma_->_ultimoImpacto, "Criaturas/Gatos/Gato1");
  auto* g = gato->GetComponent<GT_Gato>();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->_muerto);
}

// The pull point: the bone's distance plus 3 m along the shot, unless that is past the wall
// behind it; then the bone's distance plus its distance to the wall. No wall, no pull.
TEST_F(Puzzle5, TheBonePullStopsAtTheWallBehindIt) {
  Start();
  auto* hueso = Get<PZ_5_LanzarHueso>("**/Torso");
  ASSERT_NE(hueso, nullptr);
  // Room 1 at head height, shooting east at its east wall.
  const engine::Vec3 origen{20.0f, 4.4f, 11.5f}, este{1, 0, 0};
  engine::RaycastHit pared;
  ASSERT_TRUE(engine::Physics::Raycast(origen, este, 100, engine::ProjectSettings::GetMask({"Estatico"}), &pared));
  const float d2 = pared.distance;
  struct Caso {
    float hueso, esperado;
  };
  const Caso casos[] = {{1.0f, 1.0f + 3.0f}, {d2 - 1.0f, (d2 - 1.0f) + 1.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.hueso);
    hueso->Disparar(origen, este, 3.0f, origen + este * c.hueso);
    ASSERT_NE(hueso->joint.Get(), nullptr);
    EXPECT_NEAR(hueso->joint->transform().position().x - origen.x, c.esperado, 1e-3f);
    Run(0.2f);
  }
  engine::SpringJoint* j = hueso->joint.Get();
  const engine::Vec3 antes = j->transform().position();
  // Up from the yard into the open night: nothing behind the bone.
  hueso->Disparar({20, 1, 40}, {0, 1, 0}, 3.0f, {20, 2, 40});
  EXPECT_EQ(j->connectedBody.Get(), nullptr);
  EXPECT_EQ(j->transform().position(), antes);
}
