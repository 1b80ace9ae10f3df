// The screen overlay's hide sequences, the two-source menu sound player, the opacity easing and
// the component that hides its own object.
#include <gtest/gtest.h>

#include "PresentacionTestSupport.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "game/presentation/EV_Desactivar.h"
#include "game/presentation/SD_SonidosMenu.h"
#include "game/presentation/UI_Animaciones.h"
#include "game/presentation/UI_Canvas_Dinamico.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Gives each test an overlay canvas with one black image that starts disabled, so an enabled image
// means the canvas switched it on. Time moves only when a test steps the engine, which lets the
// tests check the sequences at chosen moments.
class OverlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().CreateEmptyScene("Superposicion");
    canvas_ = GameObject::Create("CanvasDinamico")->AddComponent<UI_Canvas_Dinamico>();
    negro_ = Imagen("FondoNegro");
    canvas_->fondoNegro = negro_;
  }
  UiImage* Imagen(const char* nombre) {
    auto* img = GameObject::Create(nombre)->AddComponent<UiImage>();
    img->SetEnabled(false);
    return img;
  }
  Engine engine_;
  UI_Canvas_Dinamico* canvas_ = nullptr;
  UiImage* negro_ = nullptr;
};

}  // namespace

TEST_F(OverlayFixture, NegativeWaitLeavesTheOverlayUntouched) {
  EXPECT_EQ(UI_Canvas_Dinamico::canvas_dinamico.Get(), canvas_);
  const Color rojo(1, 0, 0, 0.5f);
  for (bool encendida : {false, true})
    for (bool suave : {true, false}) {
      negro_->SetEnabled(encendida);
      negro_->color = rojo;
      // A wait just below zero makes the call do nothing: no sequence starts, and neither the
      // enabled flag nor the colour changes. The loops try this with the image on and off, smooth
      // and plain.
      canvas_->Aparecer(negro_, -0.01f, suave, 1.0f);
      EXPECT_FALSE(canvas_->desaparecer);
      engine_.StepSeconds(0.5f);
      EXPECT_EQ(negro_->enabled(), encendida);
      EXPECT_EQ(negro_->color, rojo);
    }
}

// With a wait of 0.5 s and a fade of 1 s the image should be disabled at about 1.5 s. The test
// steps frame by frame and keeps its own clock t to compare the opacity with that timeline.
TEST_F(OverlayFixture, SmoothHideHoldsBlackThenFadesLinearlyToTransparentAndDisables) {
  // Neither black nor opaque, so the check after the call shows that the smooth mode replaces the
  // whole colour.
  negro_->color = Color(1, 1, 1, 0.2f);
  canvas_->Aparecer(negro_, 0.5f, true, 1.0f);
  EXPECT_TRUE(negro_->enabled());
  EXPECT_EQ(negro_->color, Color(0, 0, 0, 1));
  EXPECT_TRUE(canvas_->desaparecer);

  // Opaque through the wait, then the opacity falls with the fade's share of time.
  double t = 0;
  // Stops short of 0.5 s, so the frame in which the fade begins is not tested for full opacity.
  while (t < 0.45) {
    engine_.Step(kFrame);
    t += kFrame;
    ASSERT_EQ(negro_->color.a, 1.0f) << "at " << t << " s";
  }
  float previa = 1.0f;
  // The limit of 3 s ends the loop if the image is never disabled; the check after it then fails
  // instead of the test hanging.
  while (negro_->enabled() && t < 3.0) {
    engine_.Step(kFrame);
    t += kFrame;
    const float a = negro_->color.a;
    EXPECT_LE(a, previa);
    EXPECT_EQ(negro_->color.r, 0.0f);
    // Leaves out 0.05 s at either end of the fade. In between, t = 1.0 should give an opacity of
    // 0.5, and the tolerance of 0.04 is a little over two frames of fading.
    if (t > 0.55 && t < 1.45) {
      EXPECT_NEAR(a, 1.0 - (t - 0.5), 0.04) << "at " << t << " s";
    }
    previa = a;
  }
  EXPECT_FALSE(negro_->enabled());
  EXPECT_NEAR(t, 1.5, 0.05);
  EXPECT_EQ(negro_->color, Color(0, 0, 0, 0));
  EXPECT_FALSE(canvas_->desaparecer);
}

