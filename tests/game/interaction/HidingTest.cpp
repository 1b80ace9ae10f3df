// The hiding places of the real house: getting in and out, looking round within the limits, the
// doll that saw the player go in searching without a catch, and entering and leaving in one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../enemy/DollHouse.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/EC_Camara.h"
#include "game/interaction/EC_Collider.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/player/JG_Brazo.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/RunUntil.h"

namespace {

class Hiding : public DollHouse {
 protected:
  // The kitchen's wardrobe faces west; the player stands before its doors, facing it.
  void Start(D d = D::Normal, bool visible = false) {
    Load(d, visible);
    jugador_ = doll_->jugador.Get();
    engine::GameObject* o = engine::GameObject::Find("Escondites/Escondite5");
    ASSERT_NE(o, nullptr);
    lugar_ = o->GetComponent<EC_Collider>();
    ASSERT_NE(lugar_, nullptr);
    camara_ = lugar_->camara->GetComponent<EC_Camara>();
    ASSERT_NE(camara_, nullptr);
    Run(3.0f);  // the opening
    Line("teleport 24.4 0 10.6 90");
    Line("frames 2");
  }
  /// Exactly one of the two views is in use, and the player's state agrees with it.
  void ExpectInside(bool dentro) {
    EXPECT_EQ(lugar_->_dentro, dentro);
    EXPECT_EQ(lugar_->camara->activeSelf(), dentro);
    EXPECT_EQ(camara_->camara->enabled() && lugar_->camara->activeInHierarchy(), dentro);
    EXPECT_EQ(jugador_->camaraJugador->enabled(), !dentro);
    EXPECT_EQ(jugador_->Escondido, dentro);
    EXPECT_EQ(jugador_->fp_Controller->enabled(), !dentro);
    EXPECT_EQ(ES_EstadoEscena::estadoEscena->camaraPrincipal.Get(),
              dentro ? camara_->camara.Get() : jugador_->camaraJugador.Get());
    EXPECT_EQ(IT_Cartera::cartera->ElementoEnUso.Get() == lugar_, dentro);
  }
  void Look(float x, float y, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine::Input::firstPerson().look = {x, y};
      Run(1.0f / 60);
    }
  }

  JG_Jugador* jugador_ = nullptr;
  EC_Collider* lugar_ = nullptr;
  EC_Camara* camara_ = nullptr;
};

TEST_F(Hiding, TheEnterButtonHidesThePlayerAndTheExitButtonPutsItBackStandingWhereItWas) {
  Start();
  jugador_->Escondido = false;
  Line("look-at **/Escondite5");
  Run(0.1f);
  Line("expect-looking **/Escondite5");
  const engine::Vec3 antes = jugador_->transform().position();
  Line("action Entrar");
  ExpectInside(true);
  Line("expect-object **/InterfazJuego/Salir active");
  Line("expect-object **/InterfazJuego/Entrar inactive");
  // The stick pushed on entering moves nobody; leaving, the player stands still on the floor.
  engine::Input::firstPerson().move = {0, 1};
  Run(0.5f);
  Line("action Salir");
  ExpectInside(false);
  Run(1.0f);
  const engine::Vec3 despues = jugador_->transform().position();
  EXPECT_LT(glm::length(despues - antes), 0.05f);
  EXPECT_NEAR(despues.y, 0.0f, 0.05f);
  EXPECT_FALSE(jugador_->fp_Controller->crouching());
}

