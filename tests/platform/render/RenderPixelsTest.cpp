// What the screen shows: culling masks, opacity, lights, fog, picture buffers, clear settings,
// draw order, picture effects and outlines, checked on read-back pixels.
#include "support/ScratchPaths.h"
#include <cmath>

#include "RenderFixture.h"
#include "platform/core/Time.h"
#include "platform/render/Outline.h"
#include "platform/render/PictureEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

using namespace engine;
using test::Near;
using test::RenderFixture;

namespace {
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};
}

// Every case runs on desktop OpenGL 3.3 and on OpenGL ES 3.0, the phones' context.
class RenderPixels : public RenderFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    gles_ = GetParam();
    RenderFixture::SetUp();
  }
};
INSTANTIATE_TEST_SUITE_P(DesktopAndEs, RenderPixels, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "OpenGlEs3" : "OpenGl33"; });

TEST_P(RenderPixels, CullingMaskLeavesOutOtherLayers) {
  Camera* cam = AddCamera();
  AddShape("box", {0, 0, 5}, kGreen, {20, 20, 1});  // backdrop on layer 0
  MeshRenderer* front = AddShape("box", {0, 0, 0}, kRed);
  front->gameObject()->SetLayer(9);
  struct Case {
    int mask;
    Color want;
  } cases[] = {{-1, kRed}, {~(1 << 9), kGreen}, {1 << 9, kRed}, {1 << 0, kGreen}};
  for (const Case& c : cases) {
    cam->cullingMask = c.mask;
    EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), c.want)) << "mask " << c.mask;
  }
  // The layer is read every frame: moving the object onto a drawn layer shows it.
  cam->cullingMask = 1 << 0;
  front->gameObject()->SetLayer(0);
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kRed));
}

TEST_P(RenderPixels, MaterialOpacityShowsWhatIsBehind) {
  Camera* cam = AddCamera();
  AddShape("box", {0, 0, 5}, kGreen, {20, 20, 1});
  MeshRenderer* glass = AddShape("quad", {0, 0, 0}, {1, 0, 0, 0}, {3, 3, 1});
  struct Case {
    float alpha;
    Color want;
  } cases[] = {{0.0f, kGreen}, {0.5f, {0.5f, 0.5f, 0}}, {1.0f, kRed}};
  for (const Case& c : cases) {
    glass->material().color.a = c.alpha;
    EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, 0}), c.want, 0.04f)) << "alpha " << c.alpha;
  }
  // An opaque material ignores its alpha: nothing behind shows.
  glass->material().color.a = 0.0f;
  glass->material().queue = RenderQueue::Opaque;
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, 0}), kRed));
}

// A value one material names (a glow, a gloss) is not carried over to the next material drawn
// with the same program, whichever order they are drawn in.
TEST_P(RenderPixels, AMaterialsGlowStaysOnItsOwnObject) {
  Camera* cam = AddCamera();
  scene().mutableSettings()["render"] = {{"ambientColor", {0, 0, 0}}};
  const float xs[] = {-2.0f, 0.0f, 2.0f};
  MeshRenderer* boxes[3];
  for (int i = 0; i < 3; ++i) boxes[i] = AddShape("box", {xs[i], 0, 0}, kWhite, {1.5f, 1.5f, 1.5f}, "Standard");
  boxes[1]->material().SetColor("_EmissionColor", kWhite);
  boxes[1]->material().SetFloat("_Glossiness", 0.8f);
  const Image img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {0, 0, -0.75f}), kWhite));
  EXPECT_TRUE(Near(PixelAt(img, *cam, {-2, 0, -0.75f}), kBlack)) << "the glow leaked to the left box";
  EXPECT_TRUE(Near(PixelAt(img, *cam, {2, 0, -0.75f}), kBlack)) << "the glow leaked to the right box";
}

