// The player in the game scene itself: what the house offers the gaze, a drawer opened with the
// hand button, the doll losing the player through a duct, the key objects' outlines, the arm and a
// power won in the chest.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/core/ES_Datos_Controlador.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/IT_Remarcar.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Boton.h"
#include "game/player/UI_Conducto.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/core/Settings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "support/ScratchPaths.h"

class GameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-player-house");
    std::filesystem::remove_all(dir_);
    engine::DataDirectory::SetPath(dir_);
    engine::Settings::Reload();
    engine::Random::Seed(7);
    engine_ = std::make_unique<engine::Engine>();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadScene("EscenaJuego", &error)) << error;
    ES_EstadoJuego::AsegurarEstadoJuego();
    ASSERT_TRUE(ES_EstadoJuego::estadoJuego.Get());
    AntesDeEmpezar();
    runner_ = std::make_unique<engine::ScriptRunner>(
        engine::ScriptRunner::Context{*engine_, [this](float dt) { engine_->Step(dt); }, {}});
    // Past the opening, with the doll kept out of the way unless the test wants it.
    if (!conMuñeco_) Line("set Enemigo/Muñeco:GameObject.active false");
    Run(3.0f);
    jugador_ = engine::GameObject::Find("Jugador")->GetComponent<JG_Jugador>();
    vision_ = engine::GameObject::Find("Jugador/Cabeza")->GetComponent<JG_Vision>();
  }
  void TearDown() override {
    runner_.reset();
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  /// Runs after the scene is read and before its first frame.
  virtual void AntesDeEmpezar() {}
  void Run(float seconds) { engine_->StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Line(const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner_->RunLine(line, &error)) << line << ": " << error;
  }
  engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
  engine::Engine& engine() { return *engine_; }

  bool conMuñeco_ = false;
  JG_Jugador* jugador_ = nullptr;
  JG_Vision* vision_ = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};

TEST_F(GameScene, EveryInteractiveObjectOfTheHouseHasAColliderOnALayerTheGazeSees) {
  // The gaze takes the interactive object on the collider it meets, so each one needs a collider
  // of its own, on one of the gaze's layers.
  int vistos = 0;
  // Out of its sight on purpose: the final door until the puzzles unlock it, and the prizes
  // inside the claw machine until the claw throws them out.
  const int maquina = engine::ProjectSettings::NameToLayer("ObjetoDeMaquina");
  for (IT_Interactivo* i : engine().scenes().FindObjectsOfType<IT_Interactivo>(true)) {
    engine::GameObject* o = i->gameObject();
    const bool oculto = i->Type().Name() == "PZ_Puerta_Final" || o->layer() == maquina;
    EXPECT_TRUE(oculto || vision_->layerMask >> o->layer() & 1) << o->Path() << " is on layer " << o->layer();
    EXPECT_NE(o->GetComponent<engine::Collider>(), nullptr) << o->Path() << " has no collider";
    ++vistos;
  }
  EXPECT_GT(vistos, 30) << "the house's doors, drawers, pickups and remarks";
}

// At Fantasma the player counts as an obstacle for the doll and is carved out of the floor round
// its feet; a scripted walk still finds its way from there, up the stairs to the mirrors' cross,
// and the player is still an obstacle when it arrives.
TEST_F(GameScene, AWalkFindsItsWayFromThePlayersOwnObstacle) {
  // The doll makes the player an obstacle when it starts at Fantasma; it is kept away here.
  jugador_->Obstaculo(true);
  engine::NavMeshObstacle* obstaculo = jugador_->navMeshObstacle.Get();
  ASSERT_NE(obstaculo, nullptr);
  ASSERT_TRUE(obstaculo->isActiveAndEnabled());
  Run(0.1f);
  Line("walk-to **/Cruz1");
  EXPECT_GT(jugador_->transform().position().y, 3.0f);
  EXPECT_TRUE(obstaculo->isActiveAndEnabled());
}

TEST_F(GameScene, TheHandButtonOpensADrawerOfTheHouseOnItsPressAlone) {
  Line("teleport **/ComodaSala");
  Line("look-at **/CajonSala2");
  Run(2.0f / 60);
  engine::GameObject* objeto = Find("Muebles/SalaPrincipal/ComodaSala/CajonSala2");
  ASSERT_NE(objeto, nullptr);
  IT_Cajon* cajon = objeto->GetComponent<IT_Cajon>();
  Line("expect-looking **/CajonSala2");
  EXPECT_FALSE(cajon->Nombre.empty());
  EXPECT_EQ(vision_->TextoNombre->text, cajon->Nombre);
  EXPECT_TRUE(Find("InterfazJuego/Mano")->GetComponent<UI_Boton>()->Encendido());
  Line("action Recoger");  // a press and a release
  Run(1.0f);
  EXPECT_TRUE(cajon->_abierto) << "the release shut it again, or the press never came";
}

