// Baking: agent size, climb and slope settings, scene colliders, and the bake cache.
#include <cmath>
#include <fstream>
#include <limits>

#include "NavTestFixture.h"
#include "NavTestLevels.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::navtest;

using Bakes = NavFixture;

namespace {

// The return value is passed over on purpose of the check: the status tells a complete path from
// one that stops short of the target.
NavMeshPathStatus StatusBetween(const Vec3& a, const Vec3& b) {
  NavMeshPath p;
  NavMesh::CalculatePath(a, b, NavMesh::AllAreas, p);
  return p.status();
}

/// Floor A (x -6..0) and floor B (x 1..7) at `high`, joined by a ramp or a step.
NavMeshSourceGeometry Rise(bool ramp, float high, float slopeDegrees) {
  // With a ramp, floor B begins where the ramp ends; with a step it begins at x 0, touching floor
  // A.
  NavMeshSourceGeometry g;
  Floor(g, -6, -3, 0, 3);
  if (ramp) {
    // A rise of 1 at 30 degrees needs a run of 1 / 0.577 = 1.73, so floor B spans x 1.73 to 7.73.
    // A slope of 0 would divide by zero, which is why the step cases, which pass 0, must not come
    // through here.
    const float run = high / std::tan(glm::radians(slopeDegrees));
    Floor(g, run, -3, run + 6, 3, high);
    // The length of the sloping side: for a rise of 1 and a run of 1.73 it is 2.
    const float len = std::sqrt(run * run + high * high);
    // The centre sits halfway along the slope and 0.1 lower, half the box's thickness, so that the
    // top face rather than the middle of the box meets the two floors.
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(run * 0.5f, high * 0.5f - 0.1f, 0));
    // Turning about z by the slope's angle lifts the end towards +x, where the high floor is.
    m = glm::rotate(m, std::atan2(high, run), Vec3(0, 0, 1));
    // Scaling is multiplied in last and so applies first, before the turn and the shift. The extra
    // 0.05 of length makes the ramp overlap both floors instead of leaving a crack at the joints.
    m = glm::scale(m, Vec3(len + 0.05f, 0.2f, 6));
    g.AddBox(m);
  } else {
    // The slope is not used here: the floors meet in a vertical face as tall as `high`.
    Floor(g, 0, -3, 6, 3, high);
  }
  return g;
}

}  // namespace

