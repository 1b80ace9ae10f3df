// What the scene tools prepared in the game scene, read by the game: the lighting lists hold the
// objects their classes say, the interactive objects that are not pickups stand still and the
// pickups do not, and in the yard the wind moves the reeds and the sheets on the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/presentation/IluminacionTemporal.h"
#include "game/presentation/WindZoneController.h"
#include "platform/animation/WindSway.h"
#include "platform/animation/WindZone.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "support/Fixtures.h"
#include "support/ScratchPaths.h"

using namespace engine;

namespace {

class HouseSceneTools : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::UniqueTestPath("vigilia-house-tools");
    std::filesystem::remove_all(dir_);
    DataDirectory::SetPath(dir_);
    Resources::SetRoot(test::AssetsDir().string());
    engine_ = std::make_unique<Engine>();
    engine_->GetModule<PhysicsWorld>();
    engine_->GetModule<NavigationWorld>();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadScene("EscenaJuego", &error)) << error;
    engine_->StepFrames(2);
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  template <class T>
  std::set<const GameObject*> Holders() const {
    std::set<const GameObject*> out;
    for (T* c : engine_->scenes().FindObjectsOfType<T>(true)) out.insert(c->gameObject());
    return out;
  }
  template <class R>
  static std::set<const GameObject*> Objects(const std::vector<R>& refs) {
    std::set<const GameObject*> out;
    for (const R& r : refs) {
      EXPECT_TRUE(r) << "a list entry reads empty";
      if constexpr (std::is_same_v<R, Ref<GameObject>>) out.insert(r.Get());
      else out.insert(r->gameObject());
    }
    return out;
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(HouseSceneTools, TheLightingListsHoldWhatTheirClassesAreAndTheFlagsFollowThem) {
  auto tools = engine_->scenes().FindObjectsOfType<IluminacionTemporal>(true);
  ASSERT_EQ(tools.size(), 1u);
  const IluminacionTemporal& it = *tools[0];
  const auto interactive = Holders<IT_Interactivo>();
  const auto pickups = Holders<IT_Recogible>();
  EXPECT_EQ(Objects(it.objetos), interactive);
  std::set<const GameObject*> notPickups;
  for (const GameObject* o : interactive)
    if (!pickups.contains(o)) notPickups.insert(o);
  EXPECT_EQ(Objects(it.lista), notPickups);
  EXPECT_EQ(it.lista.size(), notPickups.size()) << "each once";
  EXPECT_EQ(Objects(it.lista3), Holders<OJ_Posicion>());
  EXPECT_EQ(Objects(it.lista4), Holders<Light>());
  // The pool of positional players adds sound players of its own once the scene runs: each one
  // of the file is listed, and only those.
  const auto players = Holders<AudioSource>(), cameras = Holders<Camera>();
  for (const GameObject* o : Objects(it.audioSources)) EXPECT_TRUE(players.contains(o)) << o->Path();
  for (const GameObject* o : Objects(it.lista2)) EXPECT_TRUE(cameras.contains(o)) << o->Path();
  EXPECT_GE(it.audioSources.size(), 15u);
  EXPECT_GE(it.lista2.size(), 10u);
  ASSERT_GT(pickups.size(), 10u);
  ASSERT_GT(notPickups.size(), 30u);

  for (const GameObject* o : notPickups) EXPECT_TRUE(o->IsStatic()) << o->Path();
  for (const GameObject* o : pickups) EXPECT_FALSE(o->IsStatic()) << o->Path();
  // A door's leaf hangs under the object that opens it and stands still with it.
  GameObject* leaf = GameObject::Find("Muebles/Cocina/AlacenaCocina/PuertaAlacenaCocina/Hoja");
  ASSERT_NE(leaf, nullptr);
  EXPECT_TRUE(leaf->IsStatic());
  // What sways or walks is never static.
  for (WindSway* s : engine_->scenes().FindObjectsOfType<WindSway>()) {
    EXPECT_FALSE(s->gameObject()->IsStatic()) << s->gameObject()->Path();
    for (MeshRenderer* r : s->gameObject()->GetComponentsInChildren<MeshRenderer>()) EXPECT_FALSE(r->gameObject()->IsStatic());
  }
}

TEST_F(HouseSceneTools, TheYardsWindMovesTheReedsAndTheSheetsWithItsStrengthForTheNight) {
  auto controllers = engine_->scenes().FindObjectsOfType<WindZoneController>();
  ASSERT_EQ(controllers.size(), 1u);
  const WindZoneController& control = *controllers[0];
  ASSERT_EQ(control.windZones.size(), 1u);
  ASSERT_TRUE(control.windZones[0]);
  // The builder's zone blows with a main strength of 1 before "Aplicar".
  EXPECT_FLOAT_EQ(control.windZones[0]->windMain, control.valor);
  const Vec3 downwind = control.windZones[0]->transform().forward();

  auto sways = engine_->scenes().FindObjectsOfType<WindSway>();
  ASSERT_GE(sways.size(), 20u);
  // Per object: the least and most of its angle, and of how far a reed's top (a sheet's lower
  // edge) stands downwind.
  std::vector<float> low(sways.size(), 1e9f), high(sways.size(), -1e9f);
  std::vector<float> leastLean(sways.size(), 1e9f), mostLean(sways.size(), -1e9f);
  for (int frame = 0; frame < 240; ++frame) {
    engine_->Step(1.0f / 60.0f);
    for (size_t i = 0; i < sways.size(); ++i) {
      low[i] = std::min(low[i], sways[i]->angle());
      high[i] = std::max(high[i], sways[i]->angle());
      const float lean = glm::dot(sways[i]->transform().up(), downwind) * (sways[i]->bend < 0 ? -1.0f : 1.0f);
      leastLean[i] = std::min(leastLean[i], lean);
      mostLean[i] = std::max(mostLean[i], lean);
    }
  }
  for (size_t i = 0; i < sways.size(); ++i) {
    const std::string path = sways[i]->gameObject()->Path();
    EXPECT_GT(high[i] - low[i], 1.0f) << path << " hardly moves in four seconds";
    EXPECT_GE(leastLean[i], -1e-4f) << path << " leans into the wind";
    EXPECT_GT(mostLean[i], 0.05f) << path;
  }
}
