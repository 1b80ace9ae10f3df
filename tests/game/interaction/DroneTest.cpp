// The drone of the real house, flown with its own buttons: to the key under the bed and back,
// the landing and the key taken by hand; its turning and coasting; walls and the house's bounds;
// the zones that keep it upright; the doll's voice when it comes near; and a catch mid-flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ItemsHouse.h"
#include "game/enemy/EN_Sensor.h"
#include "game/enemy/EN_Voces.h"
#include "game/interaction/DR_Dron.h"
#include "game/interaction/DR_Iman.h"
#include "game/interaction/DR_CongelarFotograma.h"
#include "game/player/JG_AnimacionMorir.h"
#include "platform/core/ProjectSettings.h"
#include "platform/render/Camera.h"
#include "support/RunUntil.h"

namespace {

class Drone : public ItemsHouse {
 protected:
  /// Extremo plays puzzle 5; the player stands before the drone in room 1, facing it.
  void Start() {
    Load(5, D::Extremo);
    dron_ = Get<DR_Dron>("**/puzle5/Dron");
    ASSERT_NE(dron_, nullptr);
    iman_ = dron_->iman.Get();
    ASSERT_NE(iman_, nullptr);
    Line("teleport 21.5 3.2 10.3 0");
    Line("look-at **/puzle5/Dron");
    Line("frames 2");
  }
  void Fly() {
    Line("action Manejar");
    Line("frames 2");
    ASSERT_TRUE(dron_->Usando);
  }
  engine::Vec3 Where() const { return dron_->transform().position(); }
  /// Holds the throttle and steers with the turn buttons, frame by frame, until the drone is
  /// within `cerca` metres of `destino` (across the floor) or `segundos` pass.
  bool FlyTo(engine::Vec3 destino, float segundos, float cerca = 0.2f) {
    Line("action Acelerar down");
    int giro = 0;
    bool llego = false;
    for (int i = 0; i < static_cast<int>(segundos * 60); ++i) {
      engine::Vec3 d = destino - Where(), f = dron_->transform().forward();
      d.y = f.y = 0;
      if (glm::length(d) < cerca) {
        llego = true;
        break;
      }
      d = glm::normalize(d);
      f = glm::normalize(f);
      const float lado = f.z * d.x - f.x * d.z;
      const int quiero = glm::dot(f, d) > 0.995f ? 0 : (lado > 0 ? 1 : -1);
      if (quiero != giro) {
        if (giro) Line(std::string("action ") + (giro > 0 ? "MoverDerecha" : "MoverIzquierda") + " up");
        if (quiero) Line(std::string("action ") + (quiero > 0 ? "MoverDerecha" : "MoverIzquierda") + " down");
        giro = quiero;
      }
      Run(1.0f / 60);
    }
    if (giro) Line(std::string("action ") + (giro > 0 ? "MoverDerecha" : "MoverIzquierda") + " up");
    Line("action Acelerar up");
    return llego;
  }
  DR_Dron* dron_ = nullptr;
  DR_Iman* iman_ = nullptr;
};

}  // namespace

// Flown under the bed, the magnet takes the key; flown back and landed, the drone lies on the
// floor where it stopped, and the hand button on it takes the key, not the drone.
TEST_F(Drone, FliesToTheKeyUnderTheBedAndBackAndTheHandTakesTheKeyAfterLanding) {
  Start();
  JG_Jugador* j = doll_->jugador.Get();
  engine::GameObject* llave = iman_->llave.Get();
  ASSERT_NE(llave, nullptr);
  Fly();
  // The player's view is off, the drone's on with its interference, the buttons are the drone's.
  EXPECT_FALSE(j->camaraJugador->enabled());
  EXPECT_FALSE(j->fp_Controller->enabled());
  EXPECT_TRUE(dron_->camara->activeSelf());
  EXPECT_TRUE(dron_->canvasInterferencia->activeSelf());
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnUso.Get(), dron_);
  EXPECT_EQ(dron_->gameObject()->layer(), 0);
  for (const char* b : {"Acelerar", "Frenar", "Izquierda", "Derecha", "Salir"})
    Line(std::string("expect-object **/InterfazJuego/") + b + " active");
  Line("expect-object **/InterfazJuego/Mano inactive");

  const engine::Vec3 jugadorAntes = j->transform().position();
  ASSERT_TRUE(FlyTo(llave->transform().position(), 20.0f, 0.3f)) << "the drone stopped at " << Where().x << " "
                                                                 << Where().z;
  Run(0.2f);
  EXPECT_TRUE(iman_->llaveEnIman);
  EXPECT_EQ(llave->transform().parent(), &iman_->transform());
  // Under the bed it skims the floor, below the bed's frame.
  EXPECT_LT(Where().y, 3.2f + 0.2f);
  ASSERT_TRUE(FlyTo({21.5f, 3.2f, 11.2f}, 20.0f, 0.3f));
  Run(1.5f);  // coasting to a stop
  EXPECT_EQ(llave->transform().parent(), &iman_->transform());
  Line("action Salir");
  Run(1.0f);
  EXPECT_FALSE(dron_->Usando);
  EXPECT_TRUE(j->camaraJugador->enabled());
  EXPECT_TRUE(j->fp_Controller->enabled());
  EXPECT_FALSE(dron_->camara->activeSelf());
  EXPECT_FALSE(dron_->canvasInterferencia->activeSelf());
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnUso.Get(), nullptr);
  EXPECT_EQ(dron_->gameObject()->layer(), engine::ProjectSettings::NameToLayer("Interactivo"));
  // The player never moved; the drone came down to the floor.
  EXPECT_LT(glm::length(j->transform().position() - jugadorAntes), 0.1f);
  EXPECT_NEAR(Where().y, 3.2f, 0.05f);

  Line("look-at **/puzle5/Dron");
  Line("frames 2");
  Line("expect-looking **/puzle5/Dron");
  Line("action Recoger");
  Line("frames 2");
  Line("expect-held **/LlaveEstuche");
  EXPECT_FALSE(iman_->llaveEnIman);
  EXPECT_EQ(iman_->llave.Get(), nullptr);
  EXPECT_FALSE(dron_->_recodigo);
  // The spent magnet draws nothing again, even with the key dropped beside it.
  Line("action Soltar");
  Run(1.0f);
  llave->transform().SetPosition(Where() + engine::Vec3{0.1f, 0, 0});
  Run(0.2f);
  EXPECT_NE(llave->transform().parent(), &iman_->transform());
}

