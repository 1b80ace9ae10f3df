// The player's timed behaviour: the two powers, the duct move, crouching under a table and the
// duct button's hold.
#include <vector>

#include "PlayerRoom.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/player/UI_Agacharse.h"
#include "game/player/UI_Conducto.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/TypeRegistration.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/render/Camera.h"

namespace {

// Checks the player's timers by running the room to just before and just after an expected change
// and reading the state at both points. Each test loads the room, which plays the opening for
// three seconds unless told otherwise, then starts a behaviour by a direct call on the player or
// by a scripted button. Results are read from the body's controller, the cameras and the buttons.
// The waits within a test add up, so an extra Run shifts the later checks.
JG_Jugador* Jugador() { return engine::GameObject::Find("Jugador")->GetComponent<JG_Jugador>(); }
engine::FirstPersonController* Cuerpo() {
  return engine::GameObject::Find("Jugador")->GetComponent<engine::FirstPersonController>();
}

// Sets the feet on the floor at height 0 and turns the body; the head's pitch stays as it was.
void Colocar(float x, float z, float giro) {
  engine::Transform& t = engine::GameObject::Find("Jugador")->transform();
  t.SetPosition({x, 0, z});
  t.SetLocalEulerAngles({0, giro, 0});
}

}  // namespace

/// Stands in for a duct opening.
class PruebaTeletransporte : public IT_Interactivo {
  VG_COMPONENT(PruebaTeletransporte, IT_Interactivo)
 public:
  static void Reflect(engine::TypeBuilder<PruebaTeletransporte>&) {}
};
VG_REGISTER_COMPONENT(PruebaTeletransporte);

TEST_F(PlayerRoom, TheSpeedPowerLastsTwoMinutesAndRestoresTheStartSpeedsEvenIfChangedMeanwhile) {
  LoadRoom();
  JG_Jugador* j = Jugador();
  engine::FirstPersonController* c = Cuerpo();
  const float caminar = c->startWalkSpeed(), agachado = c->startCrouchSpeed();
  // If the two speeds were equal, the checks below could not tell the power from no power.
  ASSERT_NE(caminar, j->superVelocidad_velocidadCaminar);
  j->Activar_Poder(JG_Jugador::poderVelocidad);
  Run(1.0f / 60);
  EXPECT_TRUE(j->SuperVelocidad_Activado);
  EXPECT_FLOAT_EQ(c->walkSpeed, 3.75f);
  EXPECT_FLOAT_EQ(c->crouchSpeed, 1.8f);
  Run(60.0f);
  // A value the power did not set: the end must write the start speed back, whatever it finds
  // here.
  c->walkSpeed = 9.0f;  // something else changed it meanwhile
  // 1 + 3600 + 3594 frames make 7195, five short of the 7200 in 120 s; the next 9 frames cross the
  // limit.
  Run(59.9f);
  EXPECT_TRUE(j->SuperVelocidad_Activado) << "ended before 120 s";
  Run(0.15f);
  EXPECT_FALSE(j->SuperVelocidad_Activado);
  EXPECT_FLOAT_EQ(c->walkSpeed, caminar);
  EXPECT_FLOAT_EQ(c->crouchSpeed, agachado);
}

TEST_F(PlayerRoom, TheOutlinePowerBlinksEightTimesThreeTenthsApartThenGoesOff) {
  LoadRoom();
  JG_Jugador* j = Jugador();
  engine::Camera* outline = j->camaraOutline.Get();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->enabled());
  j->Activar_Poder(JG_Jugador::poderOutline);
  Run(1.0f / 60);
  EXPECT_TRUE(outline->enabled());
  Run(119.9f);
  EXPECT_TRUE(outline->enabled());
  // Frame by frame from the end of the two minutes: note every change of the outline camera.
  std::vector<int> cambios;
  bool antes = outline->enabled();
  // 240 frames hold the 5 or so left of the two minutes and 8 waits of 18, about 149 in all; the
  // rest would show a tenth change.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    engine().Step(1.0f / 60);
    if (outline->enabled() != antes) cambios.push_back(frame);
    antes = outline->enabled();
  }
  EXPECT_FALSE(outline->enabled());
  // Eight toggles 0.3 s (18 frames) apart, the last of which turns it back on; then off for good.
  ASSERT_EQ(cambios.size(), 9u);
  // Only the gaps are compared, so the exact frame of the first toggle doesn't matter; one frame
  // of slack covers rounding in the timer.
  for (size_t i = 1; i < 8; ++i) EXPECT_NEAR(cambios[i] - cambios[i - 1], 18, 1) << "toggle " << i;
  EXPECT_NEAR(cambios[8] - cambios[7], 18, 1);
}