// The cases come in pairs that differ in one quantity, so a wrong result points at the setting
// that was not honoured.
TEST_F(Bakes, AgentSizeClimbAndSlopeDecideWhatConnects) {
  struct Case {
    const char* what;
    NavMeshSourceGeometry geometry;
    NavMeshBuildSettings settings;
    Vec3 from, to;
    NavMeshPathStatus expected;
  };
  NavMeshSourceGeometry gap;  // two blocks leave a 0.8 m doorway at z 0..0.8
  Floor(gap, -5, -5, 5, 5);
  Block(gap, -0.2f, -5, 0.2f, 0, 2.5f);
  Block(gap, -0.2f, 0.8f, 0.2f, 5, 2.5f);
  auto with = [](float radius, float climb, float slope) {
    NavMeshBuildSettings s;
    s.agentRadius = radius;
    s.agentClimb = climb;
    s.agentMaxSlope = slope;
    return s;
  };
  // An agent of radius 0.2 needs 0.4 m of the 0.8 m doorway, one of radius 0.5 needs 1.0 m. A
  // climb of 0.35 takes the 0.25 step but not the 0.5 one, and the 30 degree ramp lies between the
  // limits of 45 and 20. Partial means that a path exists but ends before the target.
  const Case cases[] = {
      {"thin agent through a doorway", gap, with(0.2f, 0.35f, 45), {-3, 0, 0.4f}, {3, 0, 0.4f}, NavMeshPathStatus::Complete},
      {"wide agent does not fit", gap, with(0.5f, 0.35f, 45), {-3, 0, 0.4f}, {3, 0, 0.4f}, NavMeshPathStatus::Partial},
      {"step within the climb", Rise(false, 0.25f, 0), with(0.3f, 0.35f, 45), {-3, 0, 0}, {3, 0.25f, 0}, NavMeshPathStatus::Complete},
      {"step above the climb", Rise(false, 0.5f, 0), with(0.3f, 0.35f, 45), {-3, 0, 0}, {3, 0.5f, 0}, NavMeshPathStatus::Partial},
      {"ramp within the slope", Rise(true, 1.0f, 30), with(0.3f, 0.35f, 45), {-3, 0, 0}, {4, 1.0f, 0}, NavMeshPathStatus::Complete},
      {"ramp too steep", Rise(true, 1.0f, 30), with(0.3f, 0.35f, 20), {-3, 0, 0}, {4, 1.0f, 0}, NavMeshPathStatus::Partial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bake(c.geometry, c.settings);
    EXPECT_EQ(StatusBetween(c.from, c.to), c.expected);
  }
}

TEST_F(Bakes, SecondBuildOfTheSameInputComesFromTheCache) {
  const NavMeshSourceGeometry house = House();
  // The last argument lets the build use the cache. This first build has to miss, so the test
  // needs a cache directory without a bake of this house.
  ASSERT_TRUE(world().Build(house, {}, true));
  EXPECT_FALSE(world().lastBuildFromCache());
  // Both values are kept now because the next build replaces them.
  const int polygons = mesh().PolygonCount();
  const double bakeSeconds = world().lastBuildSeconds();

  const auto dir = world().cacheDirectory();
  // The file is named after the hash of geometry and settings together, so the test can work out
  // the name without asking the world for it.
  const auto file = dir / NavMeshBuilder::CacheFileName(NavMeshBuilder::InputHash(house, {}));
  EXPECT_TRUE(std::filesystem::exists(file));
  // Beside the game's data, never in the sources.
  EXPECT_EQ(dir.parent_path(), DataDirectory::Path());
  const std::string source = std::filesystem::weakly_canonical(VIGILIA_SOURCE_DIR).string();
  // Searching backwards from position 0 can only match at the start, so a result other than 0
  // means the path does not begin with the source directory. Both paths are made canonical first,
  // since the comparison is plain text.
  EXPECT_NE(std::filesystem::weakly_canonical(file).string().rfind(source, 0), 0u);

  ASSERT_TRUE(world().Build(house, {}, true));
  EXPECT_TRUE(world().lastBuildFromCache());
  EXPECT_EQ(mesh().PolygonCount(), polygons);
  EXPECT_LT(world().lastBuildSeconds(), bakeSeconds);
  NavMeshPath p;
  EXPECT_TRUE(NavMesh::CalculatePath({3, 0, 3}, {20, 3, 13}, NavMesh::AllAreas, p));
  EXPECT_EQ(p.status(), NavMeshPathStatus::Complete);

  // Another agent size or moved furniture is another key.
  NavMeshBuildSettings wide;
  wide.agentRadius = 0.4f;
  EXPECT_NE(NavMeshBuilder::InputHash(house, wide), NavMeshBuilder::InputHash(house, {}));
  NavMeshSourceGeometry moved = house;
  Block(moved, 2, 2, 2.5f, 2.5f, 1.0f);
  EXPECT_NE(NavMeshBuilder::InputHash(moved, {}), NavMeshBuilder::InputHash(house, {}));
  ASSERT_TRUE(world().Build(moved, {}, true));
  EXPECT_FALSE(world().lastBuildFromCache());
}

TEST_F(Bakes, DamagedCacheFileIsBakedAgain) {
  const NavMeshSourceGeometry g = TwoStoreys();
  const auto dir = world().cacheDirectory();
  const auto file = dir / NavMeshBuilder::CacheFileName(NavMeshBuilder::InputHash(g, {}));
  // Starts as true so that the check below proves the call wrote it.
  bool fromCache = true;
  ASSERT_TRUE(NavMeshBuilder::BakeCached(g, {}, dir, &fromCache));
  EXPECT_FALSE(fromCache);
  // Half the file is left: the name still matches the input, but the contents end too early.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);

  test::LogCapture log;
  auto& errors = log.errors;
  auto again = NavMeshBuilder::BakeCached(g, {}, dir, &fromCache);
  log.Stop();
  ASSERT_TRUE(again);
  EXPECT_FALSE(fromCache);
  // The damage is reported once, with the path of the file, yet the caller still gets a usable
  // bake.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file.string()), std::string::npos);
  EXPECT_TRUE(NavMesh::Create(again));
  // The call before this one must have written its bake back, or this one could not come from the
  // cache.
  ASSERT_TRUE(NavMeshBuilder::BakeCached(g, {}, dir, &fromCache));
  EXPECT_TRUE(fromCache);  // rewritten whole
}

TEST_F(Bakes, CacheFileWithChangedBytesIsRefusedAndBakedAgain) {
  // A file of the right size and format whose contents changed on the disk: a stored setting,
  // the first byte of the first layer's grid, a byte near the end of the last layer.
  const NavMeshSourceGeometry g = TwoStoreys();
  const auto dir = world().cacheDirectory();
  const auto file = dir / NavMeshBuilder::CacheFileName(NavMeshBuilder::InputHash(g, {}));
  bool fromCache = true;
  ASSERT_TRUE(NavMeshBuilder::BakeCached(g, {}, dir, &fromCache));
  const std::string good = *DataDirectory::ReadFile(file);
  // Both offsets are added up by hand from the order of fields in the cache file, 20 here and 136
  // for the grid. A change to the file's layout has to be followed here, or the test damages other
  // bytes than it means to.
  const size_t radiusAt = 8 + 4 + 8;  // magic, format version, input hash
  const size_t firstGridAt = 8 + 4 + 8 + 8 * 4 + 3 * 4 + 2 * 4 + 4 + 4 + 56;
  // Each pass starts from the good copy, so exactly one byte is wrong at a time.
  for (size_t at : {radiusAt, firstGridAt, good.size() - 9}) {
    SCOPED_TRACE("byte " + std::to_string(at));
    std::string bad = good;
    // Exclusive or with a value other than zero changes the byte whatever it held, and the file
    // keeps its size, so a check of the length alone would not notice.
    bad[at] = static_cast<char>(bad[at] ^ 0x5a);
    ASSERT_TRUE(DataDirectory::WriteFileAtomic(file, bad));
    test::LogCapture log;
    auto& errors = log.errors;
    auto again = NavMeshBuilder::BakeCached(g, {}, dir, &fromCache);
    log.Stop();
    ASSERT_TRUE(again);
    EXPECT_FALSE(fromCache);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos);
    // The first case damages the stored radius, so this shows that the settings came from the
    // request and not from the file.
    EXPECT_FLOAT_EQ(again->settings.agentRadius, NavMeshBuildSettings{}.Resolved().agentRadius);
    // Equality byte for byte also requires that baking the same input twice gives the same file,
    // so nothing that varies between runs, such as a time, may be stored in it.
    EXPECT_EQ(*DataDirectory::ReadFile(file), good);  // the fresh bake replaced it
  }
}