TEST_P(RenderPixels, EveryShapeIsSeenFromOutside) {
  // Back faces are culled, so a shape whose faces wind the wrong way vanishes from some side.
  struct Case {
    const char* mesh;
    bool closed;
  } cases[] = {{"box", true}, {"sphere", true}, {"cylinder", true}, {"capsule", true}, {"plane", false},
               {"quad", false}};
  for (const Case& c : cases) {
    engine_->scenes().CreateEmptyScene(c.mesh);
    AddShape(c.mesh, {0, 0, 0}, kRed, {0.5f, 0.5f, 0.5f});
    Camera* cam = AddCamera();
    std::vector<std::pair<Vec3, Vec3>> views;  // position, euler
    if (c.closed)
      views = {{{0, 0, -4}, {0, 0, 0}},  {{0, 0, 4}, {0, 180, 0}}, {{4, 0, 0}, {0, -90, 0}},
               {{-4, 0, 0}, {0, 90, 0}}, {{0, 4, 0}, {90, 0, 0}},  {{0, -4, 0}, {-90, 0, 0}}};
    else if (std::string(c.mesh) == "plane")
      views = {{{0, 4, 0}, {90, 0, 0}}};
    else
      views = {{{0, 0, -4}, {0, 0, 0}}};
    for (auto& [pos, euler] : views) {
      cam->transform().SetLocalPosition(pos);
      cam->transform().SetLocalEulerAngles(euler);
      EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, 0}), kRed))
          << c.mesh << " from " << pos.x << "," << pos.y << "," << pos.z;
    }
  }
}

TEST_P(RenderPixels, LightsBrightenTheSidesTheyReach) {
  Camera* cam = AddCamera({0, 0, -6});
  MeshRenderer* ball = AddShape("sphere", {0, 0, 0}, kWhite, {3, 3, 3}, "Standard");
  (void)ball;
  scene().mutableSettings()["render"] = {{"ambientColor", {0.05, 0.05, 0.05}}};
  auto* lightGo = GameObject::Create("Luz");
  Light* light = lightGo->AddComponent<Light>();
  const Vec3 right{1.2f, 0, -0.8f}, left{-1.2f, 0, -0.8f};
  auto bright = [](const Color& c) { return c.r + c.g + c.b; };

  // A directional light shining towards -X lights the +X side.
  light->type = LightType::Directional;
  lightGo->transform().SetLocalEulerAngles({0, -90, 0});
  Image img = Frame();
  EXPECT_GT(bright(PixelAt(img, *cam, right)), bright(PixelAt(img, *cam, left)) + 1.0f);
  EXPECT_TRUE(Near(PixelAt(img, *cam, left), {0.05f, 0.05f, 0.05f}, 0.03f)) << "the far side shows only ambient";

  // A point light on the left, out of range, does nothing; in range it lights the left side.
  light->type = LightType::Point;
  lightGo->transform().SetLocalPosition({-4, 0, -1});
  light->range = 1.0f;
  img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, left), {0.05f, 0.05f, 0.05f}, 0.03f));
  light->range = 10.0f;
  img = Frame();
  EXPECT_GT(bright(PixelAt(img, *cam, left)), bright(PixelAt(img, *cam, right)) + 0.5f);

  // A spot light lights only inside its cone.
  light->type = LightType::Spot;
  light->spotAngle = 20.0f;
  lightGo->transform().SetLocalPosition({-4, 0, -1});
  lightGo->transform().LookAt({-1.2f, 0, -0.8f});
  img = Frame();
  float inside = bright(PixelAt(img, *cam, left));
  lightGo->transform().LookAt({-4, 0, 5});  // pointing away
  img = Frame();
  EXPECT_GT(inside, bright(PixelAt(img, *cam, left)) + 0.5f);

  // A disabled light is gone.
  lightGo->transform().LookAt({-1.2f, 0, -0.8f});
  light->SetEnabled(false);
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, left), {0.05f, 0.05f, 0.05f}, 0.03f));
}

