// Still meshes of static objects merged by material when a scene becomes active, culled by the
// view, lit from the lights prepared for them, and members that change drawn on their own,
// checked on read-back pixels and the frame's draw counts.
#include <cmath>

#include "RenderFixture.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Json.h"
#include "platform/render/Mesh.h"
#include "platform/render/StaticBatches.h"
#include "support/LogCapture.h"

using namespace engine;
using test::Near;
using test::RenderFixture;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

Json Box(const std::string& name, float x, float y, float z, const Color& c, float size = 0.8f, bool still = true) {
  return {{"name", name},
          {"static", still},
          {"position", {x, y, z}},
          {"scale", {size, size, size}},
          {"components", Json::array({{{"type", "MeshFilter"}, {"mesh", "box"}},
                                      {{"type", "MeshRenderer"},
                                       {"material", {{"shader", "Standard"}, {"color", {c.r, c.g, c.b}}}}}})}};
}

// A wall of boxes, red and green in a checked pattern, lit by one lamp; one blue box apart.
std::string Wall(bool blueStill = true) {
  Json objects = Json::array();
  for (int x = -4; x <= 4; ++x)
    for (int y = -3; y <= 3; ++y)
      objects.push_back(Box("Caja_" + std::to_string(x) + "_" + std::to_string(y), x * 1.0f, y * 1.0f, 5.0f,
                            (x + y) % 2 ? kRed : kGreen));
  objects.push_back(Box("Azul", 0, 0, 3.0f, kBlue, 0.5f, blueStill));
  objects.push_back({{"name", "Lampara"},
                     {"static", true},
                     {"position", {0, 0, 0}},
                     {"components", Json::array({{{"type", "Light"}, {"range", 20}, {"intensity", 1.5}}})}});
  return Json{{"objects", objects}}.dump();
}

class StaticBatching : public RenderFixture {
 protected:
  void Load(bool merged, bool blueStill = true) {
    renderer_->SetStaticBatching(merged);
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Muro", Wall(blueStill), &error)) << error;
    camera_ = AddCamera({0, 0, -4});
  }
  MeshRenderer* Piece(const std::string& name) {
    return GameObject::Find(name)->GetComponent<MeshRenderer>();
  }
  static int Differences(const Image& a, const Image& b) {
    int n = 0;
    for (size_t k = 0; k < a.pixels.size(); ++k) n += std::abs(int(a.pixels[k]) - int(b.pixels[k])) > 2;
    return n;
  }
  Camera* camera_ = nullptr;
};

}  // namespace

TEST_F(StaticBatching, MergedMeshesLookTheSameInFarFewerDraws) {
  Load(false);
  const Image alone = Frame();
  const int aloneDraws = renderer_->lastFrameStats().drawCalls;
  Load(true);
  const Image merged = Frame();
  const int mergedDraws = renderer_->lastFrameStats().drawCalls;
  EXPECT_EQ(Differences(alone, merged), 0);
  EXPECT_EQ(aloneDraws, 64);
  // Red, green and blue batches, the wall's two colours each cut in two halves at most.
  EXPECT_LE(mergedDraws, 5);
  EXPECT_EQ(renderer_->staticBatches().memberCount(), 64u);
  EXPECT_TRUE(Near(PixelAt(merged, *camera_, {0, 0, 3}), {0, 0, 1, 1}, 0.6f)) << "the blue box in front";
}

TEST_F(StaticBatching, AnObjectThatIsNotStaticIsDrawnOnItsOwn) {
  Load(false);
  const Image alone = Frame();
  Load(true, false);
  const Image merged = Frame();
  EXPECT_EQ(Differences(alone, merged), 0);
  EXPECT_EQ(renderer_->staticBatches().memberCount(), 63u);
  EXPECT_FALSE(Piece("Azul")->IsBatched());
  EXPECT_TRUE(Piece("Caja_0_0")->IsBatched());
}

