// Fingers on the game screen (two on one button, one lifted by the system, the floating stick)
// and the stored control settings.
#include <cmath>
#include <optional>

#include "PlayerRoom.h"
#include "game/player/UI_AjustesControles.h"
#include "game/player/UI_Boton.h"
#include "game/player/UI_Joystick.h"
#include "game/player/UI_PanelMirar.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

/// The centre of a shown widget; a hidden one fails the test and reads as far off screen.
engine::Vec2 Centro(engine::UiModule& ui, const char* path) {
  std::optional<engine::UiRect> r = ui.ScreenRectOf(engine::GameObject::Find(path));
  EXPECT_TRUE(r.has_value()) << path << " is not shown";
  return r ? r->center() : engine::Vec2(-1e6f, -1e6f);
}

}  // namespace

TEST_F(PlayerRoom, TwoFingersOnOneButtonOrAHiddenButtonStillDeliverExactlyOneRelease) {
  LoadRoom();
  auto* boton = Find("InterfazJuego/Mano")->GetComponent<UI_Boton>();
  const engine::Vec2 c = Centro(ui(), "InterfazJuego/Mano");
  ui().FingerDown(1, c);
  EXPECT_EQ(boton->_presionando, 1);
  ui().FingerDown(2, c + engine::Vec2(10, 0));
  ui().FingerUp(1);
  EXPECT_EQ(boton->_presionando, 1) << "released while a finger is still on it";
  ui().FingerMove(2, c + engine::Vec2(400, 0));  // slides off
  ui().FingerUp(2);
  EXPECT_EQ(boton->_presionando, -1);

  // Hidden under the finger: it lets go at once, and the later lift brings nothing more.
  ui().FingerDown(3, c);
  ASSERT_EQ(boton->_presionando, 1);
  boton->gameObject()->SetActive(false);
  EXPECT_EQ(boton->_presionando, -1);
  ui().FingerUp(3);
  boton->gameObject()->SetActive(true);
  Run(0.1f);
  // A hidden button takes no finger at all.
  boton->gameObject()->SetActive(false);
  boton->_presionando = 0;
  ui().FingerDown(4, c);
  ui().FingerUp(4);
  EXPECT_EQ(boton->_presionando, 0);
}

TEST_F(PlayerRoom, LosingTheFingersReleasesTheStickTheLookPadAndEveryButton) {
  LoadRoom();
  auto* mano = Find("InterfazJuego/Mano")->GetComponent<UI_Boton>();
  auto* palanca = Find("InterfazJuego/Joystick/Palanca")->GetComponent<engine::MovementStick>();
  auto* mirar = Find("InterfazJuego/Mirar")->GetComponent<UI_PanelMirar>();
  ui().FingerDown(1, Centro(ui(), "InterfazJuego/Mano"));
  ui().FingerDown(2, {300, 300});
  ui().FingerMove(2, {330, 330});
  ui().FingerDown(3, {900, 600});
  Run(2.0f / 60);
  ASSERT_TRUE(palanca->held());
  ASSERT_TRUE(mirar->sostenido());
  ASSERT_NE(engine::Input::firstPerson().move, engine::Vec2(0, 0));
  ui().ReleaseAllFingers();  // the window lost focus
  Run(1.0f / 60);
  EXPECT_EQ(mano->_presionando, -1);
  EXPECT_FALSE(palanca->held());
  EXPECT_FALSE(mirar->sostenido());
  EXPECT_EQ(engine::Input::firstPerson().move, engine::Vec2(0, 0));
}

