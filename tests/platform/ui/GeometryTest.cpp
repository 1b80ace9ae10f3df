// Widget rectangles from anchors, pivots, scale and canvas scaling; fill geometry of images.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LookPad.h"
#include "platform/ui/MovementStick.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiModule.h"

using namespace engine;

namespace {

// Checks the numbers behind the widgets: screen rectangles, the triangles of filled images, and
// what fingers and values do to a stick, a look pad, a progress bar and a grid. Area and Centroid
// read a mesh as separate triangles of three vertices each, ignoring their winding. The widget
// tests start an Engine with an empty scene and a canvas, then set fields or send fingers and read
// the result, calling Step where a widget does its work once per frame.
float Area(const UiMesh& mesh) {
  float a = 0;
  auto& v = mesh.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

// Weights each triangle's centre by its area, since a fan's triangles differ in size. A mesh
// without area gives (0, 0) instead of dividing by zero.
Vec2 Centroid(const UiMesh& mesh) {
  Vec2 c{0, 0};
  float total = 0;
  auto& v = mesh.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
    float a = std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    c += (p + q + r) / 3.0f * a;
    total += a;
  }
  return total > 0 ? c / total : c;
}

}  // namespace

TEST(Layout, CanvasScalingAnchorsPivotsAndScale) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Prueba");
  auto& ui = engine.GetModule<UiModule>();
  ui.SetScreenSize({1920, 1080});  // 1.5 times the reference resolution
  GameObject* canvas = test::MakeCanvas();

  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, size, position;
    UiRect expected;  // pixels
  };
  // Expected values are canvas units times 1.5. Centred: the middle of 1280x720 is (640, 360), so
  // a width of 100 spans 590 to 690, or 885 to 1035 pixels. With stretched anchors the size is
  // added to the span between them: 1280 - 40 = 1240 units wide, from 20 to 1260, or 30 to 1890
  // pixels.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {{885, 502.5f}, {1035, 577.5f}}},
      {"top right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {{1755, 990}, {1905, 1065}}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {{30, 15}, {1890, 1065}}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 20}, {{0, 30}, {1920, 120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::Create(c.name);
    go->transform().SetParent(&canvas->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.size;
    rt->SetAnchoredPosition(c.position);
    auto r = ui.ScreenRectOf(go);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->min.x, c.expected.min.x, 0.01f);
    EXPECT_NEAR(r->min.y, c.expected.min.y, 0.01f);
    EXPECT_NEAR(r->max.x, c.expected.max.x, 0.01f);
    EXPECT_NEAR(r->max.y, c.expected.max.y, 0.01f);
  }

  // Local scale grows a widget about its pivot, and its children with it.
  GameObject* parent = test::MakeWidget("Padre", canvas, {{100, 100}, {200, 200}});
  GameObject* child = test::MakeWidget("Hijo", parent, {{10, 10}, {20, 20}});
  parent->transform().SetLocalScale({2, 2, 1});
  auto pr = ui.ScreenRectOf(parent), cr = ui.ScreenRectOf(child);
  EXPECT_EQ(*pr, (UiRect{{150, 150}, {450, 450}}));  // pivot at the bottom-left corner
  // The child's 10 to 20 is doubled from the parent's corner: 100 + 2 * 10 = 120 to 140 units, or
  // 180 to 210 pixels.
  EXPECT_EQ(*cr, (UiRect{{180, 180}, {210, 210}}));
  // Moving the Transform (what tweens do) moves the widget.
  Vec3 lp = parent->transform().localPosition();
  // Shifts the current local position by 10 canvas units, so the left edge goes from 100 to 110
  // units, or 165 pixels.
  parent->transform().SetLocalPosition({lp.x + 10, lp.y, 0});
  EXPECT_NEAR(ui.ScreenRectOf(parent)->min.x, 165, 0.01f);

  // Width-only and height-only matching.
  auto* cv = canvas->GetComponent<Canvas>();
  cv->matchWidthOrHeight = 0;
  // Width alone gives 2560 / 1280 = 2; height alone, below, gives 720 / 720 = 1.
  EXPECT_FLOAT_EQ(cv->ScaleFactorFor({2560, 720}), 2.0f);
  cv->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(cv->ScaleFactorFor({2560, 720}), 1.0f);
}

