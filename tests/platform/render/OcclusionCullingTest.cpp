// What a wall hides is left out of the view without changing the picture, and comes back when
// it moves out, the wall goes or the view turns away and back; on desktop GL and on GL ES.
#include <cmath>

#include "RenderFixture.h"
#include "platform/core/Json.h"
#include "platform/render/OcclusionCulling.h"
#include "platform/render/StaticBatches.h"

using namespace engine;
using test::RenderFixture;

namespace {

Json Box(const std::string& name, const Vec3& at, const Vec3& scale, const Color& c) {
  return {{"name", name},
          {"static", true},
          {"position", {at.x, at.y, at.z}},
          {"scale", {scale.x, scale.y, scale.z}},
          {"components", Json::array({{{"type", "MeshFilter"}, {"mesh", "box"}},
                                      {{"type", "MeshRenderer"},
                                       {"material", {{"shader", "Unlit"}, {"color", {c.r, c.g, c.b}}}}}})}};
}

// A red wall in front of the camera; behind it three blue boxes (merged into one batch) and
// beside it, seen past its edge, a green box.
std::string Yard() {
  Json objects = Json::array();
  objects.push_back(Box("Muro", {0, 0, 0}, {4, 4, 0.2f}, {1, 0, 0, 1}));
  for (int x = -1; x <= 1; ++x)
    objects.push_back(Box("Detras_" + std::to_string(x + 1), {x * 1.0f, 0, 3}, {0.8f, 0.8f, 0.8f}, {0, 0, 1, 1}));
  objects.push_back(Box("Fuera", {3.5f, 0, 3}, {0.8f, 0.8f, 0.8f}, {0, 1, 0, 1}));
  return Json{{"objects", objects}}.dump();
}

class Occlusion : public RenderFixture {
 protected:
  void Load(bool culling) {
    renderer_->SetOcclusionCulling(culling);
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Patio", Yard(), &error)) << error;
    camera_ = AddCamera({0, 0, -5});
  }
  // Frames enough for every hidden thing to have been tested once and answered.
  Image Settle() {
    Image img;
    for (int i = 0; i < OcclusionCulling::kRetestFrames + 2; ++i) img = Frame();
    return img;
  }
  static int Differences(const Image& a, const Image& b) {
    int n = 0;
    for (size_t k = 0; k < a.pixels.size(); ++k) n += a.pixels[k] != b.pixels[k];
    return n;
  }
  const Renderer::Stats& stats() const { return renderer_->lastFrameStats(); }

  void ExpectHiddenBatchLeftOut() {
    Load(false);
    const Image plain = Settle();
    EXPECT_EQ(stats().drawCalls, 3) << "wall, blue batch, green box";
    EXPECT_EQ(stats().occluded, 0);
    EXPECT_EQ(stats().occlusionTests, 0);
    Load(true);
    EXPECT_EQ(Differences(plain, Settle()), 0);
    // Frame after frame the blue batch is never drawn: only, now and then, its box is tested.
    int drawn = 0, tests = 0;
    for (int i = 0; i < 2 * OcclusionCulling::kRetestFrames; ++i) {
      EXPECT_EQ(Differences(plain, Frame()), 0);
      EXPECT_EQ(stats().occluded, 1);
      drawn += stats().drawCalls - stats().occlusionTests;
      tests += stats().occlusionTests;
    }
    EXPECT_EQ(drawn, 2 * 2 * OcclusionCulling::kRetestFrames) << "the wall and the green box, each frame";
    EXPECT_EQ(tests, 2);
  }

  Camera* camera_ = nullptr;
};

class OcclusionOnGles : public Occlusion {
 protected:
  void SetUp() override {
    gles_ = true;
    Occlusion::SetUp();
  }
};

}  // namespace

TEST_F(Occlusion, ABatchBehindAWallIsNotDrawnAndThePictureIsTheSame) {
  Load(true);
  Frame();
  // The three boxes behind are one batch, and the first frame draws everything it has not seen.
  EXPECT_EQ(stats().drawCalls, 3);
  EXPECT_EQ(stats().occluded, 0);
  ExpectHiddenBatchLeftOut();
}

TEST_F(OcclusionOnGles, ABatchBehindAWallIsNotDrawnAndThePictureIsTheSame) {
  ExpectHiddenBatchLeftOut();
}

TEST_F(Occlusion, WhatComesOutFromBehindIsDrawnAgain) {
  // A lone box behind the wall (made after the scene became active, so not merged).
  Load(true);
  MeshRenderer* lone = AddShape("box", {0, 1, 2}, {1, 1, 0, 1}, {0.5f, 0.5f, 0.5f});
  Settle();
  EXPECT_EQ(stats().occluded, 2) << "the batch and the lone box";

  // Moved out past the wall's edge, it is drawn in the very next frame.
  lone->transform().SetLocalPosition({0, 3.6f, 2});
  Image img = Frame();
  EXPECT_EQ(stats().occluded, 1);
  EXPECT_TRUE(test::Near(PixelAt(img, *camera_, {0, 3.6f, 1.75f}), {1, 1, 0, 1}));

  // The view turned away and back: what was hidden is drawn at once, then left out again.
  camera_->transform().SetLocalEulerAngles({0, 180, 0});
  Frame();
  EXPECT_EQ(stats().occluded, 0);
  camera_->transform().SetLocalEulerAngles({0, 0, 0});
  Frame();
  EXPECT_EQ(stats().occluded, 0);
  Settle();
  EXPECT_EQ(stats().occluded, 1);

  // The wall goes: the batch behind shows within the frames of one test round.
  GameObject::Find("Muro")->SetActive(false);
  int frames = 0;
  do {
    img = Frame();
    ++frames;
  } while (stats().occluded > 0 && frames < 2 * OcclusionCulling::kRetestFrames);
  EXPECT_LE(frames, OcclusionCulling::kRetestFrames + 1);
  EXPECT_EQ(stats().occluded, 0);
  EXPECT_TRUE(test::Near(PixelAt(img, *camera_, {0, 0, 2.6f}), {0, 0, 1, 1}));
}
