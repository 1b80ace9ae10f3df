// The game scene's navigation: every route point joins every other, and the player's start
// reaches every spot, puzzle object, hiding place and zone, on the bake the game makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DataDirectory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/Fixtures.h"
#include "support/ScratchPaths.h"

using namespace engine;

namespace {

struct Place {
  std::string path;
  Vec3 position;
};

/// Spots of the random placement, by the prefixes of their names.
bool IsSpot(const std::string& name) {
  for (const char* p : {"PosicionPequeña", "PosicionGrande", "PosicionMuyGrande", "PosicionBateria",
                        "PosicionLlaveCobertizo", "PosicionParaTirar"})
    if (name.rfind(p, 0) == 0) return true;
  return false;
}

void Collect(GameObject* o, bool (*want)(const std::string&), std::vector<Place>& out) {
  if (want(o->name)) out.push_back({o->Path(), o->transform().position()});
  for (Transform* c : o->transform().children()) Collect(c->gameObject(), want, out);
}

void Children(const std::string& path, std::vector<Place>& out, const std::vector<std::string>& leaveOut = {}) {
  GameObject* g = GameObject::Find(path);
  ASSERT_NE(g, nullptr) << path;
  for (Transform* c : g->transform().children()) {
    GameObject* o = c->gameObject();
    bool skip = false;
    for (const auto& prefix : leaveOut) skip |= o->name.rfind(prefix, 0) == 0;
    if (!skip) out.push_back({o->Path(), o->transform().position()});
  }
}

class House : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::filesystem::path(test::UniqueTestPath("vigilia-house-nav"));
    std::filesystem::remove_all(*dir_);
    DataDirectory::SetPath(*dir_);
    Resources::SetRoot(test::AssetsDir().string());
    engine_ = new Engine();
    engine_->GetModule<PhysicsWorld>();
    engine_->GetModule<NavigationWorld>();
    std::string error;
    ASSERT_TRUE(engine_->scenes().LoadScene("EscenaJuego", &error)) << error;
    engine_->StepFrames(2);
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
    std::filesystem::remove_all(*dir_);
    delete dir_;
  }

  /// The walkable point within 2 m of a place; fails the test when there is none.
  static bool OnMesh(const Place& p, Vec3* out) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(p.position, 2.0f, NavMesh::AllAreas, hit)) {
      ADD_FAILURE() << p.path << " has no walkable surface within 2 m";
      return false;
    }
    *out = hit.position;
    return true;
  }

  static std::string Describe(const NavMeshPath& path) {
    if (path.status() == NavMeshPathStatus::Invalid) return "invalid";
    const Vec3 e = path.corners().back();
    return "partial, ending at (" + std::to_string(e.x) + ", " + std::to_string(e.y) + ", " + std::to_string(e.z) + ")";
  }

  static Engine* engine_;
  static std::filesystem::path* dir_;
};

Engine* House::engine_ = nullptr;
std::filesystem::path* House::dir_ = nullptr;

TEST_F(House, EveryRoutePointJoinsEveryOther) {
  std::vector<Place> points;
  for (const char* set : {"puntosRecorrido", "zonaCocina", "zonaSalaPrincipal", "zonaSotano", "zonaCine", "zonaPuertaFinal"}) {
    size_t before = points.size();
    Children(std::string("Enemigo/Recorridos/") + set, points);
    EXPECT_GE(points.size() - before, 5u) << set;
  }
  Children("Criaturas/Gatos/RecorridoGato1", points);
  Children("Criaturas/Gatos/RecorridoGato2", points);
  points.push_back({"Enemigo/PosicionLuegoDeMatar", GameObject::Find("Enemigo/PosicionLuegoDeMatar")->transform().position()});
  std::vector<Vec3> onMesh(points.size());
  for (size_t i = 0; i < points.size(); ++i) ASSERT_TRUE(OnMesh(points[i], &onMesh[i]));
  NavMeshPath path;
  int pairs = 0;
  for (size_t i = 0; i < points.size(); ++i)
    for (size_t j = i + 1; j < points.size(); ++j, ++pairs) {
      NavMesh::CalculatePath(onMesh[i], onMesh[j], NavMesh::AllAreas, path);
      EXPECT_EQ(path.status(), NavMeshPathStatus::Complete)
          << points[i].path << " to " << points[j].path << ": " << Describe(path);
    }
  EXPECT_GT(pairs, 1000);
}