TEST_F(Bakes, SceneCollidersAndSettingsMakeTheMeshWhenTheSceneStarts) {
  world().bakeOnSceneActivation = true;
  // The floor is 0.2 thick and centred at y -0.1, so its top lies at y 0. The wall covers z -6 to
  // 6 on a floor that reaches from -10 to 10, which leaves a way round at both ends.
  const char* scene = R"({
    "name": "Casa",
    "settings": { "navigation": { "agentRadius": 0.4, "agentHeight": 1.2, "agentClimb": "high" } },
    "objects": [
      { "name": "Suelo", "position": [0, -0.1, 0],
        "components": [ { "type": "BoxCollider", "size": [20, 0.2, 20] } ] },
      { "name": "Muro", "position": [0, 1, 0],
        "components": [ { "type": "BoxCollider", "size": [0.4, 2, 12], "walkable": false } ] },
      { "name": "Sensor", "position": [0, 0.5, 8],
        "components": [ { "type": "BoxCollider", "size": [20, 1, 1], "isTrigger": true } ] },
      { "name": "Gato", "position": [-5, 0, 0],
        "components": [ { "type": "NavMeshAgent", "speed": 4, "stoppingDistance": 0.3 } ] }
    ]
  })";
  test::LogCapture log;
  auto& errors = log.errors;
  std::string error;
  const bool loaded = engine_->scenes().LoadSceneFromJson("Casa", scene, &error);
  log.Stop();
  ASSERT_TRUE(loaded) << error;
  ASSERT_NE(world().mesh(), nullptr);
  EXPECT_FALSE(world().lastBuildFromCache());
  EXPECT_FLOAT_EQ(mesh().settings().agentRadius, 0.4f);
  EXPECT_FLOAT_EQ(mesh().settings().agentHeight, 1.2f);
  EXPECT_FLOAT_EQ(mesh().settings().agentClimb, NavMeshBuildSettings{}.agentClimb);  // bad value: default
  // The text given for agentClimb costs one error that names the scene and the setting; the load
  // goes on and the other two settings are used.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Casa"), std::string::npos);
  EXPECT_NE(errors[0].find("agentClimb"), std::string::npos);

  // The wall blocks, the trigger does not; the cat walks round the wall's end.
  NavMeshPath p;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, p));
  EXPECT_EQ(p.status(), NavMeshPathStatus::Complete);
  // The straight line is 10 m. Touching the wall's end at z 6 already takes 2 * sqrt(5 * 5 + 6 *
  // 6) = 15.6 m, so 13 separates a detour from a path through the wall.
  EXPECT_GT(p.Length(), 13.0f);
  NavMeshHit hit;
  // The wall is 2 high and centred at y 1, so the point lies on its top, and the floor 2 m below
  // is out of reach of the 0.3 search.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 2.0f, 0}, 0.3f, NavMesh::AllAreas, hit));  // wall top not walkable

  auto* cat = GameObject::Find("Gato")->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(cat);
  engine_->Step(1.0f / 60.0f);
  ASSERT_TRUE(cat->SetDestination({5, 0, 0}));
  EXPECT_TRUE(RunUntil(15.0f, [&] { return Arrived(*cat); }));
  // The agent may halt 0.3 short, its stoppingDistance in the scene; the rest is tolerance.
  EXPECT_LT(glm::distance(cat->transform().position(), Vec3(5, 0, 0)), 0.4f);

  // Loading the scene again finds its bake in the cache.
  Log::SetEcho(false);
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Casa", scene, &error));
  Log::SetEcho(true);
  EXPECT_TRUE(world().lastBuildFromCache());
}

