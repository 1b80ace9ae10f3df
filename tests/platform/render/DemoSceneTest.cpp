// The demonstration scene renders, and its screenshot shows what the scene's faults would
// break: the ghost on a layer the camera leaves out is not drawn, and the glass at opacity 0
// shows what is behind it.
#include "support/ScratchPaths.h"
#include <cstdlib>

#include "RenderFixture.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

using namespace engine;
using test::Near;

class DemoScene : public test::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    window_->SetSize(640, 360);
    // Only the room and the player who carries the camera.
    auto text = Resources::ReadText("scenes/EscenaDemostracion.json");
    ASSERT_TRUE(text.has_value());
    Json scene = Json::parse(*text);
    Json rooms = Json::array();
    for (auto& o : scene["objects"])
      if (o.value("name", "") == "Sala" || o.value("name", "") == "Jugador") rooms.push_back(o);
    ASSERT_EQ(rooms.size(), 2u) << "the 3D part lives under the roots 'Sala' and 'Jugador'";
    scene["objects"] = rooms;
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("EscenaDemostracion", scene.dump(), &error)) << error;
    camera_ = GameObject::Find("Jugador/CamaraPrincipal")->GetComponent<Camera>();
    ASSERT_NE(camera_, nullptr);
  }
  Image Shot() {
    engine_->StepFrames(2);
    std::string path = test::UniqueTestPath("EscenaDemostracion.png").string();
    if (const char* keep = std::getenv("VIGILIA_SHOT_DIR")) path = std::string(keep) + "/EscenaDemostracion.png";
    std::string error;
    EXPECT_TRUE(renderer_->Screenshot(path, &error)) << error;
    return Image::LoadFile(path);
  }
  Camera* camera_ = nullptr;
};

TEST_F(DemoScene, GhostOnAHiddenLayerIsNotDrawn) {
  GameObject* ghost = GameObject::Find("Sala/Fantasma");
  ASSERT_NE(ghost, nullptr);
  ASSERT_FALSE(camera_->DrawsLayer(ghost->layer()));
  const Vec3 centre = ghost->transform().position();
  Image shot = Shot();
  ASSERT_EQ(shot.width, 640);
  Color seen = PixelAt(shot, *camera_, centre);
  EXPECT_FALSE(Near(seen, {1, 0, 0, 1}, 0.2f)) << "the ghost's red shows";
  // What is there is the room behind it: the same pixel with the ghost switched off.
  ghost->SetActive(false);
  EXPECT_TRUE(Near(PixelAt(Shot(), *camera_, centre), seen, 0.01f));
  // And the check itself can fail: with its layer in the mask the ghost is plainly there.
  ghost->SetActive(true);
  camera_->cullingMask = -1;
  EXPECT_TRUE(Near(PixelAt(Shot(), *camera_, centre), {1, 0, 0, 1}, 0.02f));
}

TEST_F(DemoScene, GlassAtOpacityZeroShowsWhatIsBehind) {
  GameObject* glass = GameObject::Find("Sala/VidrioInvisible");
  ASSERT_NE(glass, nullptr);
  auto& material = glass->GetComponent<MeshRenderer>()->material();
  ASSERT_FLOAT_EQ(material.color.a, 0.0f);
  const Vec3 centre = glass->transform().position();
  Image with = Shot();
  glass->SetActive(false);
  Image without = Shot();
  EXPECT_TRUE(Near(PixelAt(with, *camera_, centre), PixelAt(without, *camera_, centre), 0.01f));
  // Half opaque, its red shows over the box behind.
  glass->SetActive(true);
  material.color.a = 0.5f;
  Color half = PixelAt(Shot(), *camera_, centre);
  Color behind = PixelAt(without, *camera_, centre);
  EXPECT_NEAR(half.r, 0.5f + behind.r * 0.5f, 0.03f);
  EXPECT_NEAR(half.g, behind.g * 0.5f, 0.03f);
}

TEST_F(DemoScene, EveryMeshKindAndTheSecurityScreenAreDrawn) {
  Image shot = Shot();
  // Each object's centre differs from the bare room: it is drawn and lit.
  const char* objects[] = {"Caja", "Esfera", "Cilindro", "Muñeco", "Mesa", "Suelo"};
  for (const char* name : objects) {
    GameObject* o = GameObject::Find(std::string("Sala/") + name);
    ASSERT_NE(o, nullptr) << name;
    Vec3 p = o->transform().position();
    if (std::string(name) == "Mesa") p.y = 0.78f;  // the table top
    if (std::string(name) == "Suelo") p = {0, 0, 0};
    Color c = PixelAt(shot, *camera_, p);
    EXPECT_GT(c.r + c.g + c.b, 0.15f) << name << " is dark: unlit or missing";
  }
  // The screen on the back wall shows the security camera's picture, not a flat colour.
  auto rt = RenderTexture::Find("PantallaSeguridad");
  ASSERT_NE(rt, nullptr);
  Image view = rt->ReadPixels();
  Color a = view.At(40, 100), b = view.At(200, 30);
  EXPECT_FALSE(Near(a, b, 0.02f)) << "the security picture is one colour";
  const auto& stats = renderer_->lastFrameStats();
  EXPECT_EQ(stats.cameras, 2);
  EXPECT_EQ(stats.lights, 3);
  EXPECT_GT(stats.drawCalls, 20);
}