TEST_F(PlayerRoom, WithNoPowerTheOpeningLeavesTheSpeedsAndOutlineAlone) {
  LoadRoom(5.0f);
  JG_Jugador* j = Jugador();
  EXPECT_FALSE(j->SuperVelocidad_Activado);
  EXPECT_FALSE(j->camaraOutline->enabled());
  EXPECT_FLOAT_EQ(Cuerpo()->walkSpeed, Cuerpo()->startWalkSpeed());
  // The game clock counts the opening too, within about one frame.
  EXPECT_NEAR(j->tiempoDeJuego, 5.0f, 0.02f);
  // The opening handed the view back to the player's camera and showed the walking set.
  EXPECT_TRUE(j->camaraJugador->enabled());
  EXPECT_FALSE(Find("RigJugador/CamaraAnimacion")->GetComponent<engine::Camera>()->enabled());
  EXPECT_TRUE(Find("InterfazJuego/Agacharse")->activeInHierarchy());
}

TEST_F(PlayerRoom, TheOpeningHidesTheButtonsBehindTheAnimationCameraForTwoPointSixSeconds) {
  LoadRoom(1.0f);
  EXPECT_FALSE(Find("InterfazJuego/Mano")->activeInHierarchy());
  EXPECT_TRUE(Find("RigJugador/CamaraAnimacion")->GetComponent<engine::Camera>()->enabled());
  EXPECT_FALSE(Jugador()->camaraJugador->enabled());
  // Brings the total to 2.7 s, a tenth of a second past the handover.
  Run(1.7f);
  EXPECT_TRUE(Find("InterfazJuego/Mano")->activeInHierarchy());
  EXPECT_TRUE(Jugador()->camaraJugador->enabled());
}

TEST_F(PlayerRoom, TheCrouchButtonUnderTheLowTableKeepsThePlayerCrouched) {
  LoadRoom();
  engine::ScriptRunner runner({engine(), [&](float dt) { engine().Step(dt); }, nullptr});
  std::string error;
  ASSERT_TRUE(runner.RunLine("crouch on", &error)) << error;
  Run(0.2f);
  ASSERT_TRUE(Cuerpo()->crouching());
  // The player crouches before being moved here, as a standing body would not fit.
  Colocar(-2.5f, 0.0f, 0);  // under the table top, 1.2 m clear
  Run(0.2f);
  // Makes sure the table really blocks standing before the request to stand is tried.
  ASSERT_FALSE(Cuerpo()->CanStand());
  ASSERT_TRUE(runner.RunLine("crouch off", &error)) << error;
  Run(0.5f);
  EXPECT_TRUE(Cuerpo()->crouching()) << "stood up into the table";
  auto* boton = Find("InterfazJuego/Agacharse")->GetComponent<UI_Agacharse>();
  // The picture follows the body's real posture, not the refused request.
  EXPECT_EQ(boton->imagen->sprite, boton->hombreAgachado);
  Colocar(0.0f, -2.5f, 0);  // in the open again
  Run(0.2f);
  ASSERT_TRUE(runner.RunLine("crouch off", &error)) << error;
  Run(0.2f);
  EXPECT_FALSE(Cuerpo()->crouching());
  EXPECT_EQ(boton->imagen->sprite, boton->hombreParado);
}

