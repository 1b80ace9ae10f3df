// The cats on the real house: which exist at each difficulty, the attack on a player they touch
// (one noise for the doll, the slow-down and its end), the hidden player left alone, the doors
// they scratch open, the shot that kills them and the beds that send them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CreaturesHouse.h"
#include "game/creatures/Pet_Bed_Controller.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/IT_Puerta.h"
#include "platform/animation/Animator.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/ui/CanvasGroup.h"
#include "support/LogCapture.h"
#include "support/RunUntil.h"

namespace {

using engine::Vec3;

class Cat : public CreaturesHouse {
 protected:
  engine::FirstPersonController& Controller() { return *jugador_->fp_Controller.Get(); }
  /// The player steps right in front of the cat, where its attack volume is.
  void StepInto(GT_Gato& g) {
    const Vec3 p = g.transform().position() + g.transform().forward() * 0.35f;
    Line("teleport " + At(p));
    Line("frames 2");
  }
  void StepAway() { Line("teleport -1.5 0 20"); }
};

TEST_F(Cat, BothLiveAtExtremoAndFantasmaOnlyTheFirstAtDificilNoneBelow) {
  struct Caso {
    D d;
    bool gato1, gato2, camas;
  };
  for (const Caso& c : {Caso{D::Extremo, true, true, true}, Caso{D::Dificil, true, false, false},
                        Caso{D::Normal, false, false, false}, Caso{D::Facil, false, false, false},
                        Caso{D::Fantasma, true, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.d));
    Load(c.d);
    GT_Gato* g1 = GatoLlamado("Gato1");
    GT_Gato* g2 = GatoLlamado("Gato2");
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(g1->gameObject()->activeInHierarchy(), c.gato1);
    EXPECT_EQ(g2->gameObject()->activeInHierarchy(), c.gato2);
    EXPECT_EQ(doll_->CamaGato1->activeSelf(), c.camas);
    EXPECT_EQ(doll_->CamaGato2->activeSelf(), c.camas);
    // A living cat walks its round.
    const Vec3 inicio = g1->transform().position();
    Run(4.0f);
    if (c.gato1) {
      EXPECT_GT(glm::distance(g1->transform().position(), inicio), 1.0f);
    }
  }
}

TEST_F(Cat, AtDificilTheRoundLeavesOutItsLastTwoPoints) {
  Load(D::Dificil);
  GT_Gato* g = GatoLlamado("Gato1");
  ASSERT_EQ(g->puntosDeRecorrido.size(), 6u);
  g->_posicionActual = 3;
  g->SumarPuntoActual();
  EXPECT_EQ(g->_posicionActual, 0);
  Load(D::Extremo);
  g = GatoLlamado("Gato1");
  g->_posicionActual = 3;
  g->SumarPuntoActual();
  EXPECT_EQ(g->_posicionActual, 4);
  g->_posicionActual = 5;
  g->SumarPuntoActual();
  EXPECT_EQ(g->_posicionActual, 0);
}

TEST_F(Cat, TouchingThePlayerScratchesSlowsThemAndCallsTheDollOnceToTheCat) {
  Load(D::Extremo);
  // The doll must come for the screech, not for a player it happens to see.
  doll_->vision->_ignorarJugador = true;
  Run(2.0f);
  GT_Gato* g = GatoLlamado("Gato1");
  const float caminar = Controller().walkSpeed, agachado = Controller().crouchSpeed;
  engine::CanvasGroup* sangre = g->sangre.Get();
  ASSERT_NE(sangre, nullptr);
  EXPECT_FALSE(sangre->gameObject()->activeInHierarchy());

  StepInto(*g);
  EXPECT_TRUE(g->_atacando);
  EXPECT_TRUE(ES_Logros_Activador::logrosActivador->gatoAtaco);
  EXPECT_FLOAT_EQ(Controller().walkSpeed, caminar / 2);
  EXPECT_FLOAT_EQ(Controller().crouchSpeed, agachado / 2);
  // Half-way through its fifth of a second turn the screech carries: the doll runs to the cat.
  EXPECT_EQ(g->_ruidos, 0);
  ASSERT_TRUE(test::RunUntil(engine(), 0.3f, [&] { return g->_ruidos > 0; }));
  const Vec3 gato = g->transform().position();
  EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  EXPECT_LT(glm::distance(Vec3(doll_->ObjetivoNoConstante->x, 0, doll_->ObjetivoNoConstante->z), Vec3(gato.x, 0, gato.z)), 0.6f);
  EXPECT_GT(sangre->alpha, 0.9f);
  EXPECT_TRUE(test::RunUntil(engine(), 0.5f, [&] { return g->animator->currentState() == "Atacar1"; }))
      << g->animator->currentState();

  // The player slips away hidden; the doll comes to the spot, and the cat walks on.
  StepAway();
  jugador_->Escondido = true;
  EXPECT_TRUE(test::RunUntil(engine(), 40.0f, [&] {
    const Vec3 m = doll_->transform().position();
    return glm::distance(Vec3(m.x, 0, m.z), Vec3(gato.x, 0, gato.z)) < 1.6f;
  })) << "the doll stopped at " << At(doll_->transform().position()) << ", the cat screeched at " << At(gato);
  EXPECT_EQ(g->_ruidos, 1);
  EXPECT_FALSE(g->_atacando);
}

TEST_F(Cat, TheSlowDownLastsItsTimeASecondScratchStartsItAgainAndTheSpeedsComeBackOnce) {
  Load(D::Extremo);
  Run(2.0f);
  GT_Gato* g = GatoLlamado("Gato1");
  const float caminar = Controller().walkSpeed;
  StepInto(*g);
  StepAway();
  // 7 s shown, faded in over 0.1 s and out over 0.5 s.
  Run(7.4f);
  EXPECT_TRUE(g->BajandoVelocidad());
  EXPECT_FLOAT_EQ(Controller().walkSpeed, caminar / 2);
  EXPECT_FLOAT_EQ(Controller().headBobHeight, 0.2f);  // the wounded player's limp
  EXPECT_FLOAT_EQ(Controller().headBobFrequency, 0.9f);
  EXPECT_FLOAT_EQ(Controller().headBobSwayAngle, 0.8f);
  ASSERT_TRUE(test::RunUntil(engine(), 0.4f, [&] { return !g->BajandoVelocidad(); }));
  EXPECT_FLOAT_EQ(Controller().walkSpeed, caminar);
  EXPECT_FLOAT_EQ(Controller().headBobHeight, Controller().startHeadBobHeight());
  EXPECT_FLOAT_EQ(Controller().headBobFrequency, Controller().startHeadBobFrequency());
  EXPECT_FLOAT_EQ(Controller().headBobSwayAngle, Controller().startHeadBobSwayAngle());
  EXPECT_FALSE(g->sangre->gameObject()->activeInHierarchy());

  // Under the super-speed power: a second scratch 3 s into the first slow-down starts it again,
  // and the end of the first one restores nothing.
  jugador_->SuperVelocidad_Activado = true;
  Run(1.5f);
  StepInto(*g);
  StepAway();
  Run(3.0f);
  ASSERT_TRUE(test::RunUntil(engine(), 3.0f, [&] { return !g->_atacando; }));
  StepInto(*g);
  StepAway();
  Run(6.0f);
  EXPECT_TRUE(g->BajandoVelocidad());
  EXPECT_FLOAT_EQ(Controller().walkSpeed, caminar / 2);
  ASSERT_TRUE(test::RunUntil(engine(), 2.0f, [&] { return !g->BajandoVelocidad(); }));
  EXPECT_FLOAT_EQ(Controller().walkSpeed, jugador_->superVelocidad_velocidadCaminar);
  EXPECT_FLOAT_EQ(Controller().crouchSpeed, jugador_->superVelocidad_velocidadAgachado);
}

TEST_F(Cat, AHiddenPlayerIsNeitherAttackedNorGivenAway) {
  Load(D::Extremo, {}, true);
  Run(2.0f);
  GT_Gato* g = GatoLlamado("Gato1");
  const float caminar = Controller().walkSpeed;
  StepInto(*g);
  Run(1.0f);
  EXPECT_FALSE(g->_atacando);
  EXPECT_EQ(g->_ruidos, 0);
  EXPECT_FLOAT_EQ(Controller().walkSpeed, caminar);
  EXPECT_FALSE(ES_Logros_Activador::logrosActivador->gatoAtaco);
  EXPECT_NE(doll_->estadoActual, Estados::Persecucion);
}

TEST_F(Cat, AShotCatDiesOnceAndTheDollHearsIt) {
  Load(D::Extremo);
  Run(2.0f);
  GT_Gato* g = GatoLlamado("Gato2");
  jugador_->Escondido = true;
  Line("call Criaturas/Gatos/Gato2:GT_Gato Morir");
  Line("call Criaturas/Gatos/Gato2:GT_Gato Morir");
  EXPECT_TRUE(g->_muerto);
  EXPECT_EQ(g->_ruidos, 1);
  EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  const Vec3 aqui = g->transform().position();
  EXPECT_LT(std::abs(doll_->ObjetivoNoConstante->x - aqui.x) + std::abs(doll_->ObjetivoNoConstante->z - aqui.z), 0.8f);
  EXPECT_FALSE(g->agente->enabled());
  Run(1.5f);
  EXPECT_EQ(g->animator->currentState(), "Morir");
  // It lies where it fell, purrs no more (the purr comes every 25 to 35 s), attacks nobody and
  // answers no bed.
  Line("teleport " + At(aqui + g->transform().forward() * 0.35f));
  jugador_->Escondido = false;
  Run(40.0f);
  EXPECT_LT(glm::distance(g->transform().position(), aqui), 0.01f);
  EXPECT_FALSE(g->audioSource->isPlaying());
  EXPECT_FALSE(g->_atacando);
  EXPECT_EQ(g->_ruidos, 1);
}

TEST_F(Cat, ALivingCatPurrsOrMeowsEveryHalfMinuteOrSo) {
  Load(D::Extremo, {}, true);
  GT_Gato* g = GatoLlamado("Gato1");
  int sonidos = 0;
  bool antes = false;
  for (int i = 0; i < 75 * 60; ++i) {
    engine().Step(1.0f / 60);
    const bool ahora = g->audioSource->isPlaying();
    if (ahora && !antes) {
      ++sonidos;
      const std::string clip = g->audioSource->clip ? g->audioSource->clip->assetName() : "";
      EXPECT_TRUE(clip == "generated/ronroneo" || clip == "generated/maullido") << clip;
    }
    antes = ahora;
    if (i == 24 * 60) {
      EXPECT_EQ(sonidos, 0) << "a sound before 25 s";
    }
  }
  EXPECT_GE(sonidos, 2);
  EXPECT_LE(sonidos, 3);
}

class CatDoor : public CreaturesHouse {
 protected:
  /// The dining-room door, shut before the night starts, and the cat put on the hall side of it
  /// heading through.
  void Start(std::function<void(IT_Puerta&)> door = {}) {
    Load(D::Extremo, [&] {
      puerta_ = engine::GameObject::Find("Puertas/PlantaBaja/MarcoPuertaComedor/PuertaComedor")->GetComponent<IT_Puerta>();
      ASSERT_NE(puerta_, nullptr);
      puerta_->abiertaPorDefecto = false;
      if (door) door(*puerta_);
    }, true);
    gato_ = GatoLlamado("Gato1");
    gato_->agente->Warp({18.4f, 0, 7.0f});
    gato_->puntosDeRecorrido[gato_->_posicionActual]->transform().SetPosition({15.0f, 0, 7.0f});
    gato_->ActualizarDestino({15.0f, 0, 7.0f});
  }
  IT_Puerta* puerta_ = nullptr;
  GT_Gato* gato_ = nullptr;
};

TEST_F(CatDoor, ACatBumpingAClosedDoorScratchesItOpenAndWalksThrough) {
  Start();
  ASSERT_FALSE(puerta_->_abierta);
  ASSERT_TRUE(test::RunUntil(engine(), 6.0f, [&] { return gato_->_abriendoPuerta; }));
  EXPECT_FALSE(puerta_->_abierta);
  EXPECT_TRUE(gato_->agente->isStopped());
  // 0.7 s of scratching, the sound, and the door opens a tenth later.
  Run(0.6f);
  EXPECT_FALSE(puerta_->_abierta);
  ASSERT_TRUE(test::RunUntil(engine(), 0.4f, [&] { return puerta_->_abierta; }));
  ASSERT_TRUE(test::RunUntil(engine(), 1.2f, [&] { return !gato_->_abriendoPuerta; }));
  EXPECT_FALSE(gato_->agente->isStopped());
  EXPECT_TRUE(test::RunUntil(engine(), 8.0f, [&] { return gato_->transform().position().x < 16.0f; }))
      << "the cat stopped at " << At(gato_->transform().position());
}

TEST_F(CatDoor, ALockedDoorStaysShutAndAnOpenOneIsLeftAlone) {
  for (bool cerrada : {true, false}) {
    SCOPED_TRACE(cerrada ? "locked" : "open");
    Start([&](IT_Puerta& p) {
      if (cerrada) {
        p.cerradaConLlave = true;
      } else {
        p.abiertaPorDefecto = true;
      }
    });
    Run(6.0f);
    EXPECT_FALSE(gato_->_abriendoPuerta);
    EXPECT_EQ(puerta_->_abierta, !cerrada);
  }
}

TEST_F(CatDoor, ACatShotWhileScratchingLeavesTheDoorWorking) {
  Start();
  ASSERT_TRUE(test::RunUntil(engine(), 6.0f, [&] { return gato_->_abriendoPuerta; }));
  Run(0.3f);
  gato_->Morir();
  Run(2.0f);
  EXPECT_FALSE(gato_->_abriendoPuerta);
  EXPECT_FALSE(puerta_->_abierta);
  EXPECT_EQ(gato_->animator->currentState(), "Morir");
  puerta_->Interaccionar(IT_Interactivo::Acciones::Recoger, false);
  EXPECT_TRUE(puerta_->_abierta);
}

TEST_F(Cat, ACatBedSendsItsCatRunningToWhereThePlayerStood) {
  Load(D::Extremo, {}, true);
  Run(1.0f);
  GT_Gato* g = GatoLlamado("Gato1");
  engine::GameObject* cama = engine::GameObject::Find("Criaturas/Camas/CamaGato1");
  ASSERT_NE(cama, nullptr);
  EXPECT_FLOAT_EQ(g->agente->speed, GT_Gato::velocidadCaminar);
  const Vec3 p = cama->transform().position() + Vec3(0.3f, 0, 0.0f);
  Line("teleport " + At(p));
  Line("frames 2");
  EXPECT_FLOAT_EQ(g->agente->speed, GT_Gato::velocidadCorrer);
  const Vec3 d = g->DestinoActual();
  EXPECT_LT(glm::distance(Vec3(d.x, 0, d.z), Vec3(p.x, 0, p.z)), 0.5f);
  // There it slows to its walk and goes on with its round.
  Line("teleport -1.5 0 20");
  ASSERT_TRUE(test::RunUntil(engine(), 30.0f, [&] { return g->agente->speed == GT_Gato::velocidadCaminar; }));
  EXPECT_LT(glm::distance(g->transform().position(), Vec3(p.x, g->transform().position().y, p.z)), 0.6f);
}

TEST_F(CreaturesHouse, AnUnreachableRoutePointIsSkippedWithALineNamingIt) {
  test::LogCapture log;
  Load(D::Extremo, [] {
    GT_Gato* g = engine::GameObject::Find("Criaturas/Gatos/Gato1")->GetComponent<GT_Gato>();
    // The second point of the round up in the air over the garden, off every floor.
    g->puntosDeRecorrido[1]->transform().SetPosition({60.0f, 9.0f, 60.0f});
  }, true);
  GT_Gato* g = GatoLlamado("Gato1");
  ASSERT_TRUE(test::RunUntil(engine(), 40.0f, [&] { return g->_posicionActual == 2; }));
  EXPECT_TRUE(log.HasError("Gato1", "RecorridoGato1/Punto2", "cannot be reached"));
  EXPECT_TRUE(test::RunUntil(engine(), 60.0f, [&] { return g->_posicionActual == 3; }));
}

}  // namespace