TEST_P(RenderPixels, DistanceFogCoversFarObjects) {
  Camera* cam = AddCamera({0, 0, 0});
  AddShape("box", {-1, 0, 3}, kWhite);
  AddShape("box", {2, 0, 30}, kWhite, {8, 8, 1});
  scene().mutableSettings()["render"] = {
      {"fog", true}, {"fogColor", {0, 0, 1}}, {"fogStart", 5}, {"fogEnd", 20}};
  Image img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {-1, 0, 2.5f}), kWhite, 0.05f)) << "near: no fog";
  EXPECT_TRUE(Near(PixelAt(img, *cam, {2, 0, 29.5f}), kBlue, 0.05f)) << "beyond the fog's end: all fog";
  // The colour form turns fog on as well.
  scene().mutableSettings()["render"] = {{"fog", "#ff0000"}, {"fogStart", 5}, {"fogEnd", 20}};
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {2, 0, 29.5f}), kRed, 0.05f));
}

TEST_P(RenderPixels, CameraDrawsIntoAPictureShownByAMaterial) {
  // A second camera sees only layer 9 (a red box) into "Vista"; the main camera sees a quad
  // showing "Vista".
  Camera* spy = AddCamera({50, 0, -3});
  spy->cullingMask = 1 << 9;
  spy->targetTexture = "Vista";
  spy->targetWidth = 64;
  spy->targetHeight = 64;
  spy->depth = -1;
  AddShape("box", {50, 0, 0}, kRed, {4, 4, 1})->gameObject()->SetLayer(9);

  Camera* main = AddCamera();
  main->cullingMask = ~(1 << 9);
  MeshRenderer* screen = AddShape("quad", {0, 0, 0}, kWhite, {4, 3, 1});
  screen->material().texture = "Vista";
  Image img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *main, {0, 0, 0}), kRed));
  auto rt = RenderTexture::Find("Vista");
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->width(), 64);
  EXPECT_TRUE(Near(rt->ReadPixels().At(32, 32), kRed));
  // The material's colour tints the picture.
  screen->material().color = kGreen;
  EXPECT_TRUE(Near(PixelAt(Frame(), *main, {0, 0, 0}), kBlack));
  RenderTexture::Forget("Vista");
}

TEST_P(RenderPixels, ClearSettingsAndDrawOrder) {
  Camera* cam = AddCamera();
  MeshRenderer* box = AddShape("box", {0, 0, 0}, kRed);
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kRed));
  box->gameObject()->SetActive(false);
  cam->clearFlags = CameraClear::Nothing;
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kRed)) << "clear Nothing: the last picture stays";
  cam->clearFlags = CameraClear::Color;
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kBlack));

  // Two cameras: the higher depth draws last. Clearing colour hides the first; depth only
  // keeps it and draws its own objects over it.
  box->gameObject()->SetActive(true);
  Camera* top = AddCamera({0, 0, -5});
  top->depth = 1;
  top->cullingMask = 1 << 9;
  top->backgroundColor = kBlue;
  AddShape("box", {2, 0, 0}, kGreen)->gameObject()->SetLayer(9);
  cam->cullingMask = ~(1 << 9);
  Image img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {0, 0, -0.5f}), kBlue));
  EXPECT_TRUE(Near(PixelAt(img, *cam, {2, 0, -0.5f}), kGreen));
  top->clearFlags = CameraClear::DepthOnly;
  img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {0, 0, -0.5f}), kRed));
  EXPECT_TRUE(Near(PixelAt(img, *cam, {2, 0, -0.5f}), kGreen));
  EXPECT_EQ(renderer_->lastFrameStats().cameras, 2);
  // A disabled camera draws nothing.
  top->SetEnabled(false);
  img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {2, 0, -0.5f}), kBlack));
  EXPECT_EQ(renderer_->lastFrameStats().cameras, 1);
}

namespace {
// Sets its tint from a value changed between frames, as the game's effects do.
class TintEffect : public PictureEffect {
 public:
  Color next = kRed;
  int prepared = 0;
  void PrepareMaterial() override {
    material().color = next;
    ++prepared;
  }
};
}  // namespace