TEST_F(PlayerRoom, TheFloatingStickComesToTheThumbFollowsItPastTheRimAndGoesHome) {
  LoadRoom();
  auto* palanca = Find("InterfazJuego/Joystick/Palanca")->GetComponent<engine::MovementStick>();
  const engine::Vec2 casa = Centro(ui(), "InterfazJuego/Joystick/Palanca");
  const engine::Vec2 toque(420, 330);
  ui().FingerDown(1, toque);
  EXPECT_LT(glm::length(Centro(ui(), "InterfazJuego/Joystick/Palanca") - toque), 1.0f) << "the ring came to the thumb";
  EXPECT_EQ(palanca->value(), engine::Vec2(0, 0));
  // Straight right, far past the rim: full speed ahead to the right, the ring dragged along.
  ui().FingerMove(1, toque + engine::Vec2(400, 0));
  EXPECT_NEAR(palanca->value().x, 1.0f, 1e-3f);
  EXPECT_NEAR(palanca->value().y, 0.0f, 1e-3f);
  const engine::Vec2 arrastrado = Centro(ui(), "InterfazJuego/Joystick/Palanca");
  EXPECT_GT(arrastrado.x, toque.x + 100);
  // Coming back a little moves the knob at once, not after the whole way back.
  ui().FingerMove(1, toque + engine::Vec2(300, 0));
  EXPECT_LT(palanca->value().x, 0.5f);
  ui().FingerUp(1);
  EXPECT_LT(glm::length(Centro(ui(), "InterfazJuego/Joystick/Palanca") - casa), 1.0f);
  EXPECT_EQ(engine::Input::firstPerson().move, engine::Vec2(0, 0));

  // Fixed, the ring stays home and measures the thumb from there.
  Find("InterfazJuego")->GetComponent<UI_AjustesControles>()->AsignarJoystickFijo(true);
  ui().FingerDown(1, casa + engine::Vec2(0, 60));
  EXPECT_LT(glm::length(Centro(ui(), "InterfazJuego/Joystick/Palanca") - casa), 1.0f);
  EXPECT_GT(palanca->value().y, 0.3f);
  ui().FingerUp(1);
}

TEST_F(PlayerRoom, ControlSettingsApplyAtOnceAndComeBackFromTheSettingsFile) {
  LoadRoom();
  auto* ajustes = Find("InterfazJuego")->GetComponent<UI_AjustesControles>();
  auto* mirar = Find("InterfazJuego/Mirar")->GetComponent<UI_PanelMirar>();
  const float derechaAntes = Centro(ui(), "InterfazJuego/Agacharse").x;
  ajustes->AsignarSensibilidadX(0.5f);
  ajustes->AsignarSensibilidadY(0.1f);
  ajustes->AsignarInvertirY(true);
  ajustes->AsignarZurdo(true);
  ajustes->AsignarSensibilidadX(-3.0f);  // refused
  EXPECT_FLOAT_EQ(mirar->sensibilidadX, 0.5f);
  EXPECT_FLOAT_EQ(mirar->sensibilidadY, 0.1f);
  EXPECT_TRUE(mirar->invertirY);
  // Left-handed: the crouch button moves to the bottom left, the look pad to the left half.
  EXPECT_NEAR(Centro(ui(), "InterfazJuego/Agacharse").x, 1280 - derechaAntes, 1.0f);
  EXPECT_LT(Centro(ui(), "InterfazJuego/Mirar").x, 640);
  EXPECT_GT(Centro(ui(), "InterfazJuego/Joystick").x, 640);

  // A drag on the pad turns by the axis's own sensitivity, the vertical inverted.
  engine::Input::firstPerson().look = {0, 0};
  ui().FingerDown(5, {300, 300});
  ui().FingerMove(5, {310, 310});
  const engine::Vec2 giro = engine::Input::firstPerson().look;
  EXPECT_NEAR(giro.x, 10 * 0.5f, 0.01f);
  EXPECT_NEAR(giro.y, -10 * 0.1f, 0.01f);
  ui().FingerUp(5);

  // A new game reads them back from the file; a damaged value is reported and replaced.
  engine::Settings::SetString(UI_AjustesControles::claveSensibilidadY, "rapido");
  engine::Settings::Reload();
  test::LogCapture log;
  LoadRoom();
  ajustes = Find("InterfazJuego")->GetComponent<UI_AjustesControles>();
  EXPECT_FLOAT_EQ(ajustes->sensibilidadX, 0.5f);
  EXPECT_FLOAT_EQ(ajustes->sensibilidadY, UI_AjustesControles::sensibilidadPredeterminada);
  EXPECT_TRUE(ajustes->invertirY);
  EXPECT_TRUE(ajustes->zurdo);
  EXPECT_LT(Centro(ui(), "InterfazJuego/Agacharse").x, 640);
  EXPECT_TRUE(log.HasError("settings.json", "controlesSensibilidadY", "rapido"));
}