TEST_F(Hiding, TheViewTurnsWithinItsLimitsAndRestartsAtItsOwnAngleOnEachEntry) {
  Start();
  jugador_->Escondido = false;
  lugar_->Entrar();
  EXPECT_FLOAT_EQ(camara_->rotacionX, camara_->_rotacionInicial.y);
  EXPECT_FLOAT_EQ(camara_->rotacionY, -camara_->_rotacionInicial.x);
  Look(30, 30, 2.0f);
  EXPECT_FLOAT_EQ(camara_->rotacionX, camara_->maximoX);
  EXPECT_FLOAT_EQ(camara_->rotacionY, camara_->maximoY);
  const engine::Vec3 e = lugar_->camara->transform().localEulerAngles();
  EXPECT_NEAR(e.y, camara_->maximoX, 1e-3f);
  EXPECT_NEAR(e.x, 360.0f - camara_->maximoY, 1e-3f);
  Look(-30, -30, 3.0f);
  EXPECT_FLOAT_EQ(camara_->rotacionX, camara_->minimoX);
  EXPECT_FLOAT_EQ(camara_->rotacionY, camara_->minimoY);
  lugar_->Salir();
  lugar_->Entrar();
  EXPECT_FLOAT_EQ(camara_->rotacionX, camara_->_rotacionInicial.y);
  // Infinite limits turn freely.
  camara_->minimoX = EC_Camara::sinLimite;
  Look(30, 0, 3.0f);
  EXPECT_GT(camara_->rotacionX, 150.0f);
}

TEST_F(Hiding, EnteringAndLeavingInOneFrameOrBeingCaughtWhileEnteringLeavesOnePlace) {
  Start();
  jugador_->Escondido = false;
  // Enter then exit in the same frame: outside. Exit then enter: inside.
  lugar_->Interaccionar(IT_Interactivo::Acciones::Entrar, false);
  lugar_->Interaccionar(IT_Interactivo::Acciones::Salir, false);
  Run(1.0f / 60);
  ExpectInside(false);
  lugar_->Interaccionar(IT_Interactivo::Acciones::Salir, false);
  lugar_->Interaccionar(IT_Interactivo::Acciones::Entrar, false);
  Run(1.0f / 60);
  ExpectInside(true);
  // A second hiding place looked at from inside cannot be entered on top of this one.
  EC_Collider* otro = engine::GameObject::Find("Escondites/Escondite6")->GetComponent<EC_Collider>();
  otro->Interaccionar(IT_Interactivo::Acciones::Entrar, false);
  EXPECT_FALSE(otro->_dentro);
  lugar_->Salir();
  // Caught in the frame of entering: out of the place, into the death sequence.
  lugar_->Entrar();
  jugador_->Es_Atacado();
  Run(1.0f / 60);
  EXPECT_FALSE(lugar_->_dentro);
  EXPECT_FALSE(lugar_->camara->activeSelf());
  EXPECT_FALSE(jugador_->Escondido);
  EXPECT_TRUE(jugador_->jugadorAnimacionMorir->camaraAnimacion->enabled());
  EXPECT_FALSE(jugador_->camaraJugador->enabled());
  // And no hiding while the death plays.
  lugar_->Interaccionar(IT_Interactivo::Acciones::Entrar, false);
  EXPECT_FALSE(lugar_->_dentro);
}

TEST_F(Hiding, NoHidingDuringAChaseWithAFixedTarget) {
  Start();
  jugador_->Escondido = false;
  doll_->ObjetivoConstante = jugador_->transform().position();
  lugar_->Interaccionar(IT_Interactivo::Acciones::Entrar, false);
  ExpectInside(false);
}

TEST_F(Hiding, TheDollThatSawThePlayerGoInSearchesThereAndCatchesNobodyAtAnyDifficulty) {
  for (D d : {D::Facil, D::Normal, D::Dificil, D::Extremo}) {
    SCOPED_TRACE(static_cast<int>(d));
    Start(d, true);
    // The doll across the kitchen, facing the player at the wardrobe.
    doll_->agente->Warp({21.0f, 0.0f, 10.6f});
    doll_->transform().SetEulerAngles({0, 90, 0});
    ASSERT_TRUE(test::RunUntil(engine(), 2, [&] { return doll_->PersiguiendoAlJugador(); }));
    // It sees the player slip in.
    lugar_->Entrar();
    ASSERT_TRUE(lugar_->_dentro);
    ASSERT_TRUE(test::RunUntil(engine(), 15, [&] { return doll_->estadoActual == Estados::Alerta; }));
    EXPECT_LT(glm::distance(DollAt(), jugador_->transform().position()), 2.5f);
    Run(10.0f);
    EXPECT_EQ(ES_EstadoEscena::estadoEscena->Vidas(), 0);
    EXPECT_FALSE(doll_->_atacando);
    EXPECT_TRUE(lugar_->_dentro);
  }
}

}  // namespace
