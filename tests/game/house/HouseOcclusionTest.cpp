// The game's house drawn with occlusion culling looks exactly as it does without, from the
// places the benchmark measures, and from the yard most of what stands behind the walls is left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/OcclusionCulling.h"
#include "platform/render/Renderer.h"
#include "support/Fixtures.h"
#include "support/HiddenWindow.h"
#include "support/ScratchPaths.h"

using namespace engine;

namespace {

// Where to put the player and which way to face it, angles in degrees. The yaw turns the player's
// body, while the pitch goes to its look component.
struct Viewpoint {
  const char* name;
  Vec3 feet;
  float yaw, pitch;
};
// The test picks out "yard" by its name to demand a minimum of occluded draws, so renaming that
// entry would silently drop the check.
const Viewpoint kViewpoints[] = {
    {"start room", {15.0f, 0.0f, 10.5f}, 0.0f, -5.0f}, {"kitchen", {18.2f, 0.0f, 10.5f}, 60.0f, -5.0f},
    {"basement", {8.0f, -3.2f, 2.0f}, 30.0f, -5.0f},   {"cinema", {6.8f, 0.0f, 15.5f}, 200.0f, -5.0f},
    {"yard", {20.0f, 0.0f, 35.0f}, 200.0f, 0.0f},
};

// Counts the pixels whose red, green or blue differ; alpha is ignored. A pixel off in both red and
// green counts once. Images of unequal size give -1, so a result of 0 also means the sizes match.
int Differences(const Image& a, const Image& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int n = 0;
  for (size_t k = 0; k < a.pixels.size(); k += 4)
    n += a.pixels[k] != b.pixels[k] || a.pixels[k + 1] != b.pixels[k + 1] || a.pixels[k + 2] != b.pixels[k + 2];
  return n;
}

}  // namespace

TEST(HouseOcclusion, EveryViewLooksTheSameWithFewerDraws) {
  const auto dir = test::UniqueTestPath("vigilia-house-occlusion");
  std::filesystem::remove_all(dir);
  DataDirectory::SetPath(dir);
  Resources::SetRoot(test::AssetsDir().string());
  Log::SetMinimumLevel(LogLevel::Error);
  auto engine = test::MakeWindowedEngine();
  ASSERT_TRUE(test::OpenHiddenWindow(*engine, 320, 180)) << "no GL window";
  Renderer& renderer = engine->GetModule<Renderer>();
  ASSERT_TRUE(renderer.active());
  engine->GetModule<PhysicsWorld>();
  engine->GetModule<NavigationWorld>();
  std::string error;
  ASSERT_TRUE(engine->scenes().LoadScene("EscenaJuego", &error)) << error;
  engine->StepFrames(4 * 60);  // the player's opening is over
  auto players = engine->scenes().FindObjectsOfType<FirstPersonController>();
  ASSERT_FALSE(players.empty());
  FirstPersonController* player = players.front();

  for (const Viewpoint& v : kViewpoints) {
    SCOPED_TRACE(v.name);
    player->transform().SetPosition(v.feet);
    player->transform().SetRotation(math::FromEulerDegrees(Vec3(0, v.yaw, 0)));
    if (auto* look = player->GetComponent<FirstPersonLook>()) look->SetPitch(v.pitch);
    // Switched on again for each view, because the pass before ends with culling off.
    renderer.SetOcclusionCulling(true);
    // The player has just jumped to a new place, so the culling gets its whole retest interval and
    // two frames more to settle on this view before anything is compared.
    for (int i = 0; i < OcclusionCulling::kRetestFrames + 2; ++i) engine->Step(1.0f / 60.0f);
    // The same moment drawn again both ways: nothing moves in between.
    renderer.RenderFrame();
    const Image culled = renderer.CaptureScreen();
    // Read before the second RenderFrame, since these are the figures of the last frame only.
    const Renderer::Stats on = renderer.lastFrameStats();
    renderer.SetOcclusionCulling(false);
    renderer.RenderFrame();
    const Image plain = renderer.CaptureScreen();
    const Renderer::Stats off = renderer.lastFrameStats();
    EXPECT_EQ(Differences(plain, culled), 0);
    // Equality is allowed: a view may have nothing to leave out.
    EXPECT_LE(on.drawCalls, off.drawCalls);
    EXPECT_EQ(off.occluded, 0);
    if (std::string(v.name) == "yard") {
      // With 300 draws unculled, at least 100 must be occluded; the division rounds down.
      EXPECT_GE(on.occluded, off.drawCalls / 3) << "drawn " << on.drawCalls << " of " << off.drawCalls;
    }
  }
  // The engine goes first, so that it is gone before its data directory is deleted.
  engine.reset();
  std::filesystem::remove_all(dir);
}