TEST(ImageFill, RadialAndLinearFillsCoverTheirShare) {
  const UiRect rect{{0, 0}, {200, 100}};
  const float full = 200 * 100;
  struct Case {
    ImageFillMethod method;
    ImageFillOrigin origin;
    bool clockwise;
    float amount, share;
  };
  // The eighth of a turn from the left shows how the sweep is measured. On this 200x100 rectangle
  // a true 45 degrees would cover 3750 of 20000, or 0.1875. The expected 0.125 is the 2500
  // triangle that ends exactly at the corner, so angles count as if the rectangle were square.
  const Case cases[] = {
      {ImageFillMethod::Radial360, ImageFillOrigin::Bottom, true, 0.5f, 0.5f},
      {ImageFillMethod::Radial360, ImageFillOrigin::Top, false, 0.25f, 0.25f},
      {ImageFillMethod::Radial360, ImageFillOrigin::Left, true, 0.125f, 0.125f},
      {ImageFillMethod::Radial360, ImageFillOrigin::Right, true, 0.75f, 0.75f},
      {ImageFillMethod::Radial360, ImageFillOrigin::Bottom, true, 0.0f, 0.0f},
      {ImageFillMethod::Radial360, ImageFillOrigin::Bottom, true, 1.0f, 1.0f},
      {ImageFillMethod::Radial360, ImageFillOrigin::Bottom, true, 7.0f, 1.0f},  // clamped
      {ImageFillMethod::Horizontal, ImageFillOrigin::Left, true, 0.3f, 0.3f},
      {ImageFillMethod::Vertical, ImageFillOrigin::Top, true, 0.6f, 0.6f},
      {ImageFillMethod::None, ImageFillOrigin::Bottom, true, 0.2f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " origin " << static_cast<int>(c.origin)
                                      << " amount " << c.amount);
    UiMesh mesh;
    UiImage::BuildGeometry(mesh, UiTexture::White(), rect, {1, 1, 1, 1}, c.method, c.amount, c.origin, c.clockwise);
    EXPECT_NEAR(Area(mesh) / full, c.share, 1e-4);
  }
  // Half a clockwise sweep from the bottom covers the left half; counter-clockwise the right.
  UiMesh cw, ccw;
  UiImage::BuildGeometry(cw, UiTexture::White(), rect, {1, 1, 1, 1}, ImageFillMethod::Radial360, 0.5f,
                         ImageFillOrigin::Bottom, true);
  UiImage::BuildGeometry(ccw, UiTexture::White(), rect, {1, 1, 1, 1}, ImageFillMethod::Radial360, 0.5f,
                         ImageFillOrigin::Bottom, false);
  // Both directions cover the same area, so only the centroid tells them apart: the left half
  // spans x 0 to 100, with its centre at 50.
  EXPECT_NEAR(Centroid(cw).x, 50, 0.5);
  EXPECT_NEAR(Centroid(ccw).x, 150, 0.5);
  // Texture coordinates follow the positions, so a sprite is cut, not squeezed.
  for (auto& v : cw.vertices()) {
    // At x 100 the cut half must read u 0.5; a squeezed sprite would already read 1 there.
    EXPECT_NEAR(v.uv.x, v.position.x / 200, 1e-5);
    EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-5);
  }
}

TEST(FirstPersonWidgets, StickAndLookPadFeedTheController) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Prueba");
  auto& ui = engine.GetModule<UiModule>();
  ui.SetScreenSize({1280, 720});
  GameObject* canvas = test::MakeCanvas();
  GameObject* stickObj = test::MakeWidget("Palanca", canvas, {{100, 100}, {300, 300}});  // centre (200, 200)
  stickObj->AddComponent<UiImage>();
  auto* stick = stickObj->AddComponent<MovementStick>();
  GameObject* knob = test::MakeWidget("Pomo", stickObj, {{0, 0}, {40, 40}});
  auto* knobRt = knob->GetComponent<RectTransform>();
  // With anchors and pivot at the centre, the anchored position is the knob's offset from the
  // middle of the stick, and zero is rest.
  knobRt->anchorMin = knobRt->anchorMax = knobRt->pivot = {0.5f, 0.5f};
  knobRt->SetAnchoredPosition({0, 0});
  knob->AddComponent<UiImage>()->raycastTarget = false;
  stick->knob = knobRt;
  // Without a dead zone the output is simply offset over radius, which the numbers below rely on.
  stick->deadZone = 0;
  GameObject* padObj = test::MakeWidget("Mirar", canvas, {{640, 0}, {1280, 720}});
  // Alpha 0 leaves the pad invisible, but its image still takes touches.
  padObj->AddComponent<UiImage>()->color = {0, 0, 0, 0};
  auto* pad = padObj->AddComponent<LookPad>();
  pad->sensitivity = 0.5f;
  // This state is reached through a static call and outlives the test's engine, so it is cleared
  // before use.
  FirstPersonInput& in = Input::firstPerson();
  in = {};

  // The offset (0, 50) over a radius of 100 gives 0.5.
  ui.FingerDown(1, {200, 250});  // half the radius forward
  EXPECT_NEAR(in.move.x, 0, 1e-5);
  EXPECT_NEAR(in.move.y, 0.5f, 1e-5);
  // The finger has left the stick's rectangle but still drives it. The offset of 300 is cut to the
  // radius, so the knob stops at 100.
  ui.FingerMove(1, {500, 200});  // far to the right: clamped to full speed
  EXPECT_NEAR(in.move.x, 1, 1e-5);
  EXPECT_NEAR(knobRt->anchoredPosition().x, 100, 1e-3);

  // A second finger drags the look pad while the first holds the stick.
  ui.FingerDown(2, {900, 300});
  // The drag of (40, -20) times the sensitivity 0.5 gives (20, -10).
  ui.FingerMove(2, {940, 280});
  EXPECT_NEAR(in.look.x, 20, 1e-4);
  EXPECT_NEAR(in.look.y, -10, 1e-4);
  in.look = {0, 0};  // the controller consumes it
  engine.Step(1.0f / 60);
  EXPECT_EQ(in.look, Vec2(0, 0)) << "a finger at rest turns nothing";
  // Cleared by hand so that only the stick, writing again during Step, can bring the 1 back.
  in.move = {0, 0};
  engine.Step(1.0f / 60);
  EXPECT_NEAR(in.move.x, 1, 1e-5) << "a held stick keeps feeding its value every frame";
  // Another finger on the stick does not take it over.
  ui.FingerDown(3, {120, 200});
  EXPECT_NEAR(in.move.x, 1, 1e-5);
  ui.FingerUp(3);

  ui.FingerUp(1, {500, 200});
  EXPECT_EQ(in.move, Vec2(0, 0));
  EXPECT_EQ(knobRt->anchoredPosition(), Vec2(0, 0));

  // The controller's reset request lets go of a held stick until the finger comes down again.
  ui.FingerDown(4, {200, 300});
  EXPECT_NEAR(in.move.y, 1, 1e-5);
  // The request is a flag that Step carries out and clears. Finger 4 stays down, yet its later
  // moves must not steer.
  in.resetStick = true;
  engine.Step(1.0f / 60);
  EXPECT_FALSE(in.resetStick);
  EXPECT_FALSE(stick->held());
  ui.FingerMove(4, {200, 150});
  EXPECT_EQ(in.move, Vec2(0, 0));
  ui.FingerUp(4);
  ui.FingerUp(2);
}