TEST_P(RenderPixels, PictureEffectsRunAfterTheCameraWithParametersSetBeforeTheCopy) {
  Camera* cam = AddCamera();
  AddShape("box", {0, 0, 0}, kWhite, {3, 3, 1});
  auto owned = std::make_unique<TintEffect>();
  TintEffect* tint = owned.get();
  cam->gameObject()->AddComponent(std::move(owned));
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kRed));
  tint->next = kGreen;
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kGreen));
  EXPECT_EQ(tint->prepared, 2);

  // A second effect from the field table alone: a copy that keeps only blue, after the tint.
  auto* second = cam->gameObject()->AddComponent<PictureEffect>();
  second->material().color = {0, 0, 1, 1};
  tint->next = {1, 1, 1, 1};
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kBlue));
  tint->SetEnabled(false);
  second->SetEnabled(false);
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0, 0, -0.5f}), kWhite));
}

TEST_P(RenderPixels, OutlineShowsThroughWalls) {
  Camera* cam = AddCamera({0, 0, -6});
  AddShape("box", {0, 0, 0}, {0.3f, 0.3f, 0.3f, 1}, {6, 6, 0.2f});  // the wall
  MeshRenderer* hidden = AddShape("box", {0, 0, 2}, kRed);           // behind it
  Outline* outline = hidden->gameObject()->AddComponent<Outline>();
  outline->color = kGreen;
  outline->width = 4;
  // Just outside the hidden box's silhouette, as the camera sees it.
  Image img = Frame();
  Vec3 centre = cam->WorldToViewportPoint({0, 0, 1.5f}, static_cast<float>(kWidth) / kHeight);
  Vec3 edge = cam->WorldToViewportPoint({0.5f, 0, 1.5f}, static_cast<float>(kWidth) / kHeight);
  int cx = static_cast<int>(centre.x * kWidth), cy = static_cast<int>((1 - centre.y) * kHeight);
  int ex = static_cast<int>(edge.x * kWidth) + 2;
  EXPECT_TRUE(Near(img.At(ex, cy), kGreen)) << "outline beside the hidden box";
  EXPECT_TRUE(Near(img.At(cx, cy), {0.3f, 0.3f, 0.3f, 1})) << "the wall still covers the box";
  EXPECT_TRUE(Near(img.At(ex + 12, cy), {0.3f, 0.3f, 0.3f, 1})) << "the outline is only a rim";
  // Not through walls: the hidden box gets no outline.
  outline->throughWalls = false;
  EXPECT_TRUE(Near(Frame().At(ex, cy), {0.3f, 0.3f, 0.3f, 1}));
  outline->throughWalls = true;
  outline->SetEnabled(false);
  EXPECT_TRUE(Near(Frame().At(ex, cy), {0.3f, 0.3f, 0.3f, 1}));
}

TEST_P(RenderPixels, OutlineIsRightInASmallerPictureBufferDrawnAfterTheScreen) {
  // The screen camera draws first, so the outline mask is larger than the buffer after it.
  Camera* big = AddCamera({0, 0, -6});
  Camera* small = AddCamera({1.2f, 0.4f, -5});
  small->depth = 1;
  small->targetTexture = "Contorno";
  small->targetWidth = 80;
  small->targetHeight = 40;
  Outline* outline = AddShape("box", {0, 0, 0}, kRed)->gameObject()->AddComponent<Outline>();
  outline->color = kGreen;
  outline->width = 4;
  for (int frame = 0; frame < 2; ++frame) {
    Image screen = Frame();
    Image buffer = RenderTexture::Find("Contorno")->ReadPixels();
    for (const Image* img : {&screen, &buffer}) {
      SCOPED_TRACE(img == &screen ? "screen" : "buffer");
      const Camera* cam = img == &screen ? big : small;
      const float aspect = static_cast<float>(img->width) / img->height;
      Vec3 centre = cam->WorldToViewportPoint({0, 0, -0.5f}, aspect);
      Vec3 edge = cam->WorldToViewportPoint({-0.5f, 0, -0.5f}, aspect);  // the left rim, near face
      int cy = static_cast<int>((1 - centre.y) * img->height);
      int ex = static_cast<int>(edge.x * img->width) - 2;
      EXPECT_TRUE(Near(img->At(static_cast<int>(centre.x * img->width), cy), kRed));
      EXPECT_TRUE(Near(img->At(ex + 4, cy), kRed)) << "no outline over the box";
      EXPECT_TRUE(Near(img->At(ex, cy), kGreen)) << "outline beside the box";
      EXPECT_TRUE(Near(img->At(ex - 8, cy), kBlack)) << "the outline is only a rim";
    }
  }
}

