// The renderer's frame on the null render device, where there is no graphics API: what it
// chooses to draw, what it leaves out and what it gives back when the context goes.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Gpu.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/NullWindowDevice.h"
#include "platform/render/Outline.h"
#include "platform/render/PictureEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/HiddenWindow.h"

using namespace engine;

namespace {

class NullRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = test::MakeWindowedEngine();
    Window& window = engine_->GetModule<Window>();
    window.UseDevice(std::make_unique<NullWindowDevice>(true));
    Window::Options wo;
    wo.width = 320;
    wo.height = 200;
    ASSERT_TRUE(window.Open(wo));
    device_ = dynamic_cast<NullRenderDevice*>(window.renderDevice());
    ASSERT_NE(device_, nullptr);
    renderer_ = &engine_->GetModule<Renderer>();
    ASSERT_TRUE(renderer_->active());
    engine_->scenes().CreateEmptyScene("Prueba");
    auto* go = GameObject::Create("Camara");
    go->transform().SetLocalPosition({0, 0, -5});
    camera_ = go->AddComponent<Camera>();
  }

  GameObject* AddBox(const std::string& name, const Vec3& at, const Color& color) {
    auto* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    go->AddComponent<MeshFilter>()->SetMeshName("box");
    auto* r = go->AddComponent<MeshRenderer>();
    r->material().shader = "Unlit";
    r->material().color = color;
    return go;
  }

  std::unique_ptr<Engine> engine_;
  NullRenderDevice* device_ = nullptr;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
};

// In front, behind the camera, on a layer the camera leaves out, and see-through: the frame
// draws the first and the last, counts the one behind as culled and the other not at all, and
// every draw it counts is one the device was given.
TEST_F(NullRendering, AFrameDrawsWhatTheCameraSeesAndCountsWhatItLeavesOut) {
  AddBox("Delante", {0, 0, 0}, {1, 0, 0, 1});
  AddBox("Detras", {0, 0, -12}, {0, 1, 0, 1});
  AddBox("OtraCapa", {1, 0, 0}, {0, 0, 1, 1})->SetLayer(5);
  AddBox("Vidrio", {-1, 0, 0}, {1, 1, 1, 0.5f});
  camera_->cullingMask = ~(1 << 5);

  for (int frame = 0; frame < 3; ++frame) {
    const long before = device_->draws();
    engine_->Step(1.0f / 60.0f);
    const Renderer::Stats& s = renderer_->lastFrameStats();
    EXPECT_EQ(s.cameras, 1);
    EXPECT_EQ(s.drawCalls, 2) << "frame " << frame;
    EXPECT_EQ(s.triangles, 24);
    EXPECT_EQ(s.culled, 1);
    EXPECT_EQ(s.occluded, 0) << "the null device's queries always see something";
    EXPECT_EQ(device_->draws() - before, s.drawCalls);
  }

  // An outline and a picture effect add their passes, and their draws still reach the device.
  GameObject::Find("Delante")->AddComponent<Outline>()->width = 3;
  camera_->gameObject()->AddComponent<PictureEffect>();
  const long before = device_->draws();
  engine_->Step(1.0f / 60.0f);
  EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 5) << "two shapes, the outline's mask and rim, one effect";
  EXPECT_EQ(device_->draws() - before, 5);

  const Image shot = renderer_->CaptureScreen();
  EXPECT_EQ(shot.width, 320);
  EXPECT_EQ(shot.height, 200);
}

// When the context goes, everything the frame made on the device (meshes, pictures, picture
// buffers, programs, queries, the interface's buffers) is given back, so a new context starts clean.
TEST_F(NullRendering, TheEndOfTheContextGivesBackEverythingTheFramesMade) {
  AddBox("Delante", {0, 0, 0}, {1, 0, 0, 1});
  AddBox("Vidrio", {-1, 0, 0}, {1, 1, 1, 0.5f});
  GameObject::Find("Delante")->AddComponent<Outline>()->width = 2;
  camera_->gameObject()->AddComponent<PictureEffect>();
  for (int frame = 0; frame < 10; ++frame) engine_->Step(1.0f / 60.0f);
  ASSERT_GT(device_->liveObjects(), 0u);
  ASSERT_GE(device_->textureBytes(), 320u * 200u * 4u) << "at least the screen picture";

  Gpu::ReleaseAll();
  EXPECT_EQ(device_->liveObjects(), 0u);
  EXPECT_EQ(device_->textureBytes(), 0u);
  EXPECT_FALSE(renderer_->active());
}

}  // namespace