// Far along the view, a row of still white boxes beside one box that is not static, lit by a
// lamp of their own; behind the camera, eight static lamps that light nothing in view but come
// nearer the eye than the far lamp does.
std::string FarRow(bool withNearLamps) {
  auto lamp = [](const std::string& name, Vec3 at, float range, bool still) {
    return Json{{"name", name},
                {"static", still},
                {"position", {at.x, at.y, at.z}},
                {"components", Json::array({{{"type", "Light"}, {"range", range}, {"intensity", 2.0}}})}};
  };
  Json objects = Json::array();
  for (int x = -2; x <= 1; ++x) objects.push_back(Box("Fila_" + std::to_string(x), x * 1.0f, 0, 40.0f, {1, 1, 1, 1}));
  objects.push_back(Box("Suelta", 2.0f, 0, 40.0f, {1, 1, 1, 1}, 0.8f, false));
  objects.push_back(lamp("LamparaLejana", {0, 0, 37.5f}, 4.0f, true));
  if (withNearLamps)
    for (int i = 0; i < 8; ++i) objects.push_back(lamp("Cerca" + std::to_string(i), {i * 0.5f - 2.0f, 0, 28}, 1.5f, true));
  return Json{{"settings", {{"render", {{"ambientColor", {0, 0, 0}}}}}}, {"objects", objects}}.dump();
}

TEST_F(StaticBatching, StillMeshesAreLitByTheLightsPreparedForThem) {
  std::string error;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Fila", FarRow(true), &error)) << error;
  Camera* cam = AddCamera({0, 0, 30});
  Image img = Frame();
  ASSERT_TRUE(Piece("Fila_0")->IsBatched());
  ASSERT_FALSE(Piece("Suelta")->IsBatched());
  const auto brightness = [&](const Image& i, Vec3 at) {
    const Color c = PixelAt(i, *cam, at);
    return c.r + c.g + c.b;
  };
  // The camera's eight lights are the near lamps; the merged row still has its own lamp, the lone
  // box only the camera's.
  EXPECT_GT(brightness(img, {0, 0, 39.6f}), 0.6f);
  EXPECT_LT(brightness(img, {2, 0, 39.6f}), 0.05f);
  // A prepared lamp that is switched off lights nothing.
  GameObject::Find("LamparaLejana")->SetActive(false);
  img = Frame();
  EXPECT_LT(brightness(img, {0, 0, 39.6f}), 0.05f);
  // A light on an object that is not static lights the merged row too.
  auto* torch = GameObject::Create("Linterna");
  torch->transform().SetLocalPosition({0, 0, 37});
  torch->AddComponent<Light>()->range = 8.0f;
  img = Frame();
  EXPECT_GT(brightness(img, {0, 0, 39.6f}), 0.3f);
}

TEST_F(StaticBatching, MergedAndAloneLookTheSameWithFewLights) {
  std::string error;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Fila", FarRow(false), &error)) << error;
  renderer_->SetStaticBatching(false);
  Camera* cam = AddCamera({0, 0, 30});
  const Image alone = Frame();
  renderer_->SetStaticBatching(true);
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Fila", FarRow(false), &error)) << error;
  cam = AddCamera({0, 0, 30});
  const Image merged = Frame();
  EXPECT_EQ(Differences(alone, merged), 0);
  EXPECT_GT(PixelAt(merged, *cam, {0, 0, 39.6f}).r, 0.2f);
}

TEST_F(StaticBatching, AMemberThatChangesIsDrawnOnItsOwnFromTheNextFrame) {
  Load(true);
  Frame();
  MeshRenderer* moved = Piece("Caja_1_0");  // red, right of the centre
  MeshRenderer* hidden = Piece("Caja_-1_0");
  MeshRenderer* recoloured = Piece("Caja_0_1");
  ASSERT_TRUE(moved->IsBatched());
  moved->transform().SetLocalPosition({1.0f, 0, 2.0f});  // towards the camera
  hidden->gameObject()->SetActive(false);
  recoloured->material().color = kBlue;
  GameObject::Destroy(GameObject::Find("Caja_0_-1"));
  Frame();  // the destroyed box goes at the end of this frame
  const Image img = Frame();
  EXPECT_FALSE(moved->IsBatched());
  EXPECT_FALSE(recoloured->IsBatched());
  EXPECT_EQ(renderer_->staticBatches().memberCount(), 60u);
  // Each shows as it is now, as a scene that never merged would.
  Load(false);
  GameObject::Find("Caja_1_0")->transform().SetLocalPosition({1.0f, 0, 2.0f});
  GameObject::Find("Caja_-1_0")->SetActive(false);
  Piece("Caja_0_1")->material().color = kBlue;
  GameObject::Destroy(GameObject::Find("Caja_0_-1"));
  Frame();
  EXPECT_EQ(Differences(img, Frame()), 0);
  EXPECT_EQ(renderer_->staticBatches().memberCount(), 0u);
}