TEST_F(OverlayFixture, PlainHideKeepsTheColourAndDisablesAfterTheWait) {
  negro_->color = Color(0.2f, 0.3f, 0.4f, 0.9f);
  // Takes the image from the canvas's fondoNegro field. The fade length of 3 s has no effect in
  // plain mode: the image is gone at 0.55 s.
  canvas_->AparecerFondoNegro(0.5f, false, 3.0f);
  EXPECT_TRUE(negro_->enabled());
  engine_.StepSeconds(0.45f);
  EXPECT_TRUE(negro_->enabled());
  engine_.StepSeconds(0.1f);
  EXPECT_FALSE(negro_->enabled());
  EXPECT_EQ(negro_->color, Color(0.2f, 0.3f, 0.4f, 0.9f));
  EXPECT_FALSE(canvas_->desaparecer);
}

// Timeline: the first sequence runs from 0 to 1.0 s, the second from 0.2 to 0.5 s. The checks fall
// at 0.6 s, when just the second has ended, and at 1.1 s, when both have.
TEST_F(OverlayFixture, SecondCallRunsBesideTheFirstAndEachClearsTheHandle) {
  UiImage* otra = Imagen("Otra");
  canvas_->Aparecer(negro_, 1.0f, false, 0);
  // Copied because the second call overwrites desaparecer; without the copy the first sequence
  // could no longer be followed.
  SequenceHandle primera = canvas_->desaparecer;
  engine_.StepSeconds(0.2f);
  canvas_->Aparecer(otra, 0.3f, true, 0.0f);  // a fade of no length ends at once after its wait
  SequenceHandle segunda = canvas_->desaparecer;
  EXPECT_NE(primera.Id(), segunda.Id());
  EXPECT_TRUE(primera.Running());
  EXPECT_TRUE(segunda.Running());

  engine_.StepSeconds(0.4f);
  EXPECT_FALSE(otra->enabled());
  EXPECT_EQ(otra->color.a, 0.0f);
  // The field is one handle for all sequences, so it can be empty while an earlier one still runs,
  // as the next line shows. An empty handle does not mean that nothing is hiding.
  EXPECT_FALSE(canvas_->desaparecer) << "the sequence that ended cleared the handle";
  EXPECT_TRUE(primera.Running());
  EXPECT_TRUE(negro_->enabled());

  engine_.StepSeconds(0.5f);
  EXPECT_FALSE(primera.Running());
  EXPECT_FALSE(negro_->enabled());
}

TEST_F(OverlayFixture, EasingNearTheTargetSetsItExactlyAndStops) {
  auto* anim = GameObject::Create("Animaciones")->AddComponent<UI_Animaciones>();
  negro_->color = Color(0.3f, 0.6f, 0.9f, 0.5f);
  // From 0.5 these targets are 0, 0.03 and 0.04 away. All count as near, so the value is set
  // within the call and no sequence starts.
  for (float objetivo : {0.5f, 0.53f, 0.46f}) {
    anim->Efecto_Alfa_Interpolacion(negro_, objetivo, 2.0f);
    EXPECT_EQ(negro_->color.a, objetivo);
    EXPECT_FALSE(anim->alfaInterpolacion);
    // Back to the start value, so the next distance is measured from 0.5 again.
    negro_->color.a = 0.5f;
  }
  EXPECT_EQ(negro_->color.r, 0.3f);
}

