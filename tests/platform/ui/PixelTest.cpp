// What the interface draws on an offscreen window: fills, glyphs, markup colours, sprites.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "UiTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/SdlWindowDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "support/HiddenWindow.h"

using namespace engine;

namespace {

class Pixels : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 360;  // half the reference resolution: one canvas unit is half a pixel

  void SetUp() override {
    engine_ = test::MakeWindowedEngine();
    ASSERT_TRUE(test::OpenHiddenWindow(*engine_, kWidth, kHeight, gles_)) << "no GL window (SDL_VIDEODRIVER=offscreen should give one)";
    renderer_ = &engine_->GetModule<Renderer>();
    ASSERT_TRUE(renderer_->active());
    engine_->scenes().CreateEmptyScene("Prueba");
    auto* cam = GameObject::Create("Camara")->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    ui_ = &engine_->GetModule<UiModule>();
    canvas_ = test::MakeCanvas();
  }
  void TearDown() override { engine_.reset(); }

  engine::Image Frame() {
    engine_->Step(1.0f / 60.0f);
    return renderer_->CaptureScreen();
  }
  void Save(const engine::Image& img, const std::string& name) {
    std::filesystem::create_directories("ui-pictures");
    img.SavePng("ui-pictures/" + name + ".png");
  }
  // Screen pixel (origin bottom-left, like the widgets) in a picture stored top row first.
  static Color At(const engine::Image& img, float x, float y) {
    return img.At(static_cast<int>(x), img.height - 1 - static_cast<int>(y));
  }
  static int Lit(const engine::Image& img, UiRect r, float threshold = 0.3f) {
    int n = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
        Color c = At(img, static_cast<float>(x), static_cast<float>(y));
        n += (c.r + c.g + c.b) > threshold;
      }
    return n;
  }

  bool gles_ = false;
  std::unique_ptr<Engine> engine_;
  Renderer* renderer_ = nullptr;
  UiModule* ui_ = nullptr;
  GameObject* canvas_ = nullptr;
};

// The phones get OpenGL ES 3.0: the same shaders must compile and draw there.
class PixelsOnGles : public Pixels {
 protected:
  void SetUp() override {
    gles_ = true;
    Pixels::SetUp();
  }
};

}  // namespace

TEST_F(PixelsOnGles, ImagesAndTextDraw) {
  GameObject* box = test::MakeWidget("Caja", canvas_, {{100, 100}, {300, 300}});
  box->AddComponent<UiImage>()->color = {0, 1, 0, 1};
  GameObject* label = test::MakeWidget("Texto", canvas_, {{600, 300}, {1200, 400}});
  auto* text = label->AddComponent<Text>();
  text->text = "Ñandú";
  text->fontSize = 60;
  engine::Image pic = Frame();
  EXPECT_GT(At(pic, 100, 100).g, 0.9f);
  EXPECT_GT(Lit(pic, *ui_->ScreenRectOf(label)), 50);
}

// An image turned a quarter about its centre lies across where it stood upright.
TEST_F(Pixels, ATurnedImageIsDrawnTurnedAboutItsPivot) {
  GameObject* go = test::MakeWidget("Barra", canvas_, {{540, 160}, {580, 560}});  // 20x200 pixels
  auto* rt = go->GetComponent<RectTransform>();
  rt->pivot = {0.5f, 0.5f};
  rt->SetAnchoredPosition({560, 360});
  auto* img = go->AddComponent<UiImage>();
  img->color = {1, 1, 1, 1};
  img->rotation = 90;
  engine::Image pic = Frame();
  Save(pic, "turned");
  // Centre (280, 180) in pixels: across it is lit from x 180 to 380, along it dark past y 190.
  EXPECT_GT(Lit(pic, {{185, 172}, {375, 188}}), 180 * 15);
  EXPECT_EQ(Lit(pic, {{272, 195}, {288, 275}}), 0);
  // Its rectangle stays upright: layout and children are not turned.
  EXPECT_EQ(*ui_->ScreenRectOf(go), (UiRect{{270, 80}, {290, 280}}));
}