TEST_F(GameScene, TheDuctHoldMakesTheDollLoseThePlayerUntilTheMoveHasEnded) {
  EN_Enemigo* doll = engine().scenes().FindObjectOfType<EN_Enemigo>(true);
  ASSERT_NE(doll, nullptr);
  EN_Vision* vistaDoll = doll->vision.Get();
  ASSERT_NE(vistaDoll, nullptr);
  EXPECT_EQ(jugador_->enemigo.Get(), doll);
  // The golden button stands in for a duct opening.
  const std::string antes = UI_Conducto::claseTeletransporte;
  UI_Conducto::claseTeletransporte = "IT_SoloObservar";
  Line("look-at **/BotonDeOro");
  Run(2.0f / 60);
  Line("action Conducto down");
  Run(1.35f);
  EXPECT_TRUE(vistaDoll->_perderDeVista);
  Line("action Conducto up");
  UI_Conducto::claseTeletransporte = antes;
  engine::GameObject* salida = engine::GameObject::Create("Salida");
  salida->transform().SetPosition({15.0f, 0.0f, 12.0f});
  engine::GameObject* boton = Find("Casa/Objetos/BotonDeOro");
  ASSERT_NE(boton, nullptr);
  jugador_->Recolocar_Conducto(&boton->transform(), &salida->transform());
  Run(2.9f);
  EXPECT_TRUE(vistaDoll->_perderDeVista);
  EXPECT_TRUE(jugador_->Escondido);
  Run(0.2f);
  EXPECT_FALSE(vistaDoll->_perderDeVista);
  EXPECT_FALSE(jugador_->Escondido);
}

TEST_F(GameScene, TheOutlinePowerOutlinesTheKeysAndTheirShellsHideWhileAKeyIsHeld) {
  ASSERT_FALSE(jugador_->objetosParaDestacar.empty());
  IT_Recogible* llave = Find("puzle6/LlaveCobertizo")->GetComponent<IT_Recogible>();
  ASSERT_NE(llave, nullptr);
  IT_Remarcar* concha = nullptr;
  for (auto& ref : jugador_->objetosParaDestacar)
    if (ref.Get() && ref->modeloDistinto.Get() && ref->modeloDistinto->transform().parent() == &llave->transform())
      concha = ref.Get();
  ASSERT_NE(concha, nullptr) << "the shed key has no shell";
  EXPECT_FALSE(concha->gameObject()->activeInHierarchy());
  jugador_->Activar_Poder(JG_Jugador::poderOutline);
  Run(2.0f / 60);
  for (auto& ref : jugador_->objetosParaDestacar) {
    ASSERT_TRUE(ref.Get());
    EXPECT_TRUE(ref->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ref->meshRenderer->enabled());
  }
  EXPECT_TRUE(jugador_->camaraOutline->enabled());
  // Only the outline camera draws the shells.
  EXPECT_FALSE(jugador_->camaraJugador->DrawsLayer(concha->gameObject()->layer()));
  EXPECT_TRUE(jugador_->camaraOutline->DrawsLayer(concha->gameObject()->layer()));
  const engine::Vec3 modelo = concha->modeloDistinto->transform().position();
  EXPECT_LT(glm::distance(concha->transform().position(), modelo), 1e-3f);

  llave->Recoger("");
  Run(2.0f / 60);
  EXPECT_FALSE(concha->meshRenderer->enabled()) << "drawn over the hand";
  llave->Soltar(IT_Recogible::Caida::DejarCaer);
  Run(1.0f);
  EXPECT_TRUE(concha->meshRenderer->enabled());
  EXPECT_LT(glm::distance(concha->transform().position(), concha->modeloDistinto->transform().position()), 1e-3f)
      << "lost the key where it fell";
  EXPECT_GT(glm::distance(concha->transform().position(), modelo), 0.1f);

  Run(120.0f + 8 * 0.3f + 0.1f);
  EXPECT_FALSE(jugador_->camaraOutline->enabled());
  EXPECT_FALSE(concha->meshRenderer->enabled());
}