// Turning needs speed: the turn held without throttle leaves the heading alone; with throttle it
// turns; released, the throttle lets the drone coast down to rest, and the turn fades with it.
// A turn held on leaving the drone is kept for the next flight.
TEST_F(Drone, TurnsOnlyWhileMovingAndCoastsToRestWhenTheThrottleIsReleased) {
  Start();
  Fly();
  const float rumbo = dron_->transform().eulerAngles().y;
  Line("action MoverDerecha down");
  Run(1.0f);
  EXPECT_NEAR(dron_->transform().eulerAngles().y, rumbo, 0.5f);
  EXPECT_NEAR(dron_->_Velocidad, 0.0f, 1e-4f);
  Line("action Acelerar down");
  Run(1.0f);
  EXPECT_GT(dron_->_Velocidad, 0.5f);
  const float girado = dron_->transform().eulerAngles().y;
  EXPECT_GT(std::abs(girado - rumbo), 10.0f);
  Line("action Acelerar up");
  Run(0.5f);
  const float mitad = dron_->_Velocidad;
  EXPECT_LT(mitad, 1.0f);
  EXPECT_GT(mitad, 0.0f);
  Run(5.0f);
  EXPECT_LT(dron_->_Velocidad, 0.01f);
  const float quieto = dron_->transform().eulerAngles().y;
  Run(0.5f);
  EXPECT_NEAR(dron_->transform().eulerAngles().y, quieto, 0.5f);
  // Leaving with the turn and the throttle held: the hidden buttons let go of them, so the next
  // flight does not turn by itself once the drone moves; the motor fades on until it is silent.
  Line("action Acelerar down");
  Run(1.0f);
  Line("action Salir");
  EXPECT_EQ(dron_->inputX, 0);
  EXPECT_EQ(dron_->inputY, 0);
  Line("action MoverDerecha up");
  Line("action Acelerar up");
  EXPECT_GT(dron_->audioSource->volume, 0.1f);
  Run(3.0f);
  EXPECT_LE(dron_->audioSource->volume, 0.011f);
  Run(1.0f);
  const engine::Vec3 d = Where();
  Line("teleport " + std::to_string(d.x) + " 3.2 " + std::to_string(d.z - 1.0f) + " 0");
  Line("look-at **/puzle5/Dron");
  Line("frames 2");
  Fly();
  const float antes = dron_->transform().eulerAngles().y;
  Line("action Acelerar down");
  Run(1.0f);
  EXPECT_NEAR(dron_->transform().eulerAngles().y, antes, 1.0f);
}

