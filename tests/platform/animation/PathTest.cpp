// Paths of points and of Bezier curves: length, point and rotation at a distance, and the three
// end-of-path behaviours; a follower flying one.
#include "support/ScratchPaths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/animation/PathCurve.h"
#include "platform/animation/PathFollower.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class PathFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine_.scenes().CreateEmptyScene("Rutas"); }
  PathCurve* Make(std::vector<Vec3> pts, bool bezier, bool closed) {
    GameObject* o = GameObject::Create("Ruta");
    auto* p = o->AddComponent<PathCurve>();
    p->SetPoints(std::move(pts), bezier, closed);
    return p;
  }
  Engine engine_;
};

void ExpectNear(const Vec3& a, const Vec3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(PathFixture, LineThroughPointsWithEachEndBehaviour) {
  // An L: 4 m along +Z, then 3 m along +X.
  PathCurve* p = Make({{0, 0, 0}, {0, 0, 4}, {3, 0, 4}}, false, false);
  EXPECT_FLOAT_EQ(p->length(), 7.0f);
  struct Case { float d; EndOfPath end; Vec3 point; Vec3 dir; };
  for (Case c : {Case{2, EndOfPath::Loop, {0, 0, 2}, {0, 0, 1}}, Case{5, EndOfPath::Loop, {1, 0, 4}, {1, 0, 0}},
                 Case{9, EndOfPath::Loop, {0, 0, 2}, {0, 0, 1}}, Case{-1, EndOfPath::Loop, {2, 0, 4}, {1, 0, 0}},
                 Case{9, EndOfPath::Reverse, {1, 0, 4}, {-1, 0, 0}}, Case{12, EndOfPath::Reverse, {0, 0, 2}, {0, 0, -1}},
                 Case{15, EndOfPath::Reverse, {0, 0, 1}, {0, 0, 1}}, Case{9, EndOfPath::Stop, {3, 0, 4}, {1, 0, 0}},
                 Case{-3, EndOfPath::Stop, {0, 0, 0}, {0, 0, 1}}}) {
    SCOPED_TRACE("distance " + std::to_string(c.d) + " end " + std::to_string(static_cast<int>(c.end)));
    ExpectNear(p->GetPointAtDistance(c.d, c.end), c.point, 1e-4f);
    ExpectNear(p->GetDirectionAtDistance(c.d, c.end), c.dir, 1e-4f);
    // The rotation faces the direction of travel, upright.
    ExpectNear(p->GetRotationAtDistance(c.d, c.end) * math::Forward, c.dir, 1e-4f);
    ExpectNear(p->GetRotationAtDistance(c.d, c.end) * math::Up, math::Up, 1e-4f);
  }
}

TEST_F(PathFixture, ClosedLineComesBackToItsStart) {
  PathCurve* p = Make({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}, false, true);
  EXPECT_FLOAT_EQ(p->length(), 8.0f);
  ExpectNear(p->GetPointAtDistance(7, EndOfPath::Loop), {0, 0, 1}, 1e-4f);
  ExpectNear(p->GetPointAtTime(0.5f), {2, 0, 2}, 1e-4f);
  EXPECT_NEAR(p->GetClosestDistanceAlongPath({3, 0, 1}), 3.0f, 1e-4f);
}

TEST_F(PathFixture, BezierCurvesFollowTheirShape) {
  // A quarter circle of radius 2 from (2,0,0) to (0,0,2), the usual four-point approximation.
  const float k = 0.5522847f * 2;
  PathCurve* arc = Make({{2, 0, 0}, {2, 0, k}, {k, 0, 2}, {0, 0, 2}}, true, false);
  EXPECT_NEAR(arc->length(), 3.14159265f, 0.003f);
  const Vec3 mid = arc->GetPointAtDistance(arc->length() / 2);
  EXPECT_NEAR(glm::length(mid), 2.0f, 0.002f);
  EXPECT_NEAR(mid.x, mid.z, 0.01f);
  // Tangent at the middle: perpendicular to the radius, heading from +X towards +Z.
  ExpectNear(arc->GetDirectionAtDistance(arc->length() / 2), glm::normalize(Vec3(-1, 0, 1)), 0.01f);
  // Controls on the line make a straight piece of exactly the anchors' distance.
  PathCurve* straight = Make({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}}, true, false);
  EXPECT_NEAR(straight->length(), 6.0f, 1e-4f);
}