TEST_F(GameScene, TheArmHasAGripForEveryKindOfPickupAndItsMotionsComeBackToRest) {
  JG_Brazo* brazo = Find("Brazo")->GetComponent<JG_Brazo>();
  ASSERT_TRUE(brazo->animator.Get() && brazo->animatorBrazoMovimiento.Get());
  ASSERT_FALSE(brazo->brazoElementosRepetidos.empty());
  IT_Recogible* llave = Find("puzle6/LlaveCobertizo")->GetComponent<IT_Recogible>();
  llave->Recoger("");
  Run(0.1f);
  EXPECT_EQ(brazo->animator->currentState(), "Sostener_Llave_Cobertizo");
  for (const JG_Brazo_Contenedor_Repetidos& e : brazo->brazoElementosRepetidos)
    EXPECT_TRUE(brazo->animator->HasState(e.nombrePosicionAnimacion)) << e.nombrePosicionAnimacion;
  // Every pickup of the house, the puzzles' own too, is held in sight: a kind without a grip
  // would hide the arm and the item the moment it is taken.
  for (IT_Recogible* item : engine().scenes().FindObjectsOfType<IT_Recogible>(true)) {
    brazo->Activar(item, JG_Brazo::Lado::Derecho, "");
    EXPECT_TRUE(brazo->brazoAnimado->activeSelf()) << item->gameObject()->Path() << " is taken out of sight";
  }
  llave->Recoger("");
  Run(0.1f);
  engine::Transform& movimiento = brazo->animatorBrazoMovimiento->transform();
  for (const char* motion : {"Cruz", "Disparar"}) {
    brazo->ReproducirAnimacion(motion);
    Run(0.3f);
    EXPECT_GT(glm::length(movimiento.localPosition()), 0.02f) << motion << " did not move the arm";
    Run(1.3f);
    EXPECT_EQ(brazo->animatorBrazoMovimiento->currentState(), "Reposo") << motion;
    EXPECT_LT(glm::length(movimiento.localPosition()), 1e-3f) << motion << " left the arm out";
  }
}

/// A game that starts with the speed power won in the chest.
class GameSceneWithTheSpeedPower : public GameScene {
 protected:
  void AntesDeEmpezar() override {
    ES_EstadoJuego::estadoJuego->DatosControlador().Activar_Extra_Unicamente(JG_Jugador::poderVelocidad,
                                                                          ES_Datos_Controlador::TipoOtro::Poder);
  }
};

TEST_F(GameSceneWithTheSpeedPower, TheOpeningUsesThePowerUpAndSpeedsThePlayerUpForTwoMinutes) {
  engine::FirstPersonController* c = Find("Jugador")->GetComponent<engine::FirstPersonController>();
  EXPECT_TRUE(jugador_->SuperVelocidad_Activado);
  EXPECT_FLOAT_EQ(c->walkSpeed, jugador_->superVelocidad_velocidadCaminar);
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->DatosControlador().extrasActivados.poder_Activado, 0)
      << "the power is still there for the next game";
  Run(117.0f);  // 3 s of the opening ran already
  EXPECT_TRUE(jugador_->SuperVelocidad_Activado);
  Run(0.1f);
  EXPECT_FALSE(jugador_->SuperVelocidad_Activado);
  EXPECT_FLOAT_EQ(c->walkSpeed, c->startWalkSpeed());
}

/// A game at Normal with the doll about, standing still where it starts.
class GameSceneWithTheDoll : public GameScene {
 protected:
  GameSceneWithTheDoll() { conMuñeco_ = true; }
  void AntesDeEmpezar() override { ES_EstadoJuego::estadoJuego->AsignarDificultad(ES_EstadoJuego::Dificultad::Normal); }
};

TEST_F(GameSceneWithTheDoll, ACrouchingPlayerInTheOpenIsSeenLikeAStandingOne) {
  EN_Enemigo* doll = engine().scenes().FindObjectOfType<EN_Enemigo>();
  ASSERT_NE(doll, nullptr);
  const engine::Vec3 d = doll->transform().position();
  const engine::Vec3 ante = d + doll->transform().forward() * 7.0f;
  for (bool agachado : {false, true}) {
    SCOPED_TRACE(agachado ? "crouching" : "standing");
    Line("teleport " + std::to_string(ante.x) + " " + std::to_string(d.y) + " " + std::to_string(ante.z));
    Line(agachado ? "crouch on" : "crouch off");
    Run(0.5f);
    EXPECT_TRUE(doll->vision->JugadorEnVista);
  }
}