TEST(ProgressBarWidget, ValueDrivesTheFillImage) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Prueba");
  GameObject* canvas = test::MakeCanvas();
  GameObject* fill = test::MakeWidget("Relleno", canvas, {{0, 0}, {100, 10}});
  auto* img = fill->AddComponent<UiImage>();
  auto* bar = canvas->AddComponent<ProgressBar>();
  bar->fillImage = img;
  // Called by hand once fillImage is set, as the fill method is checked before any Step.
  bar->Awake();
  EXPECT_EQ(img->fillMethod, ImageFillMethod::Horizontal);
  bar->SetValue(0.9f);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.9f);
  bar->SetValue(3);
  EXPECT_FLOAT_EQ(bar->value, 1.0f);
  // Writing the field goes round SetValue, so the image follows only at the next Step.
  bar->value = 0.25f;
  engine.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
}

TEST(GridLayoutWidget, FillsRowsLeftToRightThenDownSkippingHiddenChildren) {
  Engine engine;
  engine.scenes().CreateEmptyScene("Prueba");
  auto& ui = engine.GetModule<UiModule>();
  ui.SetScreenSize({1280, 720});
  GameObject* canvas = test::MakeCanvas();
  GameObject* panel = test::MakeWidget("Tarjetas", canvas, {{100, 100}, {450, 600}});  // 350 wide, top at 600
  auto* grid = panel->AddComponent<GridLayout>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->padding = {5, 20};
  std::vector<GameObject*> cards;
  for (int i = 0; i < 6; ++i) cards.push_back(test::MakeWidget("Carta" + std::to_string(i), panel, {{0, 0}, {1, 1}}));
  // The hidden card gives up its cell, so card 3 takes the third place in the first row.
  cards[2]->SetActive(false);
  // 3 per row fit in 350: 5 + 3 * 100 + 2 * 10 = 325.
  struct Case {
    int card;
    UiRect expected;
  };
  // Rows start below the top padding: 600 - 20 = 580, down to 530. The next row is one cell and
  // one gap lower, 55, so it spans 475 to 525. Columns start at 100 + 5 = 105 and advance by 110.
  const Case cases[] = {{0, {{105, 530}, {205, 580}}},
                        {1, {{215, 530}, {315, 580}}},
                        {3, {{325, 530}, {425, 580}}},
                        {4, {{105, 475}, {205, 525}}},
                        {5, {{215, 475}, {315, 525}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(*ui.ScreenRectOf(cards[c.card]), c.expected);
  }
  // A fixed column count replaces the fitted one, putting card 1 in the second row. No Step is
  // needed before the new rectangle can be read.
  grid->columns = 1;
  EXPECT_EQ(*ui.ScreenRectOf(cards[1]), (UiRect{{105, 475}, {205, 525}}));
}