TEST_P(RenderPixels, ScreenshotWritesWhatTheScreenShows) {
  Camera* cam = AddCamera();
  cam->backgroundColor = kBlue;
  AddShape("box", {0, 0, 0}, kRed);
  Image shown = Frame();
  std::string path = test::UniqueTestPath("vigilia_shot.png").string();
  std::string error;
  ASSERT_TRUE(renderer_->Screenshot(path, &error)) << error;
  Image file = Image::LoadFile(path);
  ASSERT_EQ(file.width, kWidth);
  ASSERT_EQ(file.height, kHeight);
  EXPECT_EQ(file.pixels, shown.pixels);
  EXPECT_TRUE(Near(file.At(2, 2), kBlue));
  EXPECT_TRUE(Near(file.At(kWidth / 2, kHeight / 2), kRed));
  EXPECT_FALSE(renderer_->Screenshot("/no/such/dir/shot.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST_P(RenderPixels, ResizingTheWindowResizesThePicture) {
  Camera* cam = AddCamera();
  AddShape("box", {0, 0, 0}, kRed);
  window_->SetSize(200, 100);
  Image img = Frame();
  EXPECT_EQ(img.width, 200);
  EXPECT_EQ(img.height, 100);
  EXPECT_TRUE(Near(PixelAt(img, *cam, {0, 0, -0.5f}), kRed));
  EXPECT_EQ(renderer_->width(), 200);
}

TEST_P(RenderPixels, StatisticsCountDrawsAndTriangles) {
  Camera* cam = AddCamera();
  AddShape("box", {0, 0, 0}, kRed);
  AddShape("box", {1, 0, 0}, kRed);
  AddShape("box", {0, 0, -20}, kRed);  // behind the camera: culled by the view
  Frame();
  EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 2);
  EXPECT_EQ(renderer_->lastFrameStats().triangles, 24);
  int overlayCalls = 0;
  int id = renderer_->AddOverlayPass(10, [&](int w, int h) {
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    ++overlayCalls;
    renderer_->CountDraw(2);
  });
  Frame();
  EXPECT_EQ(overlayCalls, 1);
  EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 3);
  renderer_->RemoveOverlayPass(id);
  Frame();
  EXPECT_EQ(overlayCalls, 1);
  (void)cam;
}

TEST_P(RenderPixels, TelevisionAndTapeEffectsChangeThePicture) {
  // Wide white box on black; the television draws dark scan lines, the tape splits colours.
  Camera* cam = AddCamera();
  AddShape("box", {0, 0, 0}, kWhite, {2, 2, 1});
  auto* fx = cam->gameObject()->AddComponent<PictureEffect>();
  fx->material().shader = "Hidden/TV";
  fx->material().SetFloat("hardScan", -8.0f);
  fx->material().SetFloat("resScale", 0.1f);  // 12 lines on this 120-pixel picture
  Image tv = Frame();
  float brightest = 0, darkest = 3;
  for (int y = kHeight / 2 - 10; y < kHeight / 2 + 10; ++y) {
    Color c = tv.At(kWidth / 2, y);
    brightest = std::max(brightest, c.r + c.g + c.b);
    darkest = std::min(darkest, c.r + c.g + c.b);
  }
  EXPECT_GT(brightest, 2.0f);
  EXPECT_LT(darkest, 1.0f) << "no scan lines";

  fx->material().shader = "Hidden/VHS";
  fx->material().SetFloat("_OffsetColor", 0.05f);
  fx->material().SetFloat("_OffsetDistortion", 100000.0f);
  fx->material().SetFloat("_Intensity", 0.0f);
  Image tape = Frame();
  // Along the middle row, red and blue no longer start at the same column.
  int firstRed = -1, firstBlue = -1;
  for (int x = 0; x < kWidth; ++x) {
    Color c = tape.At(x, kHeight / 2);
    if (firstRed < 0 && c.r > 0.5f) firstRed = x;
    if (firstBlue < 0 && c.b > 0.5f) firstBlue = x;
  }
  ASSERT_GE(firstRed, 0);
  ASSERT_GE(firstBlue, 0);
  EXPECT_GT(std::abs(firstRed - firstBlue), 4);
}