TEST_F(StaticBatching, WhatTheCameraDoesNotFaceIsNotDrawn) {
  Load(true);
  Frame();
  const int facing = renderer_->lastFrameStats().drawCalls;
  EXPECT_EQ(renderer_->lastFrameStats().culled, 0);
  camera_->transform().SetLocalEulerAngles({0, 180, 0});  // the wall is behind
  const Image away = Frame();
  EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 0) << "was " << facing;
  EXPECT_GE(renderer_->lastFrameStats().culled, 3);
  EXPECT_TRUE(Near(away.At(kWidth / 2, kHeight / 2), kBlack));
  // Not merged, each box is left out on its own.
  Load(false);
  camera_->transform().SetLocalEulerAngles({0, 180, 0});
  Frame();
  EXPECT_EQ(renderer_->lastFrameStats().culled, 64);
  // Facing the wall again, nothing is left out.
  camera_->transform().SetLocalEulerAngles({0, 0, 0});
  Frame();
  EXPECT_EQ(renderer_->lastFrameStats().culled, 0);
}

TEST_F(StaticBatching, AMissingModelIsOneErrorAndACheckerBox) {
  test::LogCapture log;
  Camera* cam = AddCamera({0, 0, -3});
  MeshRenderer* r = AddShape("no_hay_tal_modelo", {0, 0, 0}, kRed, {2, 2, 2});
  Image img = Frame();
  Frame();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("no_hay_tal_modelo"), std::string::npos) << log.errors[0];
  int magenta = 0, black = 0;
  for (float x = -0.9f; x < 0.9f; x += 0.05f) {
    Color c = PixelAt(img, *cam, {x, 0.05f, -1});
    magenta += Near(c, {1, 0, 1, 1});
    black += Near(c, kBlack);
  }
  EXPECT_GT(magenta, 3);
  EXPECT_GT(black, 3);
  // A mesh set from code to nothing is not a missing model: nothing is drawn, nothing said.
  r->gameObject()->GetComponent<MeshFilter>()->SetMesh(nullptr);
  EXPECT_TRUE(Near(Frame().At(kWidth / 2, kHeight / 2), kBlack));
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(StaticBatching, AScriptReadsTheFramesDrawCalls) {
  Load(true);
  ScriptRunner runner({*engine_, [this](float dt) { engine_->Step(dt); }, nullptr});
  std::vector<std::string> printed;
  runner.print = [&](const std::string& s) { printed.push_back(s); };
  std::string error;
  auto run = [&](const std::string& line) {
    error.clear();  // a line runs only with no error left from the one before
    return runner.RunLine(line, &error);
  };
  ASSERT_TRUE(run("frames 2")) << error;
  const int draws = renderer_->lastFrameStats().drawCalls;
  ASSERT_GT(draws, 0);
  EXPECT_TRUE(run("expect-draw-calls " + std::to_string(draws))) << error;
  EXPECT_FALSE(run("expect-draw-calls " + std::to_string(draws - 1)));
  EXPECT_NE(error.find(std::to_string(draws) + " draw calls"), std::string::npos) << error;
  for (const char* bad : {"expect-draw-calls", "expect-draw-calls tres", "expect-draw-calls -1", "expect-draw-calls 3 4"}) {
    EXPECT_FALSE(run(bad)) << bad;
    EXPECT_NE(error.find("one whole number"), std::string::npos) << bad << ": " << error;
  }
  ASSERT_TRUE(run("render-stats")) << error;
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].rfind("render-stats drawCalls " + std::to_string(draws) + " ", 0), 0u) << printed[0];
}
