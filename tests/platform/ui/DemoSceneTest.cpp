// The interface of the demonstration scene: routing headless, and what it draws on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "support/HiddenWindow.h"

using namespace engine;

namespace {

bool KnownTypes(const Json& object) {
  for (const Json& c : object.value("components", Json::array()))
    if (!TypeRegistry::Find(c.value("type", ""))) return false;
  for (const Json& child : object.value("children", Json::array()))
    if (!KnownTypes(child)) return false;
  return true;
}

// The demonstration scene with the roots this test links the services for (the room and the
// interface; the ambience needs the audio service).
bool LoadDemoScene(Engine& engine, std::string* error) {
  auto text = Resources::ReadText("scenes/EscenaDemostracion.json");
  if (!text) {
    *error = "scenes/EscenaDemostracion.json is missing";
    return false;
  }
  Json scene = Json::parse(*text);
  Json kept = Json::array();
  for (const Json& root : scene["objects"])
    if (KnownTypes(root)) kept.push_back(root);
  scene["objects"] = kept;
  return engine.scenes().LoadSceneFromJson("EscenaDemostracion", scene.dump(), error);
}

}  // namespace

TEST(DemoScene, FingersReachTheButtonStickAndLookPad) {
  Engine engine;
  std::string error;
  ASSERT_TRUE(LoadDemoScene(engine, &error)) << error;
  auto& ui = engine.GetModule<UiModule>();
  ui.SetScreenSize({1280, 720});
  engine.Step(1.0f / 60);

  GameObject* boton = GameObject::Find("Interfaz/Boton");
  ASSERT_NE(boton, nullptr);
  EXPECT_EQ(ui.Tap(boton), boton);
  EXPECT_EQ(boton->GetComponent<Button>()->clickCount(), 1);
  // The button's label hands its finger to the button.
  auto label = ui.ScreenRectOf(GameObject::Find("Interfaz/Boton/Texto"));
  ASSERT_TRUE(label);
  EXPECT_EQ(ui.ReceiverAt(label->center()), boton);

  // The radial image takes no touches: a finger on it lands on the look pad beneath.
  GameObject* mirar = GameObject::Find("Interfaz/Mirar");
  EXPECT_EQ(ui.ReceiverAt(ui.ScreenRectOf(GameObject::Find("Interfaz/Circulo"))->center()), mirar);

  FirstPersonInput& in = Input::firstPerson();
  in = {};
  GameObject* palanca = GameObject::Find("Interfaz/Palanca");
  Vec2 centre = ui.ScreenRectOf(palanca)->center();
  EXPECT_EQ(ui.FingerDown(1, centre), palanca);
  ui.FingerMove(1, centre + Vec2(0, 120));  // the full radius forward
  EXPECT_NEAR(in.move.y, 1.0f, 1e-4);
  EXPECT_EQ(ui.FingerDown(2, {1000, 400}), mirar);
  ui.FingerMove(2, {1010, 400});
  EXPECT_NEAR(in.look.x, 2.0f, 1e-4);
  ui.FingerUp(1);
  ui.FingerUp(2);
  EXPECT_EQ(in.move, Vec2(0, 0));
}

TEST(DemoScene, DrawsTheLabelAndHalfTheRadialImage) {
  auto windowed = test::MakeWindowedEngine();
  Engine& engine = *windowed;
  ASSERT_TRUE(test::OpenHiddenWindow(engine, 1280, 720));
  Renderer& renderer = engine.GetModule<Renderer>();
  ASSERT_TRUE(renderer.active());
  auto& ui = engine.GetModule<UiModule>();
  std::string error;
  ASSERT_TRUE(LoadDemoScene(engine, &error)) << error;
  ASSERT_NE(GameObject::Find("Sala"), nullptr);
  engine.StepFrames(2);
  engine::Image shot = renderer.CaptureScreen();
  std::filesystem::create_directories("ui-pictures");
  shot.SavePng("ui-pictures/demo.png");
  auto at = [&](const engine::Image& img, Vec2 p) {
    return img.At(static_cast<int>(p.x), img.height - 1 - static_cast<int>(p.y));
  };
  auto near = [](Color c, Color want) {
    return std::abs(c.r - want.r) < 0.08f && std::abs(c.g - want.g) < 0.08f && std::abs(c.b - want.b) < 0.08f;
  };

  // Radial image at 0.5 from the bottom, clockwise: its left half shows its colour, its right half
  // shows the room.
  const Color amber{1, 0.75f, 0};
  GameObject* circulo = GameObject::Find("Interfaz/Circulo");
  UiRect r = *ui.ScreenRectOf(circulo);
  Vec2 c = r.center();
  float radius = r.size().x * 0.5f;
  int leftAmber = 0, rightAmber = 0, samples = 0;
  for (int a = 0; a < 36; ++a) {
    float t = (a + 0.5f) / 36.0f * 6.2831853f;
    for (float k : {0.3f, 0.6f, 0.85f}) {
      Vec2 p = c + Vec2(std::cos(t), std::sin(t)) * radius * k;
      if (std::abs(p.x - c.x) < 3) continue;
      bool isAmber = near(at(shot, p), amber);
      if (p.x < c.x) leftAmber += isAmber;
      else rightAmber += isAmber;
      ++samples;
    }
  }
  EXPECT_EQ(leftAmber, samples / 2);
  EXPECT_EQ(rightAmber, 0);
  // Outside the disc (the image's corners) nothing of the image shows.
  EXPECT_FALSE(near(at(shot, r.min + Vec2(4, r.size().y - 4)), amber));

  // The label: its glyph boxes hold white ink (and amber for the coloured word) that is gone
  // once the label is hidden.
  GameObject* bienvenida = GameObject::Find("Interfaz/Bienvenida");
  auto* text = bienvenida->GetComponent<Text>();
  auto rect = ui.ScreenRectOf(bienvenida);
  TextLayoutResult layout = text->Layout({*rect, bienvenida->GetComponent<RectTransform>()->placement(), 1.0f});
  ASSERT_GT(layout.glyphs.size(), 40u);
  text->SetEnabled(false);
  engine.StepFrames(1);
  engine::Image without = renderer.CaptureScreen();
  int glyphsWithInk = 0, amberInk = 0;
  for (const LaidGlyph& g : layout.glyphs) {
    bool ink = false;
    for (int y = static_cast<int>(g.quad.min.y); y < static_cast<int>(g.quad.max.y); ++y)
      for (int x = static_cast<int>(g.quad.min.x); x < static_cast<int>(g.quad.max.x); ++x) {
        Vec2 p{static_cast<float>(x), static_cast<float>(y)};
        Color on = at(shot, p), off = at(without, p);
        bool coloured = g.color.b < 0.5f;
        Color want = coloured ? amber : Color{1, 1, 1};
        if (near(on, want) && !near(off, want)) {
          ink = true;
          amberInk += coloured;
        }
      }
    glyphsWithInk += ink;
  }
  EXPECT_EQ(glyphsWithInk, static_cast<int>(layout.glyphs.size()));
  EXPECT_GT(amberInk, 30);
}