TEST_P(RenderPixels, SharedMaterialChangesShowOnEveryRenderer) {
  Camera* cam = AddCamera();
  MeshRenderer* a = AddShape("box", {-1, 0, 0}, kWhite);
  MeshRenderer* b = AddShape("box", {1, 0, 0}, kWhite);
  a->SetSharedMaterial("PruebaParpadeo");
  b->SetSharedMaterial("PruebaParpadeo");
  Material::Shared("PruebaParpadeo")->shader = "Unlit";
  Material::Shared("PruebaParpadeo")->color = kRed;
  Image img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {-1, 0, -0.5f}), kRed));
  EXPECT_TRUE(Near(PixelAt(img, *cam, {1, 0, -0.5f}), kRed));
  a->material().color = kGreen;  // through one renderer, seen on both
  img = Frame();
  EXPECT_TRUE(Near(PixelAt(img, *cam, {1, 0, -0.5f}), kGreen));
  b->SetSharedMaterial("");
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {1, 0, -0.5f}), kWhite)) << "back to its own material";
}

TEST_P(RenderPixels, ViewportsSplitThePicture) {
  Camera* full = AddCamera();
  AddShape("box", {0, 0, 0}, kRed, {20, 20, 1});
  Camera* corner = AddCamera({0, 0, -5});
  corner->depth = 1;
  corner->viewport = {0.5f, 0.5f, 0.5f, 0.5f};  // the top-right quarter
  corner->cullingMask = 0;
  corner->backgroundColor = kBlue;
  Image img = Frame();
  EXPECT_TRUE(Near(img.At(kWidth * 3 / 4, kHeight / 4), kBlue)) << "top right";
  EXPECT_TRUE(Near(img.At(kWidth / 4, kHeight * 3 / 4), kRed)) << "bottom left";
  EXPECT_TRUE(Near(img.At(kWidth / 4, kHeight / 4), kRed)) << "top left";
  EXPECT_FLOAT_EQ(corner->Aspect(), static_cast<float>(kWidth) / kHeight);
  EXPECT_EQ(Camera::Main(), nullptr);
  full->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::Main(), full);
  // With a picture effect the quarter still lands in its place.
  corner->gameObject()->AddComponent<PictureEffect>()->material().color = kGreen;
  corner->backgroundColor = kWhite;
  img = Frame();
  EXPECT_TRUE(Near(img.At(kWidth * 3 / 4, kHeight / 4), kGreen));
  EXPECT_TRUE(Near(img.At(kWidth * 3 / 4, kHeight * 3 / 4), kRed));
}

TEST_P(RenderPixels, PicturesShowTheRightWayUp) {
  // Top row red, bottom row blue, left column brighter: seen head-on on a quad, as drawn.
  Image img(2, 2);
  img.Set(0, 0, {1, 0, 0, 1});
  img.Set(1, 0, {0.5f, 0, 0, 1});
  img.Set(0, 1, {0, 0, 1, 1});
  img.Set(1, 1, {0, 0, 0.5f, 1});
  Texture::Register("orientacion", std::make_shared<Texture>(img, Texture::Filter::Nearest));
  Camera* cam = AddCamera({0, 0, -3});
  MeshRenderer* quad = AddShape("quad", {0, 0, 0}, kWhite, {2, 2, 1});
  quad->material().texture = "orientacion";
  Image shot = Frame();
  EXPECT_TRUE(Near(PixelAt(shot, *cam, {-0.5f, 0.5f, 0}), {1, 0, 0, 1})) << "top left";
  EXPECT_TRUE(Near(PixelAt(shot, *cam, {0.5f, 0.5f, 0}), {0.5f, 0, 0, 1})) << "top right";
  EXPECT_TRUE(Near(PixelAt(shot, *cam, {-0.5f, -0.5f, 0}), {0, 0, 1, 1})) << "bottom left";
  EXPECT_TRUE(Near(PixelAt(shot, *cam, {0.5f, -0.5f, 0}), {0, 0, 0.5f, 1})) << "bottom right";
  // The same picture written to a PNG file and read back shows the same way.
  std::string path = test::UniqueTestPath("orientacion.png").string();
  ASSERT_TRUE(img.SavePng(path));
  quad->material().SetTexture("_MainTex", std::make_shared<Texture>(Image::LoadFile(path), Texture::Filter::Nearest));
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {-0.5f, 0.5f, 0}), {1, 0, 0, 1}));
}