TEST_F(House, TheStartReachesEverySpotPuzzleObjectHidingPlaceAndZone) {
  std::vector<Place> targets;
  for (Scene* s : engine_->scenes().loadedScenes())
    for (GameObject* r : s->roots()) Collect(r, &IsSpot, targets);
  EXPECT_GE(targets.size(), 18u + 12u + 3u + 2u + 2u + 2u);
  for (int n = 1; n <= 6; ++n)
    // The gun case's key lies where only the drone goes; the drone zones and the plush set are
    // volumes and a list, not places.
    Children("puzle" + std::to_string(n), targets, {"LlaveEstuche", "BloquearDron", "Peluches"});
  for (const char* g : {"Escondites", "Salida", "Criaturas/Camas", "Conductos/Bunker", "Zonas", "Puntos"}) Children(g, targets);
  targets.push_back({"Conductos/Conducto1/Conducto1", GameObject::Find("Conductos/Conducto1/Conducto1")->transform().position()});
  targets.push_back({"Conductos/Conducto2/Conducto2", GameObject::Find("Conductos/Conducto2/Conducto2")->transform().position()});

  // The locked shed and the gate before the final door open in the course of the night, and so
  // does the damaged door where it is locked at all (below Extremo; the scene started alone
  // plays at Fantasma, where it is open from the start): with them open, everything is in reach.
  std::vector<NavMeshObstacle*> locked;
  for (auto* o : engine_->scenes().FindObjectsOfType<NavMeshObstacle>()) {
    if (!o->enabled() || o->gameObject()->tag != "Puerta") continue;
    o->SetEnabled(false);
    locked.push_back(o);
  }
  EXPECT_GE(locked.size(), 2u);
  GameObject* player = GameObject::Find("Jugador");
  ASSERT_NE(player, nullptr);
  Vec3 start;
  ASSERT_TRUE(OnMesh({"Jugador", player->transform().position()}, &start));
  NavMeshPath path;
  for (const Place& t : targets) {
    Vec3 end;
    if (!OnMesh(t, &end)) continue;
    NavMesh::CalculatePath(start, end, NavMesh::AllAreas, path);
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete) << "the start to " << t.path << ": " << Describe(path);
  }
  for (auto* o : locked) o->SetEnabled(true);
}

TEST_F(House, ClosedDoorsTheDollNeverOpensAreWalkedRound) {
  // The gate before the final door and the damaged garden door stay shut: no path crosses them.
  // (At Fantasma the player is an obstacle the doll walks round; the paths here start where the
  // player stands, so that obstacle is lifted.)
  if (auto* obstacle = GameObject::Find("Jugador")->GetComponent<NavMeshObstacle>()) obstacle->SetEnabled(false);
  NavMeshPath path;
  NavMeshHit a, b;
  ASSERT_TRUE(NavMesh::SamplePosition({12.6f, 0, 3.0f}, 1.0f, NavMesh::AllAreas, a));   // vestibule
  ASSERT_TRUE(NavMesh::SamplePosition({12.6f, 0, 0.9f}, 1.0f, NavMesh::AllAreas, b));   // behind the gate
  NavMesh::CalculatePath(a.position, b.position, NavMesh::AllAreas, path);
  EXPECT_NE(path.status(), NavMeshPathStatus::Complete) << "the wire-mesh gate lets paths through";
  ASSERT_TRUE(NavMesh::SamplePosition({22.0f, 0, 17.0f}, 1.0f, NavMesh::AllAreas, a));  // kitchen, by the garden door
  ASSERT_TRUE(NavMesh::SamplePosition({22.0f, 0, 19.2f}, 1.0f, NavMesh::AllAreas, b));  // garden, by the same door
  NavMesh::CalculatePath(a.position, b.position, NavMesh::AllAreas, path);
  ASSERT_EQ(path.status(), NavMeshPathStatus::Complete) << "the garden is reached round the house";
  EXPECT_GT(path.Length(), 20.0f) << "a path went through the damaged garden door";
  // An open door the doll walks through is no wall: the kitchen door is two metres from the start.
  ASSERT_TRUE(NavMesh::SamplePosition({18.0f, 0, 10.5f}, 1.0f, NavMesh::AllAreas, b));
  ASSERT_TRUE(NavMesh::SamplePosition({15.0f, 0, 10.5f}, 1.0f, NavMesh::AllAreas, a));
  NavMesh::CalculatePath(a.position, b.position, NavMesh::AllAreas, path);
  EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
  EXPECT_LT(path.Length(), 3.5f);
}

}  // namespace