TEST_F(Pixels, RadialFillOfHalfCoversHalfItsCircle) {
  GameObject* go = test::MakeWidget("Circulo", canvas_, {{440, 160}, {840, 560}});  // 200x200 pixels
  auto* img = go->AddComponent<UiImage>();
  img->color = {1, 1, 1, 1};
  img->fillMethod = ImageFillMethod::Radial360;
  img->fillOrigin = ImageFillOrigin::Bottom;
  img->fillAmount = 0.5f;
  engine::Image pic = Frame();
  Save(pic, "radial");
  UiRect r = *ui_->ScreenRectOf(go);
  ASSERT_EQ(r, (UiRect{{220, 80}, {420, 280}}));
  // Inside the circle inscribed in the image, the left half is lit and the right half dark.
  Vec2 c = r.center();
  int inLeft = 0, litLeft = 0, inRight = 0, litRight = 0;
  for (int y = 81; y < 279; ++y)
    for (int x = 221; x < 419; ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      if (glm::length(p - c) > 95 || std::abs(p.x - c.x) < 2) continue;
      bool lit = At(pic, static_cast<float>(x), static_cast<float>(y)).r > 0.5f;
      if (p.x < c.x) ++inLeft, litLeft += lit;
      else ++inRight, litRight += lit;
    }
  EXPECT_EQ(litLeft, inLeft);
  EXPECT_EQ(litRight, 0);
  EXPECT_NEAR(static_cast<float>(litLeft) / (inLeft + inRight), 0.5f, 0.01f);
  EXPECT_GT(renderer_->lastFrameStats().drawCalls, 0);

  // A quarter more fills the top-right quarter.
  img->fillAmount = 0.75f;
  pic = Frame();
  EXPECT_GT(At(pic, c.x + 50, c.y + 50).r, 0.5f);
  EXPECT_LT(At(pic, c.x + 50, c.y - 50).r, 0.1f);
}

TEST_F(Pixels, LabelGlyphsAreDrawnWhereTheTextIsInTheirMarkupColours) {
  GameObject* go = test::MakeWidget("Etiqueta", canvas_, {{100, 300}, {1180, 500}});
  auto* text = go->AddComponent<Text>();
  text->text = "¡Bienvenido! ¿Qué tal? <color=#ff0000>Añoranza</color>, pingüino";
  text->fontSize = 48;  // 24 pixels on this screen
  text->color = {0, 0, 1, 1};
  text->alignment = TextAlignment::MiddleCenter;
  engine::Image pic = Frame();
  Save(pic, "label");

  auto rect = ui_->ScreenRectOf(go);
  ASSERT_TRUE(rect);
  UiDrawContext ctx{*rect, go->GetComponent<RectTransform>()->placement(), 1.0f};
  TextLayoutResult layout = text->Layout(ctx);
  ASSERT_FALSE(layout.glyphs.empty());
  // Every glyph box holds ink; the screen outside the text's bounds holds none.
  int blue = 0, red = 0;
  for (const LaidGlyph& g : layout.glyphs) {
    SCOPED_TRACE(static_cast<int>(g.codepoint));
    EXPECT_GT(Lit(pic, g.quad, 0.3f), 0);
    for (int y = static_cast<int>(g.quad.min.y); y < static_cast<int>(g.quad.max.y); ++y)
      for (int x = static_cast<int>(g.quad.min.x); x < static_cast<int>(g.quad.max.x); ++x) {
        Color px = At(pic, static_cast<float>(x), static_cast<float>(y));
        if (px.r + px.g + px.b < 0.5f) continue;
        bool wantRed = g.color.r > 0.5f;
        (wantRed ? red : blue) += 1;
        // Ink carries its glyph's colour: red letters show no blue, the rest no red.
        if (wantRed) EXPECT_LT(px.b, 0.1f);
        else EXPECT_LT(px.r, 0.1f);
      }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 200);
  UiRect outside = layout.bounds;
  outside.min -= Vec2(3, 3);
  outside.max += Vec2(3, 3);
  int total = Lit(pic, {{0, 0}, {static_cast<float>(kWidth), static_cast<float>(kHeight)}});
  EXPECT_EQ(total, Lit(pic, outside)) << "ink outside the text's bounds";
  // The inverted question mark hangs below the baseline, where 'Q' has no ink.
  const LaidGlyph* inverted = nullptr;
  for (auto& g : layout.glyphs)
    if (g.codepoint == U'¿') inverted = &g;
  ASSERT_NE(inverted, nullptr);
  EXPECT_LT(inverted->quad.min.y, layout.glyphs[1].quad.min.y);
}