TEST_P(RenderPixels, WithManyLightsTheNearOnesAreKept) {
  Camera* cam = AddCamera({0, 0, -4});
  AddShape("box", {0, 0, 0}, kWhite, {2, 2, 2}, "Standard");
  scene().mutableSettings()["render"] = {{"ambientColor", {0, 0, 0}}};
  // More far-away lamps than the shaders take, made first, then one lamp next to the box.
  for (int i = 0; i < Renderer::kMaxLights + 2; ++i) {
    auto* far = GameObject::Create("Lejos");
    far->transform().SetLocalPosition({100.0f + i * 10, 0, 0});
    far->AddComponent<Light>()->range = 3;
  }
  auto* near = GameObject::Create("Cerca");
  near->transform().SetLocalPosition({0, 0, -2});
  near->AddComponent<Light>()->range = 5;
  Color lit = PixelAt(Frame(), *cam, {0, 0, -1});
  EXPECT_GT(lit.r, 0.3f) << "the lamp beside the box was left out";
  EXPECT_EQ(renderer_->lastFrameStats().lights, Renderer::kMaxLights);
}

// An outlined object that moved further than its rim: the picture is the one it gives when it
// has been standing there all along, with no stray rim left where it was.
TEST_P(RenderPixels, AMovedOutlineLeavesNoTraceWhereItsObjectWas) {
  AddCamera({0, 0, -6});
  MeshRenderer* box = AddShape("box", {0, 0, 0}, kRed);
  Outline* outline = box->gameObject()->AddComponent<Outline>();
  outline->color = kGreen;
  outline->width = 4;
  for (float shift : {1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f}) {
    box->transform().SetLocalPosition({0, 0, 0});
    Frame();
    Image steady = Frame();
    box->transform().SetLocalPosition({-shift, 0, 0});
    Frame();
    box->transform().SetLocalPosition({0, 0, 0});
    Image moved = Frame();
    int diff = 0;
    for (size_t k = 0; k < steady.pixels.size(); ++k) diff += steady.pixels[k] != moved.pixels[k];
    EXPECT_EQ(diff, 0) << shift;
  }
}

// A width too large for any picture (or not a number at all) neither breaks the pass nor hides
// the rim: it draws as the widest outline does.
TEST_P(RenderPixels, AnOutlineWiderThanThePictureDrawsAsTheWidestOne) {
  AddCamera({0, 0, -6});
  MeshRenderer* box = AddShape("box", {0, 0, 0}, kRed);
  Outline* outline = box->gameObject()->AddComponent<Outline>();
  outline->color = kGreen;
  outline->width = 16;
  const Image widest = Frame();
  outline->SetEnabled(false);
  const Image none = Frame();
  outline->SetEnabled(true);
  struct Case {
    float width;
    const Image* want;
  } cases[] = {{1e38f, &widest}, {INFINITY, &widest}, {1e9f, &widest}, {NAN, &none}, {-1e38f, &none}};
  for (const Case& c : cases) {
    outline->width = c.width;
    Image img = Frame();
    int diff = 0;
    for (size_t k = 0; k < img.pixels.size(); ++k) diff += img.pixels[k] != c.want->pixels[k];
    EXPECT_EQ(diff, 0) << "width " << c.width;
  }
}