TEST_F(Bakes, CacheKeepsOnlyTheMostRecentlyUsedBakes) {
  const auto dir = world().cacheDirectory();
  auto level = [](int k) {
    NavMeshSourceGeometry g;
    // Each k makes the floor 1 m longer, which gives every level its own key and file.
    Floor(g, 0, 0, 4.0f + k, 4);
    return g;
  };
  bool fromCache = false;
  ASSERT_TRUE(NavMeshBuilder::BakeCached(level(0), {}, dir, &fromCache));
  // Together with level 0 this makes four more bakes than the cache keeps. Level 0 is the first
  // one written, so it survives only if bakes are dropped by last use and not by age of creation.
  for (int k = 1; k <= NavMeshBuilder::kCachedBakes + 3; ++k) {
    ASSERT_TRUE(NavMeshBuilder::BakeCached(level(k), {}, dir, &fromCache));
    ASSERT_TRUE(NavMeshBuilder::BakeCached(level(0), {}, dir, &fromCache));  // level 0 stays in use
    EXPECT_TRUE(fromCache);
  }
  int files = 0;
  // The comparison adds 1 for each cache file and 0 for anything else in the directory.
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.path().extension() == ".bin";
  EXPECT_EQ(files, NavMeshBuilder::kCachedBakes);
  // Level 1 was used once, right at the start, so it is among those dropped and has to be baked
  // anew.
  ASSERT_TRUE(NavMeshBuilder::BakeCached(level(1), {}, dir, &fromCache));
  EXPECT_FALSE(fromCache);  // the oldest went
}

