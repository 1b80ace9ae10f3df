// Shared utilities: shuffles, angles, snapping, tag searches and the foot point.
#include <gtest/gtest.h>

#include "game/core/MetodosDeExtension.h"
#include "game/core/ST_Utilidades.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/ScratchPaths.h"

TEST(ST_Utilidades, MezclarKeepsTheElementsAndDrawsNothingForShortLists) {
  std::vector<int> empty, one{7};
  // A copy of the complete generator state. Comparing states reveals even a single draw, which the
  // unchanged lists would not.
  const std::mt19937_64 before = engine::Random::Generator();
  ST_Utilidades::Mezclar(empty);
  ST_Utilidades::Mezclar(one);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_TRUE(before == engine::Random::Generator());  // no number was drawn
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ST_Utilidades::Mezclar(many);
  // Sorting a copy removes the order, which is random, and leaves the question of whether an
  // element was lost or doubled.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Shuffles and picks draw from the engine's seeded generator: the same seed gives the same
// order and the same pick, and an empty list gives nothing instead of reading past its end.
TEST(ST_Utilidades, ShufflesAndPicksRepeatWithTheSeedAndAnEmptyListGivesNothing) {
  // Shuffles, then appends one pick to the list, so a single comparison of eleven numbers covers
  // both the order and the pick.
  auto run = [] {
    std::vector<int> lista{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ST_Utilidades::Mezclar(lista);
    lista.push_back(*ST_Utilidades::Random(lista));
    return lista;
  };
  engine::Random::Seed(1234);
  const std::vector<int> first = run();
  engine::Random::Seed(1234);
  EXPECT_EQ(run(), first);
  engine::Random::Seed(4321);
  // Ten elements have 3,628,800 orders, so two seeds are very unlikely to agree. The seeds are
  // fixed, so the result does not vary between runs.
  EXPECT_NE(run(), first);

  // Taken after the runs above, so the comparison covers just the two picks from empty lists.
  const std::mt19937_64 before = engine::Random::Generator();
  EXPECT_FALSE(ST_Utilidades::Random(std::vector<engine::AudioClipPtr>{}).has_value());
  EXPECT_FALSE(ST_Utilidades::Random(std::vector<int>{}).has_value());
  EXPECT_TRUE(before == engine::Random::Generator());
  EXPECT_EQ(ST_Utilidades::Random(std::vector<int>{42}), 42);
}

TEST(ST_Utilidades, AnguloAndAdaptar) {
  // Angles above 180 come back as their negative equivalent: 180.5 - 360 = -179.5 and 359 - 360 =
  // -1. Exactly 180 is kept, which makes it the upper end of the range.
  struct Case {
    float in, out;
  } angles[] = {{180, 180}, {180.5f, -179.5f}, {359, -1}, {0, 0}, {90, 90}};
  for (auto& c : angles) EXPECT_FLOAT_EQ(ST_Utilidades::Angulo(c.in), c.out) << c.in;
  // The arguments are value, margin, minimum and maximum: 9.9 lies within 0.2 of 10 and snaps to
  // it.
  EXPECT_FLOAT_EQ(ST_Utilidades::Adaptar(9.9f, 0.2f, 0, 10), 10.0f);
  // Zero attracts as well as the two ends: the minimum is -5, far from 0.1, and still the result
  // is 0.
  EXPECT_FLOAT_EQ(ST_Utilidades::Adaptar(0.1f, 0.2f, -5, 10), 0.0f);
  EXPECT_FLOAT_EQ(ST_Utilidades::Adaptar(0.1f, 0.5f, 0, 0), 0.0f);
  EXPECT_FLOAT_EQ(ST_Utilidades::Adaptar(0.05f, 0.2f, 0, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(ST_Utilidades::Adaptar(5.0f, 10.0f, 0, 10), 10.0f);  // both ends near: the maximum wins
  // 3.3 is more than 0.2 away from both 0 and 10, so it is returned unchanged.
  EXPECT_FLOAT_EQ(ST_Utilidades::Adaptar(3.3f, 0.2f, 0, 10), 3.3f);
}

TEST(ST_Utilidades, VectorRandomLeavesOutTheAskedAxis) {
  // Axis 0 leaves nothing out, and 1, 2 and 3 stand for x, y and z, hence the i + 1 below.
  for (int axis = 0; axis <= 3; ++axis) {
    // The vector passed in holds 9s, outside the range of 1 to 2, so a component merely copied
    // from it would fail.
    engine::Vec3 v = ST_Utilidades::VectorRandom({9, 9, 9}, 1.0f, 2.0f, axis);
    for (int i = 0; i < 3; ++i) {
      if (axis == i + 1) EXPECT_EQ(v[i], 0.0f);
      else EXPECT_TRUE(v[i] >= 1.0f && v[i] <= 2.0f) << axis << " " << i;
    }
  }
}

TEST(MetodosDeExtension, ObtenerHijosPorTagIsPostOrder) {
  engine::Engine engine;
  engine.scenes().LoadSceneFromJson("T", R"({"objects": [
    {"name": "Raiz", "tag": "Llave", "children": [
      {"name": "A", "tag": "Llave", "children": [{"name": "A1", "tag": "Llave"}]},
      {"name": "B"},
      {"name": "C", "tag": "Llave"}]},
    {"name": "Sola"}]})");
  auto found = MetodosDeExtension::ObtenerHijosPorTag(engine::GameObject::Find("Raiz")->transform(), "Llave");
  std::vector<std::string> names;
  for (auto* t : found) names.push_back(t->gameObject()->name);
  // A1 comes before its parent A, B is left out for lack of the tag, and the starting object
  // itself is included, last.
  EXPECT_EQ(names, (std::vector<std::string>{"A1", "A", "C", "Raiz"}));
  EXPECT_TRUE(MetodosDeExtension::ObtenerHijosPorTag(engine::GameObject::Find("Sola")->transform(), "Llave").empty());
}

TEST(ST_Utilidades, PosicionDePiesFindsTheFloorAndNothingOverAHole) {
  engine::Engine engine;
  engine.GetModule<engine::PhysicsWorld>();
  // Keeps the navigation cache in a path of this test's own, apart from any other run.
  engine.GetModule<engine::NavigationWorld>().SetCacheDirectory(test::UniqueTestPath("vigilia-navcache"));
  // The box is 0.2 thick and centred at -0.1, so its top is at height 0. It reaches 5 to each side
  // of the origin.
  ASSERT_TRUE(engine.scenes().LoadSceneFromJson("Suelo", R"({"objects": [
    {"name": "Suelo", "layer": "Estatico", "position": [0, -0.1, 0],
     "components": [{"type": "BoxCollider", "size": [10, 0.2, 10]}]}]})"));
  engine.Step(0.02f);
  auto pie = ST_Utilidades::PosicionDePies({1, 1.5f, 1}, false);
  ASSERT_TRUE(pie.has_value());
  EXPECT_NEAR(pie->x, 1.0f, 0.3f);
  // The margin is wide, from -0.15 to 0.35, but still far from the starting height of 1.5, so
  // returning the start unchanged would fail.
  EXPECT_NEAR(pie->y, 0.1f, 0.25f);
  EXPECT_NEAR(pie->z, 1.0f, 0.3f);
  // Past the edge of the floor the ray meets nothing within 5.
  EXPECT_FALSE(ST_Utilidades::PosicionDePies({20, 1.5f, 0}, true).has_value());
  // Too high above the floor: the ray is 5 long.
  EXPECT_FALSE(ST_Utilidades::PosicionDePies({0, 6.0f, 0}, false).has_value());
  // With the floor at 0, a start at 4.9 leaves 0.1 of the ray's length to spare. Adding 0.25 makes
  // 5.15, more than it can cover.
  EXPECT_TRUE(ST_Utilidades::PosicionDePies({0, 4.9f, 0}, false).has_value());
  // Raising the start by 0.25 puts the same point out of reach.
  EXPECT_FALSE(ST_Utilidades::PosicionDePies({0, 4.9f, 0}, true).has_value());
}