// A picture that is missing, unreadable or too large shows as magenta and black squares, not as
// white: the fault is seen where it is.
TEST_P(RenderPixels, AMissingPictureShowsTheChecker) {
  Camera* cam = AddCamera({0, 0, -3});
  MeshRenderer* quad = AddShape("quad", {0, 0, 0}, kWhite, {2, 2, 1});
  quad->material().texture = "no_hay_tal_imagen";
  Image shot = Frame();
  int magenta = 0, black = 0, other = 0;
  for (float x = -0.9f; x < 0.9f; x += 0.05f) {
    Color c = PixelAt(shot, *cam, {x, 0.1f, 0});
    if (Near(c, {1, 0, 1, 1})) ++magenta;
    else if (Near(c, kBlack)) ++black;
    else ++other;
  }
  EXPECT_GT(magenta, 3);
  EXPECT_GT(black, 3);
  EXPECT_LE(other, 4) << "only the squares' edges blend";
  // No picture at all is plain white, as before.
  quad->material().texture.clear();
  EXPECT_TRUE(Near(PixelAt(Frame(), *cam, {0.1f, 0.1f, 0}), kWhite));
}

TEST_P(RenderPixels, WorldLaidPicturesRepeatByPositionWhateverTheBoxSize) {
  // A picture of two columns, red then blue, one repeat per metre: on the StandardWorld shader a
  // point shows the column its world position falls in, on a small box and on a large one alike,
  // on their fronts (x and y across), their tops (x and z across) and their sides (z and y across).
  Image img(2, 2);
  for (int y = 0; y < 2; ++y) {
    img.Set(0, y, kRed);
    img.Set(1, y, kBlue);
  }
  Texture::Register("columnas", std::make_shared<Texture>(img, Texture::Filter::Nearest));
  scene().mutableSettings()["render"] = {{"ambientColor", {0.3, 0.3, 0.3}}};
  auto* sun = GameObject::Create("Sol");
  sun->AddComponent<Light>()->type = LightType::Directional;
  sun->transform().SetLocalEulerAngles({45, 0, 0});  // down and along +Z: lights fronts and tops
  MeshRenderer* small = AddShape("box", {-1.5f, 0, 0}, kWhite, {1, 1, 1}, "StandardWorld");
  MeshRenderer* large = AddShape("box", {1.0f, 0.25f, 0}, kWhite, {2, 3.5f, 1}, "StandardWorld");
  for (MeshRenderer* r : {small, large}) {
    r->material().texture = "columnas";
    r->material().tiling = {1, 1};
  }
  auto red = [](const Color& c) { return c.r > c.b + 0.2f; };
  auto blue = [](const Color& c) { return c.b > c.r + 0.2f; };

  Camera* front = AddCamera({0, 0.25f, -6});
  Image shot = Frame();
  for (float x : {-1.75f, 0.25f, 1.25f})
    EXPECT_TRUE(red(PixelAt(shot, *front, {x, 0.25f, -0.5f}))) << "front at x " << x;
  for (float x : {-1.25f, 0.75f, 1.75f})
    EXPECT_TRUE(blue(PixelAt(shot, *front, {x, 0.25f, -0.5f}))) << "front at x " << x;

  front->gameObject()->SetActive(false);
  Camera* above = AddCamera({0, 8, 0}, {90, 0, 0});
  shot = Frame();
  EXPECT_TRUE(red(PixelAt(shot, *above, {-1.75f, 0.5f, 0.2f})));
  EXPECT_TRUE(red(PixelAt(shot, *above, {0.25f, 2.0f, 0.2f})));
  EXPECT_TRUE(blue(PixelAt(shot, *above, {0.75f, 2.0f, 0.2f})));

  // Their west sides take z and y across.
  above->gameObject()->SetActive(false);
  sun->transform().SetLocalEulerAngles({45, 90, 0});
  Camera* side = AddCamera({-8, 0.25f, 0}, {0, 90, 0});
  shot = Frame();
  EXPECT_TRUE(red(PixelAt(shot, *side, {-2.0f, 0.25f, 0.25f})));
  EXPECT_TRUE(blue(PixelAt(shot, *side, {-2.0f, 0.25f, -0.25f})));
  EXPECT_TRUE(red(PixelAt(shot, *side, {0.0f, 1.5f, 0.25f})));
  EXPECT_TRUE(blue(PixelAt(shot, *side, {0.0f, 1.5f, -0.25f})));
}