TEST_F(OverlayFixture, EasingApproachesKeepsTheColourAndANewOneStopsTheOld) {
  auto* anim = GameObject::Create("Animaciones")->AddComponent<UI_Animaciones>();
  negro_->color = Color(0.3f, 0.6f, 0.9f, 1.0f);
  anim->Efecto_Alfa_Interpolacion(negro_, 0.0f, 3.0f);
  engine_.Step(kFrame);
  engine_.Step(kFrame);
  const float a1 = negro_->color.a;
  ASSERT_LT(a1, 1.0f);
  // Each frame takes the share velocidad x frame time of what is left.
  engine_.Step(kFrame);
  // At speed 3 and 60 frames a second the share is 0.05, so each frame keeps 0.95 of the remaining
  // distance.
  EXPECT_NEAR(negro_->color.a, a1 * (1 - 3.0f * kFrame), 1e-4f);
  EXPECT_EQ(negro_->color.g, 0.6f);
  EXPECT_TRUE(anim->alfaInterpolacion);
  int pasos = 0;
  // Shares alone would never reach the target; the loop ends because a value close to it is set
  // exactly. Getting from 1 to 0.04 takes about 63 frames at 0.95 each, well under the 120 allowed
  // below.
  while (anim->alfaInterpolacion && pasos < 600) {
    engine_.Step(kFrame);
    ++pasos;
  }
  EXPECT_EQ(negro_->color, Color(0.3f, 0.6f, 0.9f, 0.0f));
  EXPECT_LT(pasos, 120);

  // Easing down, then up before it gets there: only the second one moves the image.
  anim->Efecto_Alfa_Interpolacion(negro_, 1.0f, 30.0f);
  engine_.StepFrames(2);
  // The old easing takes half the remaining distance each frame towards 1, the new one under a
  // hundredth towards 0. If both ran, the old one would win and the opacity would rise, so a
  // falling value proves it was stopped.
  anim->Efecto_Alfa_Interpolacion(negro_, 0.0f, 0.5f);
  const float antes = negro_->color.a;
  engine_.StepFrames(30);
  EXPECT_LT(negro_->color.a, antes);
  EXPECT_TRUE(anim->alfaInterpolacion);
}

TEST_F(OverlayFixture, DesactivarseHidesItsObjectByName) {
  GameObject* o = GameObject::Create("Rotulo");
  auto* ev = o->AddComponent<EV_Desactivar>();
  // Looked up by name, as an event in a scene would do it, so a renamed or unregistered operation
  // fails here before it is called.
  const OperationInfo* op = EV_Desactivar::StaticType().FindOperation("Desactivarse");
  ASSERT_NE(op, nullptr);
  op->call(ev, {});
  EXPECT_FALSE(o->activeSelf());
}

// ------------------------------------------------------------------ menu sounds

namespace {

// Builds the menu player with two sources that have no clip yet. Both are set by hand here, while
// the scene test further down fills the same fields from JSON.
class MenuFixture : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    MakeListener({0, 0, 0});
    GameObject* o = GameObject::Create("SonidosMenu");
    menu_ = o->AddComponent<SD_SonidosMenu>();
    menu_->fuente1 = MakeSource(nullptr, {0, 0, 0}, 0.0f, false);
    menu_->fuente2 = MakeSource(nullptr, {0, 0, 0}, 0.0f, false);
  }
  SD_SonidosMenu* menu_ = nullptr;
};

}  // namespace