TEST_F(Pixels, SpritesShowTheRightWayUpAndCanvasGroupsFadeThem) {
  // Top half red, bottom half green, as a picture file would hold it (top row first).
  engine::Image pixels(8, 8, Color{0, 1, 0, 1});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) pixels.Set(x, y, {1, 0, 0, 1});
  Texture::Register("prueba_dos_colores", std::make_shared<Texture>(pixels, Texture::Filter::Nearest, Texture::Wrap::Clamp));
  GameObject* go = test::MakeWidget("Dibujo", canvas_, {{100, 100}, {300, 300}});  // pixels 50..150
  go->AddComponent<UiImage>()->sprite = "prueba_dos_colores";
  engine::Image pic = Frame();
  Save(pic, "sprite");
  EXPECT_GT(At(pic, 100, 140).r, 0.9f);
  EXPECT_LT(At(pic, 100, 140).g, 0.1f);
  EXPECT_GT(At(pic, 100, 60).g, 0.9f);

  auto* group = go->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  pic = Frame();
  EXPECT_NEAR(At(pic, 100, 140).r, 0.5f, 0.03f);
  group->alpha = 0;
  pic = Frame();
  EXPECT_LT(At(pic, 100, 140).r, 0.02f);
}

TEST_F(Pixels, ShadowsDrawBehindAndOffset) {
  GameObject* go = test::MakeWidget("Caja", canvas_, {{100, 100}, {300, 300}});  // pixels 50..150
  go->AddComponent<UiImage>()->color = {1, 1, 1, 1};
  auto* shadow = go->AddComponent<Shadow>();
  shadow->effectColor = {1, 0, 0, 1};
  shadow->effectDistance = {20, -20};  // 10 pixels right and down
  engine::Image pic = Frame();
  EXPECT_TRUE(At(pic, 100, 100).g > 0.9f) << "the image stays on top of its shadow";
  Color below = At(pic, 155, 45);
  EXPECT_GT(below.r, 0.9f);
  EXPECT_LT(below.g, 0.1f);
  EXPECT_LT(At(pic, 45, 155).r, 0.1f) << "nothing on the opposite side";
  shadow->SetEnabled(false);
  pic = Frame();
  EXPECT_LT(At(pic, 155, 45).r, 0.1f);
}

// The device path: SDL mouse and touch events, as the window reads them, become fingers.
TEST_F(Pixels, MouseAndTouchEventsBecomeFingers) {
  Frame();  // connects to the window
  GameObject* button = test::MakeButton("Boton", canvas_, {{0, 520}, {200, 720}});  // top-left, pixels 0..100
  SDL_Window* w = static_cast<SdlWindowDevice&>(engine_->GetModule<Window>().device()).sdlWindow();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  auto push = [&](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.windowID = SDL_GetWindowID(w);
  e.button.x = ww * 50 / kWidth;  // 50 pixels from the top-left corner
  e.button.y = wh * 50 / kHeight;
  push(e);
  Frame();
  EXPECT_EQ(test::LogOf(button).events, (std::vector<std::string>{"down 0"}));
  EXPECT_EQ(Input::touchCount(), 1);
  e.type = SDL_MOUSEBUTTONUP;
  push(e);
  // A touch-screen finger at the bottom-right: nothing there, and it does not disturb the button.
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 77;
  f.tfinger.x = 0.9f;
  f.tfinger.y = 0.9f;
  push(f);
  Frame();
  EXPECT_EQ(test::LogOf(button).events, (std::vector<std::string>{"down 0", "up 0"}));
  EXPECT_EQ(Input::touchCount(), 1);
  ASSERT_EQ(ui_->heldFingers().size(), 1u);
  int id = ui_->heldFingers()[0];
  EXPECT_NE(id, 0);
  EXPECT_NEAR(Input::touches()[0].position.x, 0.9f * kWidth, 0.5f);
  EXPECT_NEAR(Input::touches()[0].position.y, 0.1f * kHeight, 0.5f);
  // The same finger lifted over the button is still the empty spot's finger: no tap.
  f.type = SDL_FINGERMOTION;
  f.tfinger.x = 0.05f;
  f.tfinger.y = 0.05f;
  push(f);
  f.type = SDL_FINGERUP;
  push(f);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(test::LogOf(button).downs(), 1);
}