TEST_F(PlayerRoom, ASecondDuctMoveDuringTheFirstIsIgnored) {
  LoadRoom();
  JG_Jugador* j = Jugador();
  engine::GameObject* origen = engine::GameObject::Create("Compuerta");
  engine::GameObject* salida = engine::GameObject::Create("Salida");
  engine::GameObject* otra = engine::GameObject::Create("OtraSalida");
  origen->transform().SetPosition({0, 0.5f, -2.0f});
  salida->transform().SetPosition({2.0f, 0, 2.0f});
  // Yaw and pitch are split on arrival: the 90 turns the body and the 20 tilts its first child.
  salida->transform().SetEulerAngles({20, 90, 0});
  otra->transform().SetPosition({-2.0f, 0, 2.0f});
  j->Recolocar_Conducto(&origen->transform(), &salida->transform());
  // Asked in the same frame as the first move. The exits lie at x = 2 and x = -2, so the position
  // below tells which call won.
  j->Recolocar_Conducto(&origen->transform(), &otra->transform());
  EXPECT_TRUE(j->_recolocando);
  EXPECT_TRUE(j->Escondido);
  Run(0.1f);
  EXPECT_NEAR(j->transform().position().x, 2.0f, 0.05f);
  EXPECT_NEAR(j->transform().position().z, 2.0f, 0.05f);
  EXPECT_NEAR(j->transform().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_NEAR(j->transform().GetChild(0)->localEulerAngles().x, 20.0f, 0.5f);
  EXPECT_TRUE(Cuerpo()->enabled()) << "movement given back at once";
  Run(0.35f);
  EXPECT_FALSE(j->_recolocando);
  EXPECT_TRUE(j->Escondido);
  // 0.1 + 0.35 + 2.6 = 3.05 s since the move began: hiding far outlasts the move itself and ends
  // at about three seconds.
  Run(2.6f);
  EXPECT_FALSE(j->Escondido);
}

TEST_F(PlayerRoom, HoldingTheDuctButtonFillsItsCircleOncePerHold) {
  const std::string antes = UI_Conducto::claseTeletransporte;
  // The button looks for the type named here. The name is static and outlives the room, so the
  // last line puts the old one back for later tests.
  UI_Conducto::claseTeletransporte = "PruebaTeletransporte";
  LoadRoom();
  engine::GameObject* caja = Find("CajaVieja");
  caja->GetComponent<IT_Interactivo>()->SetEnabled(false);
  engine::GameObject::Destroy(caja->GetComponent<IT_Interactivo>());
  caja->AddComponent<PruebaTeletransporte>();
  Run(0.1f);
  auto* boton = Find("InterfazJuego/Conducto")->GetComponent<UI_Conducto>();
  int veces = 0;
  boton->completado.Add([&] { ++veces; });
  engine::ScriptRunner runner({engine(), [&](float dt) { engine().Step(dt); }, nullptr});
  std::string error;
  ASSERT_TRUE(runner.RunLine("action Conducto down", &error)) << error;
  Run(1.2f);
  EXPECT_EQ(veces, 0);
  // 0.96 after 1.2 s means the circle fills by 0.8 a second and is full at 1.25 s, within the next
  // 0.1 s.
  EXPECT_NEAR(boton->circulo->fillAmount, 0.96f, 0.02f);
  Run(0.1f);
  EXPECT_EQ(veces, 1);
  Run(2.0f);
  EXPECT_EQ(veces, 1) << "keeping the finger down raised it again";
  ASSERT_TRUE(runner.RunLine("action Conducto up", &error)) << error;
  Run(0.5f);
  // On release it drains at the same rate instead of emptying: 1 - 0.5 × 0.8 = 0.6.
  EXPECT_NEAR(boton->circulo->fillAmount, 0.6f, 0.02f);
  ASSERT_TRUE(runner.RunLine("action Conducto down", &error)) << error;
  // Filling goes on from 0.6, so the missing 0.4 takes 0.5 s and 0.6 s is enough.
  Run(0.6f);
  EXPECT_EQ(veces, 2) << "a new full hold raises it again";
  // Looking away empties the circle at once and darkens the button.
  Colocar(3.2f, -2.5f, 90);
  Run(2.0f / 60);
  EXPECT_EQ(boton->circulo->fillAmount, 0.0f);
  EXPECT_FALSE(boton->Encendido());
  ASSERT_TRUE(runner.RunLine("action Conducto up", &error)) << error;
  UI_Conducto::claseTeletransporte = antes;
}