// The rule under test: a sound goes to the first source if that one is idle, otherwise to the
// second, even if it is busy. The first sound is thus never cut off by later ones, while the
// second can be.
TEST_F(MenuFixture, ThirdSoundInQuickSuccessionCutsOffTheSecond) {
  EXPECT_EQ(SD_SonidosMenu::sonidosMenu.Get(), menu_);
  // Three different pitches let Amplitud tell the sounds apart in one mix. Each lasts 1.5 s, so
  // all of them would still sound during the recording if nothing cut them off.
  AudioClipPtr uno = test::Tone(1.5f, 440, 0.3f), dos = test::Tone(1.5f, 660, 0.3f), tres = test::Tone(1.5f, 990, 0.3f);
  menu_->ReproducirSonido(uno, 0.8f);
  engine_.StepFrames(3);
  menu_->ReproducirSonido(dos, 0.6f);
  engine_.StepFrames(3);
  EXPECT_EQ(menu_->fuente2->clip, dos);
  menu_->ReproducirSonido(tres, 0.7f);

  EXPECT_EQ(menu_->fuente1->clip, uno);
  EXPECT_EQ(menu_->fuente2->clip, tres);
  EXPECT_EQ(menu_->fuente2->volume, 0.7f);
  audio_->StartRecording();
  // In 0.3 s the tones complete 132, 198 and 297 whole cycles, so one hardly shows up in another's
  // reading.
  engine_.StepSeconds(0.3f);
  const std::vector<float> mezcla = audio_->StopRecording();
  // The two sources sit in the middle, so both sounds reach the left channel alike.
  const double a440 = test::Amplitud(mezcla, 440), a660 = test::Amplitud(mezcla, 660), a990 = test::Amplitud(mezcla, 990);
  EXPECT_GT(a440, 0.05) << "the first plays on";
  // The tones are made equally loud, so the ratio of the readings is the ratio of the volumes,
  // 0.875.
  EXPECT_NEAR(a990 / a440, 0.7 / 0.8, 0.03) << "the third is heard at its volume";
  EXPECT_LT(a660, 0.02 * a990) << "the second was cut off";
  // Once the first has ended, the first source takes the next sound again.
  engine_.StepSeconds(1.4f);
  // About 1.8 s have passed since the first sound began, more than its 1.5 s.
  ASSERT_FALSE(menu_->fuente1->isPlaying());
  menu_->ReproducirSeleccionar_1(0.8f);  // no clip set: the player still takes its turn
  EXPECT_EQ(menu_->fuente1->clip, nullptr);
  menu_->seleccionar_2 = dos;
  menu_->ReproducirSeleccionar_2(0.5f);
  // The empty sound before left the first source idle, so this one goes there too and not to the
  // second.
  EXPECT_EQ(menu_->fuente1->clip, dos);
  EXPECT_TRUE(menu_->fuente1->isPlaying());
}

using MenuSceneFixture = test::AudioFixture;

// Loads the player from scene text and calls its operations with JSON values, so the clip names
// and volumes have to be converted on the way to the methods.
TEST_F(MenuSceneFixture, MenuSceneCallsItsSoundsByName) {
  const char* escena = R"({"objects": [
    {"name": "Oyente", "components": [{"type": "AudioListener"}]},
    {"id": "f1", "name": "Fuente1", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"id": "f2", "name": "Fuente2", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "SonidosMenu", "components": [{"type": "SD_SonidosMenu", "fuente1": "f1", "fuente2": "f2",
      "seleccionar_1": "generated/seleccionar_1", "seleccionar_2": "generated/seleccionar_2", "whoosh": "generated/whoosh"}]}]})";
  std::string error;
  ASSERT_TRUE(engine_.scenes().LoadSceneFromJson("EscenaMenuSonidos", escena, &error)) << error;
  SD_SonidosMenu* menu = SD_SonidosMenu::sonidosMenu.Get();
  ASSERT_NE(menu, nullptr);
  for (const AudioClipPtr& c : {menu->seleccionar_1, menu->seleccionar_2, menu->whoosh}) {
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->empty()) << c->name() << " was not generated";
  }
  // A viewer opening: the whoosh, then the selection over it.
  const TypeInfo& tipo = SD_SonidosMenu::StaticType();
  tipo.FindOperation("ReproducirSonido")->call(menu, {Json("generated/whoosh"), Json(0.8)});
  // The whoosh still occupies the first source, so the selection goes to the second and both are
  // heard together.
  tipo.FindOperation("ReproducirSeleccionar_1")->call(menu, {Json(0.8)});
  EXPECT_EQ(menu->fuente1->clip, menu->whoosh);
  EXPECT_EQ(menu->fuente2->clip, menu->seleccionar_1);
  EXPECT_TRUE(menu->fuente1->isPlaying());
  EXPECT_TRUE(menu->fuente2->isPlaying());
  EXPECT_GT(Measure(0.1f).both(), 0.01);
}
