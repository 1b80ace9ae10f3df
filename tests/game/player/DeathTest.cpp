// Being caught in the real house: the death sequence, waking an hour later at the resurrection
// point, and the fifth catch that plays the death scene and returns to the menu.
#include <gtest/gtest.h>

#include <string>

#include "../enemy/DollHouse.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/player/JG_AnimacionMorir.h"
#include "game/player/UI_Canvas.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace {

class Death : public DollHouse {
 protected:
  void Start(D d = D::Normal) {
    Load(d);
    jugador_ = doll_->jugador.Get();
    ASSERT_NE(jugador_, nullptr);
    rig_ = jugador_->jugadorAnimacionMorir.Get();
    ASSERT_NE(rig_, nullptr);
    Run(3.0f);  // the opening
  }
  int Vidas() const { return ES_EstadoEscena::estadoEscena->Vidas(); }
  bool MovementLocked() const {
    return !jugador_->fp_Controller->enabled() && !jugador_->fp_CameraLook->enabled();
  }
  /// Context buttons shown on screen (the look pad and the stick area are no buttons).
  int ButtonsShown() const {
    int n = 0;
    for (const Boton& b : UI_Canvas::canvas->botones)
      if (b.boton.Get() && b.boton->gameObject()->activeInHierarchy() && b.nombreBoton != "Mirar" &&
          b.nombreBoton != "Joystick")
        ++n;
    return n;
  }
  std::string Clock() const {
    engine::Text* t = rig_->texto.Get();
    return t && t->enabled() ? t->GetText() : std::string();
  }
  std::string Scene() { return engine().scenes().activeScene()->name(); }

  JG_Jugador* jugador_ = nullptr;
  JG_AnimacionMorir* rig_ = nullptr;
};

TEST_F(Death, CatchesOneToFourWakeAtTheResurrectionPointAnHourLaterWithMovementLockedUntilReactivado) {
  Start();
  const engine::Vec3 punto = jugador_->puntoResucitacion->transform().position();
  for (int captura = 1; captura <= 4; ++captura) {
    SCOPED_TRACE("catch " + std::to_string(captura));
    Line("teleport **/InicioJugador");
    Run(0.2f);
    ASSERT_GT(glm::length(jugador_->transform().position() - punto), 3.0f);
    Line("call **/Jugador:JG_Jugador Es_Atacado");
    EXPECT_EQ(Vidas(), captura);
    EXPECT_TRUE(MovementLocked());
    EXPECT_TRUE(rig_->camaraAnimacion->enabled());
    EXPECT_FALSE(jugador_->camaraJugador->enabled());
    // The view zooms toward the doll; a second catch meanwhile is no catch.
    Run(0.35f);
    EXPECT_LT(rig_->camaraAnimacion->fieldOfView, 80.0f);
    Line("call **/Jugador:JG_Jugador Es_Atacado");
    EXPECT_EQ(Vidas(), captura);
    // 0.7 + 0.8 + 1.75 s after the catch the player lies at the resurrection point, the clock up.
    Run(3.25f - 0.35f + 0.1f);
    EXPECT_LT(glm::length(jugador_->transform().position() - punto), 0.05f);
    EXPECT_EQ(Clock(), "0" + std::to_string(captura) + ":00");
    EXPECT_FALSE(jugador_->Reactivado);
    EXPECT_TRUE(MovementLocked());
    EXPECT_EQ(ButtonsShown(), 0);
    // Still locked just before the 4.5 s of waking are over.
    Run(4.3f);
    EXPECT_TRUE(MovementLocked());
    EXPECT_EQ(ButtonsShown(), 0);
    EXPECT_EQ(Clock(), "");  // shown 2.5 s, faded in 1.25 s
    // Then the player's own eyes, control and buttons.
    Run(0.5f);
    EXPECT_TRUE(jugador_->Reactivado);
    EXPECT_FALSE(MovementLocked());
    EXPECT_TRUE(jugador_->camaraJugador->enabled());
    EXPECT_FALSE(rig_->camaraAnimacion->enabled());
    EXPECT_GT(ButtonsShown(), 0);
    EXPECT_FALSE(rig_->_reproduciendo);
    EXPECT_NEAR(rig_->camaraAnimacion->fieldOfView, rig_->_fov_de_inicio, 1e-3f);
    Run(1.0f);
  }
  EXPECT_EQ(Scene(), "EscenaJuego");
}

TEST_F(Death, TheFifthCatchShowsNoClockAndPlaysTheDeathSceneWhichReturnsToTheMenu) {
  Start();
  ES_EstadoEscena::estadoEscena->vidas = 4;
  Line("call **/Jugador:JG_Jugador Es_Atacado");
  Run(3.2f);
  EXPECT_EQ(Scene(), "EscenaJuego");
  EXPECT_EQ(Clock(), "");
  // The loader takes the death scene from 3.25 s on.
  for (int i = 0; i < 600 && Scene() != "EscenaMorir"; ++i) Run(1.0f / 60);
  ASSERT_EQ(Scene(), "EscenaMorir");
  Line("expect-object **/PanelFinal inactive");
  Run(8.0f);
  Line("expect-object **/PanelFinal active");
  Line("expect **/PanelFinal/Titulo:Text.text \"FIN DEL JUEGO\"");
  Line("expect-object **/PanelSubtitulo inactive");  // Spanish: no subtitle
  for (int i = 0; i < 900 && Scene() != "EscenaMenu"; ++i) Run(1.0f / 60);
  EXPECT_EQ(Scene(), "EscenaMenu");
}

TEST_F(Death, InEnglishTheDeathSceneSubtitlesTheDollsLastWordsAndCaptionsGameOver) {
  engine::Settings::SetString("prefsLanguage", "en");
  std::string error;
  engine::Engine e;
  ASSERT_TRUE(e.scenes().LoadScene("EscenaMorir", &error)) << error;
  engine::ScriptRunner runner({e, [&e](float dt) { e.Step(dt); }, {}});
  auto line = [&runner](const std::string& l) {
    std::string err;
    EXPECT_TRUE(runner.RunLine(l, &err)) << l << ": " << err;
  };
  e.StepFrames(150);  // 2.5 s: the words started at 1.2 s
  line("expect-object **/PanelSubtitulo active");
  line("expect **/PanelSubtitulo/Subtitulo:Text.text \"You should not have come into my house.\"");
  e.StepFrames(360);  // 8.5 s
  line("expect-object **/PanelFinal active");
  line("expect **/PanelFinal/Titulo:Text.text \"GAME OVER\"");
  e.StepFrames(60);  // 9.5 s: the subtitle's 8 s are over
  line("expect-object **/PanelSubtitulo inactive");
  bool menu = false;
  for (int i = 0; i < 900 && !menu; ++i) {
    e.Step(1.0f / 60);
    menu = e.scenes().activeScene()->name() == "EscenaMenu";
  }
  EXPECT_TRUE(menu);
}

}  // namespace