// Flown at full throttle into the room's east wall the drone bounces back off it and never gets
// through; a drone flown past the box it may fly in is stopped at its face.
TEST_F(Drone, BouncesOffWallsAndStopsAtTheBoundsOfTheHouse) {
  Start();
  Fly();
  dron_->transform().SetEulerAngles({0, 90, 0});
  Line("action Acelerar down");
  float menor = 1e9f, mayorX = -1e9f;
  for (int i = 0; i < 6 * 60; ++i) {
    Run(1.0f / 60);
    menor = std::min(menor, dron_->_Velocidad);
    mayorX = std::max(mayorX, Where().x);
  }
  Line("action Acelerar up");
  EXPECT_LT(menor, -0.1f) << "it never bounced";
  EXPECT_LT(mayorX, 26.0f - 0.1f);
  EXPECT_GT(Where().x, 24.0f);

  Start();
  dron_->limiteMaximo.z = 12.0f;
  Fly();
  Line("action Acelerar down");
  float mayorZ = -1e9f;
  for (int i = 0; i < 4 * 60; ++i) {
    Run(1.0f / 60);
    mayorZ = std::max(mayorZ, Where().z);
  }
  EXPECT_LE(mayorZ, 12.0f + 0.04f);
  EXPECT_NEAR(Where().z, 12.0f, 0.05f);
}

// Inside the zone by the bed the drone cannot tip about x and z; out of it, its own constraints
// (none) apply again.
TEST_F(Drone, ZonesByTheBedKeepTheDroneUpright) {
  Start();
  Fly();
  engine::GameObject* zona = Find("**/BloquearDronCama");
  ASSERT_NE(zona, nullptr);
  ASSERT_TRUE(FlyTo(zona->transform().position(), 20.0f, 0.4f));
  Run(0.1f);
  EXPECT_TRUE(dron_->_bloquearRotacion);
  EXPECT_TRUE(dron_->rigidbody->freezeRotation[0]);
  EXPECT_FALSE(dron_->rigidbody->freezeRotation[1]);
  EXPECT_TRUE(dron_->rigidbody->freezeRotation[2]);
  ASSERT_TRUE(FlyTo({19.8f, 3.2f, 13.8f}, 20.0f, 0.3f));
  Run(0.1f);
  EXPECT_FALSE(dron_->_bloquearRotacion);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(dron_->rigidbody->freezeRotation[i]) << i;
}

// The doll says its drone line when the flown drone comes within its distance, once.
TEST_F(Drone, TheDollSpeaksWhenTheFlownDroneComesNear) {
  Start();
  EN_Sensor* sensor = doll_->GetComponent<EN_Sensor>();
  ASSERT_NE(sensor, nullptr);
  ASSERT_EQ(sensor->dron.Get(), dron_->gameObject());
  Fly();
  doll_->agente->Warp({20.5f, 3.2f, 14.5f});
  doll_->voces->ultimoClip.clear();
  Run(0.5f);
  EXPECT_FALSE(sensor->_entroEnZona);
  ASSERT_TRUE(FlyTo({20.5f, 3.2f, 13.2f}, 20.0f, 0.5f));
  Run(0.1f);
  EXPECT_TRUE(sensor->_entroEnZona);
  EXPECT_NE(doll_->voces->ultimoClip.find("verdron"), std::string::npos) << doll_->voces->ultimoClip;
}

// Caught mid-flight: the flight ends before the death plays, the player's view is back, and the
// drone stays where it was, on the floor; the drone's camera, switched off mid-freeze, keeps its
// own settings for the next flight. Trying to fly with something in the hand does nothing.
TEST_F(Drone, ACatchEndsTheFlightFirstAndLeavesTheDroneWhereItWas) {
  Start();
  Fly();
  Line("action Acelerar down");
  Run(1.5f);
  Line("action Acelerar up");
  Run(2.0f);
  const engine::Vec3 antes = Where();
  auto* congelar = dron_->camara->GetComponent<DR_CongelarFotograma>();
  engine::Camera* cam = dron_->camara->GetComponent<engine::Camera>();
  ASSERT_NE(congelar, nullptr);
  ASSERT_TRUE(test::RunUntil(engine(), 5.0f, [&] { return congelar->_congelado; }));
  EXPECT_EQ(cam->cullingMask, 0);
  JG_Jugador* j = doll_->jugador.Get();
  j->Es_Atacado();
  EXPECT_FALSE(dron_->Usando);
  EXPECT_TRUE(j->jugadorAnimacionMorir->_reproduciendo);
  EXPECT_FALSE(dron_->camara->activeSelf());
  EXPECT_FALSE(dron_->canvasInterferencia->activeSelf());
  EXPECT_EQ(cam->cullingMask, congelar->cullingMask);
  EXPECT_NE(cam->clearFlags, engine::CameraClear::Nothing);
  Run(2.0f);
  EXPECT_LT(glm::length(Where() - antes), 0.2f);
  EXPECT_NEAR(Where().y, 3.2f, 0.05f);

  Start();
  IT_Cartera::cartera->Asignar_ElementoEnCartera(Get<IT_Interactivo>("**/puzle5/CajaArma/Escopeta"));
  Line("expect-object **/InterfazJuego/Volante active");
  dron_->Interaccionar(IT_Interactivo::Acciones::Manejar, false);
  EXPECT_FALSE(dron_->Usando);
  EXPECT_TRUE(doll_->jugador->camaraJugador->enabled());
}