TEST_F(Bakes, SettingsAndGeometryBeyondTheBoundsAreRefusedByName) {
  const float inf = std::numeric_limits<float>::infinity();
  // Starts from the default settings and changes one field, so the error can only be about that
  // field.
  auto with = [](auto change) {
    NavMeshBuildSettings s;
    change(s);
    return s;
  };
  NavMeshSourceGeometry huge;
  Floor(huge, -5e8f, -5e8f, 5e8f, 5e8f);
  NavMeshSourceGeometry endless;
  endless.AddTriangle({0, 0, 0}, {inf, 0, 0}, {0, 0, 1});
  // No single coordinate is out of bounds here; it is the span between the floors that is too
  // large for the cell size, so the error names cellSize and not the geometry.
  NavMeshSourceGeometry wide;  // two floors within the coordinate limit, far apart
  Floor(wide, -9000, -9000, -8990, -8990);
  Floor(wide, 9000, 9000, 9010, 9010);
  struct Case {
    const char* what;
    NavMeshSourceGeometry geometry;
    NavMeshBuildSettings settings;
    const char* named;
  };
  // The nan case matters on its own: every ordering comparison with nan is false, so a test such
  // as "less than the minimum" lets it through.
  const Case cases[] = {
      {"a cell size of 1e-9", BlockRoom(), with([](auto& s) { s.cellSize = 1e-9f; }), "cellSize"},
      {"a cell size of 0.0001", BlockRoom(), with([](auto& s) { s.cellSize = 0.0001f; }), "cellSize"},
      {"an endless cell size", BlockRoom(), with([&](auto& s) { s.cellSize = inf; }), "cellSize"},
      {"a cell height of nan", BlockRoom(), with([](auto& s) { s.cellHeight = std::nanf(""); }), "cellHeight"},
      {"a cell height of 1e-5", BlockRoom(), with([](auto& s) { s.cellHeight = 1e-5f; }), "cellHeight"},
      {"an endless agent radius", BlockRoom(), with([&](auto& s) { s.agentRadius = inf; }), "agentRadius"},
      {"a floor of 1e9 m", huge, {}, "geometry"},
      {"an endless triangle", endless, {}, "geometry"},
      {"floors 18 km apart", wide, {}, "cellSize"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    test::LogCapture log;
    // A refusal is a null result together with a message that contains the name of the offending
    // input.
    EXPECT_EQ(NavMeshBuilder::Bake(c.geometry, c.settings, &error), nullptr);
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }

  // From a scene: the oversized collider is named and left out, the rest is baked.
  const char* scene = R"({
    "objects": [
      { "name": "Suelo", "components": [ { "type": "BoxCollider", "size": [20, 0.2, 20] } ] },
      { "name": "Gigante", "components": [ { "type": "BoxCollider", "size": [1e9, 1, 1e9] } ] }
    ]
  })";
  world().bakeOnSceneActivation = true;
  test::LogCapture log;
  std::string error;
  ASSERT_TRUE(engine_->scenes().LoadSceneFromJson("Casa", scene, &error)) << error;
  log.Stop();
  // The stream text is evaluated only when the check fails, and the list may be empty then, hence
  // the test before taking the first error.
  EXPECT_TRUE(log.HasError("Gigante", "BoxCollider")) << (log.errors.empty() ? "" : log.errors[0]);
  ASSERT_NE(world().mesh(), nullptr);
  NavMeshHit hit;
  // The floor is centred at the origin and 0.2 thick, so its top is at y 0.1. A hit there shows
  // that the good collider was baked although the other was left out.
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0.1f, 0}, 0.5f, NavMesh::AllAreas, hit));
}