TEST_F(PathFixture, PathMovesWithItsObject) {
  PathCurve* p = Make({{0, 0, 0}, {0, 0, 4}}, false, false);
  p->transform().SetLocalPosition({10, 1, 0});
  p->transform().SetLocalEulerAngles({0, 90, 0});  // +Z of the path now points to +X
  ExpectNear(p->GetPointAtDistance(1), {11, 1, 0}, 1e-4f);
  ExpectNear(p->GetDirectionAtDistance(1), {1, 0, 0}, 1e-4f);
}

TEST_F(PathFixture, FollowerFliesThePathAtItsSpeed) {
  PathCurve* p = Make({{0, 0, 0}, {0, 0, 4}, {3, 0, 4}}, false, false);
  GameObject* bat = GameObject::Create("Murcielago");
  auto* f = bat->AddComponent<PathFollower>();
  f->path = p;
  f->speed = 2;
  f->endOfPath = EndOfPath::Stop;
  engine_.StepSeconds(1.0f, 0.02f);
  EXPECT_NEAR(f->distanceTravelled, 2.0f, 1e-3f);
  ExpectNear(bat->transform().position(), {0, 0, 2}, 1e-3f);
  engine_.StepSeconds(3.0f, 0.02f);
  EXPECT_FLOAT_EQ(f->distanceTravelled, 7.0f);
  ExpectNear(bat->transform().position(), {3, 0, 4}, 1e-3f);
  ExpectNear(bat->transform().forward(), {1, 0, 0}, 1e-3f);
}

TEST_F(PathFixture, PathFromAnAssetIsAClosedLoop) {
  GameObject* o = GameObject::Create("Vuelo");
  o->SetActive(false);
  auto* p = o->AddComponent<PathCurve>();
  p->asset = "vuelo_demostracion";
  o->SetActive(true);  // wakes: reads the asset
  ASSERT_EQ(p->points.size(), 12u);
  EXPECT_TRUE(p->bezier);
  EXPECT_TRUE(p->closed);
  // Roughly a circle of radius 2.5: about 2·π·2.5 long, and it ends where it starts.
  EXPECT_NEAR(p->length(), 2 * 3.14159f * 2.5f, 0.6f);
  ExpectNear(p->GetPointAtDistance(p->length() - 1e-4f), p->GetPointAtDistance(0), 1e-3f);
  // Smooth where the curves meet: the direction barely turns across a joint.
  const float joint = p->GetClosestDistanceAlongPath({2.5f, 0.3f, 0});
  EXPECT_GT(glm::dot(p->GetDirectionAtDistance(joint - 0.01f), p->GetDirectionAtDistance(joint + 0.01f)), 0.999f);
}

// A flag written as a number in a path file is a fault of the file: reported with its name and
// read as off, never thrown out of the object's start-up.
TEST_F(PathFixture, FlagsOfTheWrongKindInAPathFileAreReported) {
  const std::filesystem::path previous = Resources::Root();
  const std::filesystem::path dir = test::UniqueTestPath("vigilia_rutas_torcidas");
  std::filesystem::create_directories(dir / "animations/paths");
  std::ofstream(dir / "animations/paths/torcida.json")
      << R"({"points": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "bezier": 1, "closed": "no"})";
  Resources::SetRoot(dir);
  test::LogCapture log;
  auto& lines = log.lines;
  GameObject* o = GameObject::Create("Torcida");
  o->SetActive(false);
  auto* p = o->AddComponent<PathCurve>();
  p->asset = "torcida";
  EXPECT_NO_THROW(o->SetActive(true));
  log.Stop();
  Resources::SetRoot(previous);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(p->points.size(), 3u);
  EXPECT_FALSE(p->bezier);
  EXPECT_FALSE(p->closed);
  EXPECT_NEAR(p->length(), 2.0f, 1e-4f);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("'bezier'"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("'closed'"), std::string::npos) << lines[1];
  for (const std::string& l : lines) EXPECT_NE(l.find("animations/paths/torcida.json"), std::string::npos) << l;
}
