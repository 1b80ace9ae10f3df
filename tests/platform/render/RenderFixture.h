// A small windowed engine for render tests: an offscreen window, the renderer, an empty scene
// and helpers to place a camera, shapes and lights and read back what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/HiddenWindow.h"

namespace test {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    engine_ = test::MakeWindowedEngine();
    window_ = test::OpenHiddenWindow(*engine_, kWidth, kHeight, gles_);
    ASSERT_TRUE(window_) << "no GL window (SDL_VIDEODRIVER=offscreen should give one)";
    renderer_ = &engine_->GetModule<engine::Renderer>();
    ASSERT_TRUE(renderer_->active());
    engine_->scenes().CreateEmptyScene("Prueba");
  }
  void TearDown() override { engine_.reset(); }

  engine::Scene& scene() { return *engine_->scenes().activeScene(); }

  /// A camera at `position` looking along +Z (turned by `euler` degrees).
  engine::Camera* AddCamera(const engine::Vec3& position = {0, 0, -5}, const engine::Vec3& euler = {0, 0, 0}) {
    auto* go = engine::GameObject::Create("Camara");
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalEulerAngles(euler);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    return cam;
  }

  /// A shape with an unlit material of `color`, so pixels read back exactly.
  engine::MeshRenderer* AddShape(const std::string& mesh, const engine::Vec3& position, const engine::Color& color,
                                 const engine::Vec3& scale = {1, 1, 1}, const std::string& shader = "Unlit") {
    auto* go = engine::GameObject::Create(mesh);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->SetMeshName(mesh);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->material().shader = shader;
    r->material().color = color;
    return r;
  }

  engine::Image Frame() {
    engine_->Step(1.0f / 60.0f);
    return renderer_->CaptureScreen();
  }

  /// The screen pixel where `camera` sees the world point.
  static engine::Color PixelAt(const engine::Image& img, const engine::Camera& camera, const engine::Vec3& world) {
    engine::Vec3 v = camera.WorldToViewportPoint(world, static_cast<float>(img.width) / img.height);
    int x = static_cast<int>(v.x * img.width);
    int y = static_cast<int>((1.0f - v.y) * img.height);
    return img.At(x, y);
  }

  bool gles_ = false;
  std::unique_ptr<engine::Engine> engine_;
  engine::Window* window_ = nullptr;
  engine::Renderer* renderer_ = nullptr;
};

inline ::testing::AssertionResult Near(const engine::Color& got, const engine::Color& want, float tol = 0.03f) {
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << got.r << ", " << got.g << ", " << got.b << ") wanted ("
                                       << want.r << ", " << want.g << ", " << want.b << ")";
}

}  // namespace test
