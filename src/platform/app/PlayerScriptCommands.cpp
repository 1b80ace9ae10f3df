#include "platform/app/PlayerScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/app/NumberParser.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

// A target farther than this from the walkable surface cannot be walked to.
constexpr float kTargetSearch = 2.0f;
// A corner nearer than this (across the floor) counts as passed.
constexpr float kCornerReached = 0.2f;
// How far walk-to keeps the player off the inside of each turn.
constexpr float kCornerClearance = 0.25f;
// A walker that moved less than this in a second is stuck on something and steps aside.
constexpr float kStuckDistance = 0.2f;
constexpr float kSidestepSeconds = 0.4f;
// The path is planned again this often, so a push from a wall or a door is corrected.
constexpr float kReplanSeconds = 0.5f;
// How fast walk-to turns the player towards where it walks, degrees per second.
constexpr float kTurnSpeed = 240.0f;

std::string Num(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

std::string Vec(const Vec3& v) { return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")"; }

bool ParseFloat(const std::string& word, float* out) {
  double v = 0;
  if (!NumberParser::TryParse(word, &v) || std::abs(v) > 1e9) return false;
  *out = static_cast<float>(v);
  return true;
}

/// Degrees about the vertical of a direction on the floor (0 along +z, 90 along +x).
// The route of a walk, asked with the walker's own obstacles lifted: a player who counts as an
// obstacle for the doll is carved out of the surface round its feet, and would otherwise stand
// in its own way. They are carved again before anything else moves.
void RouteOf(GameObject& walker, const Vec3& from, const Vec3& to, NavMeshPath& path) {
  std::vector<NavMeshObstacle*> own;
  for (NavMeshObstacle* o : walker.GetComponentsInChildren<NavMeshObstacle>())
    if (o->isActiveAndEnabled()) own.push_back(o);
  for (NavMeshObstacle* o : own) o->SetEnabled(false);
  NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
  for (NavMeshObstacle* o : own) o->SetEnabled(true);
}

float Heading(const Vec3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

float WrapDegrees(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

FirstPersonLook* LookOf(FirstPersonController& player) {
  if (auto* look = player.GetComponent<FirstPersonLook>()) return look;
  for (auto* look : Engine::Current()->scenes().FindObjectsOfType<FirstPersonLook>())
    if (look->body.Get() == player.gameObject()) return look;
  return nullptr;
}

/// The object the look tilts (the head), or the player's first child.
Transform* HeadOf(FirstPersonController& player, FirstPersonLook* look) {
  if (look && look->camera.Get()) return &look->camera.Get()->transform();
  if (player.cameraObject.Get()) return &player.cameraObject.Get()->transform();
  Transform& t = player.transform();
  return t.childCount() > 0 ? t.GetChild(0) : nullptr;
}

/// Where the player's eye is: the camera under the head, else the head.
Vec3 EyeOf(FirstPersonController& player, Transform* head) {
  if (head)
    if (Camera* cam = head->gameObject()->GetComponentInChildren<Camera>()) return cam->transform().position();
  return head ? head->position() : player.transform().position() + Vec3(0, player.currentHeight() * 0.9f, 0);
}

/// The points to walk through: the path's corners after its start, each moved away from the
/// inside of the turn there, and the goal last. The mesh keeps the doll's radius off the walls,
/// and the player's capsule is a little wider, so a corner taken exactly would catch on a door
/// jamb.
std::vector<Vec3> Waypoints(const NavMeshPath& path, const Vec3& goal) {
  const auto& c = path.corners();
  std::vector<Vec3> out;
  for (size_t i = 1; i + 1 < c.size(); ++i) {
    Vec3 in(c[i - 1].x - c[i].x, 0, c[i - 1].z - c[i].z), outward(c[i + 1].x - c[i].x, 0, c[i + 1].z - c[i].z);
    Vec3 p = c[i];
    if (glm::length(in) > 1e-4f && glm::length(outward) > 1e-4f) {
      Vec3 inside = glm::normalize(in) + glm::normalize(outward);
      if (glm::length(inside) > 1e-3f) p -= glm::normalize(inside) * kCornerClearance;
    }
    out.push_back(p);
  }
  out.push_back(c.size() > 1 ? c.back() : goal);
  return out;
}

/// Whether the walker at `feet` is done with waypoint `i`: near it, or already past it on the
/// way to the next one.
bool Passed(const std::vector<Vec3>& w, size_t i, const Vec3& feet) {
  Vec3 d(feet.x - w[i].x, 0, feet.z - w[i].z);
  float dist = glm::length(d);
  if (dist <= kCornerReached) return true;
  if (i + 1 >= w.size() || dist > 1.0f) return false;
  Vec3 ahead(w[i + 1].x - w[i].x, 0, w[i + 1].z - w[i].z);
  return glm::dot(d, ahead) > 0;
}

void ReleaseControls() {
  FirstPersonInput& in = Input::firstPerson();
  in.move = {0, 0};
  in.look = {0, 0};
}

bool ParseSeconds(const std::string& word, float* seconds, std::string* error) {
  if (!ParseFloat(word, seconds) || !(*seconds > 0) || *seconds > 24 * 3600) {
    *error = "walk-to takes a time in seconds after the target, found '" + word + "'";
    return false;
  }
  return true;
}

}  // namespace

void PlayerScriptCommands::Register() {
  ScriptRunner::RegisterCommand("teleport", &Teleport,
                                "teleport PATH|X Y Z [YAW]: places the player (an object: the walkable point nearest it)");
  ScriptRunner::RegisterCommand("look-at", &LookAt, "look-at PATH: turns the player's body and head to face the object");
  ScriptRunner::RegisterCommand("walk-to", &WalkTo,
                                "walk-to PATH|X Y Z [SECONDS [WITHIN]]: walks the player there with the movement stick");
  ScriptRunner::RegisterCommand("expect-reachable", &ExpectReachable,
                                "expect-reachable PATH PATH: fails unless a complete navigation path joins the two");
}

FirstPersonController* PlayerScriptCommands::FindPlayer(ScriptRunner& runner, std::string* error) {
  for (auto* c : runner.context().engine.scenes().FindObjectsOfType<FirstPersonController>())
    if (c->enabled()) return c;
  *error = "there is no player (no enabled first-person controller in the loaded scenes)";
  return nullptr;
}

std::optional<Vec3> PlayerScriptCommands::ReadTarget(const ScriptRunner& runner, const std::vector<std::string>& args,
                                                     size_t first, size_t* used, GameObject** object,
                                                     std::string* error) {
  *object = nullptr;
  if (first >= args.size()) {
    *error = "missing target (an object's path or X Y Z)";
    return std::nullopt;
  }
  float x = 0;
  if (ParseFloat(args[first], &x)) {
    Vec3 p(x, 0, 0);
    if (first + 2 >= args.size() || !ParseFloat(args[first + 1], &p.y) || !ParseFloat(args[first + 2], &p.z)) {
      *error = "a point is three numbers X Y Z";
      return std::nullopt;
    }
    *used = 3;
    return p;
  }
  GameObject* o = runner.FindObject(args[first], error);
  if (!o) return std::nullopt;
  *object = o;
  *used = 1;
  return o->transform().position();
}

Vec3 PlayerScriptCommands::AimPoint(GameObject& object) {
  // The centre of the bounds of the colliders given, solid or triggers; false when none is.
  auto centre = [](const std::vector<Collider*>& colliders, bool triggers, Vec3* out) {
    Vec3 lo(INFINITY), hi(-INFINITY);
    bool any = false;
    for (Collider* c : colliders) {
      if (!c->enabled() || c->isTrigger != triggers || c->IsCharacter()) continue;
      std::vector<Vec3> vertices;
      std::vector<int> indices;
      c->AppendTriangles(vertices, indices);
      const Mat4& m = c->transform().localToWorldMatrix();
      for (const Vec3& v : vertices) {
        Vec3 w = Vec3(m * glm::vec4(v, 1.0f));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
        any = true;
      }
    }
    if (any) *out = (lo + hi) * 0.5f;
    return any;
  };
  // The object's own colliders before its children's (a drawer is aimed at by its front, not by
  // the middle of its front and the paper lying in it); solid ones before triggers, since the
  // view's ray stops at those.
  Vec3 aim;
  for (const auto& colliders : {object.GetComponents<Collider>(), object.GetComponentsInChildren<Collider>()})
    for (bool triggers : {false, true})
      if (centre(colliders, triggers, &aim)) return aim;
  return object.transform().position();
}

bool PlayerScriptCommands::Teleport(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  FirstPersonController* player = FindPlayer(runner, error);
  if (!player) return false;
  size_t used = 0;
  GameObject* object = nullptr;
  auto target = ReadTarget(runner, args, 0, &used, &object, error);
  if (!target) return false;
  Vec3 p = *target;
  if (object) {
    // An object may stand in furniture or hang on a wall: the player goes to the floor beside it.
    NavMeshHit hit;
    if (NavMesh::SamplePosition(p, kTargetSearch, NavMesh::AllAreas, hit)) p = hit.position;
  }
  Transform& t = player->transform();
  t.SetPosition(p);
  if (args.size() > used) {
    float yaw = 0;
    if (!ParseFloat(args[used], &yaw)) {
      *error = "teleport takes a yaw in degrees after the target, found '" + args[used] + "'";
      return false;
    }
    t.SetRotation(math::FromEulerDegrees(Vec3(0, yaw, 0)));
  }
  return true;
}

bool PlayerScriptCommands::LookAt(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  if (args.empty()) {
    *error = "usage: look-at PATH";
    return false;
  }
  FirstPersonController* player = FindPlayer(runner, error);
  if (!player) return false;
  GameObject* object = runner.FindObject(args[0], error);
  if (!object) return false;
  FirstPersonLook* look = LookOf(*player);
  Transform* head = HeadOf(*player, look);
  Transform& body = look && look->body.Get() ? look->body.Get()->transform() : player->transform();
  Vec3 aim = AimPoint(*object);
  // Twice: turning the body moves an eye that sits off its axis.
  for (int pass = 0; pass < 2; ++pass) {
    Vec3 d = aim - EyeOf(*player, head);
    float flat = std::hypot(d.x, d.z);
    if (flat < 1e-4f && std::abs(d.y) < 1e-4f) break;
    if (flat > 1e-4f) body.SetRotation(math::FromEulerDegrees(Vec3(0, Heading(d), 0)));
    float pitch = glm::degrees(std::atan2(d.y, flat));
    if (look) {
      look->SetPitch(pitch);
    } else if (head) {
      Vec3 e = head->localEulerAngles();
      head->SetLocalEulerAngles(Vec3(-pitch, e.y, e.z));
    }
  }
  return true;
}

bool PlayerScriptCommands::WalkTo(ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
  FirstPersonController* player = FindPlayer(runner, error);
  if (!player) return false;
  size_t used = 0;
  GameObject* object = nullptr;
  auto target = ReadTarget(runner, args, 0, &used, &object, error);
  if (!target) return false;
  float seconds = kDefaultWalkSeconds;
  if (args.size() > used && !ParseSeconds(args[used], &seconds, error)) return false;
  // A spot in front of a drawer or a button may need a closer stop than the usual metre.
  float within = kArriveDistance;
  if (args.size() > used + 1 && !ScriptRunner::Number(args[used + 1], "walk-to's WITHIN", 0.1, 10, &within, error))
    return false;
  if (args.size() > used + 2) {
    *error = "too many words; usage: walk-to PATH|X Y Z [SECONDS [WITHIN]]";
    return false;
  }
  const std::string what = object ? "'" + args[0] + "'" : Vec(*target);
  NavMeshHit hit;
  if (!NavMesh::SamplePosition(*target, kTargetSearch, NavMesh::AllAreas, hit)) {
    *error = "walk-to: no walkable surface within " + Num(kTargetSearch) + " m of " + what;
    return false;
  }
  const Vec3 goal = hit.position;
  FirstPersonLook* look = LookOf(*player);
  Ref<FirstPersonController> ref(player);
  NavMeshPath path;
  std::vector<Vec3> waypoints;
  size_t current = 0;
  float sinceReplan = kReplanSeconds;
  const int framesPerSecond = static_cast<int>(std::lround(1.0f / runner.frameTime));
  std::vector<Vec3> trail;  // where the feet were, one entry a frame, for the last second
  float sidestep = 0;
  int sidestepSide = 1;
  const int frames = static_cast<int>(std::ceil(seconds / runner.frameTime - 1e-4));
  Engine& engine = runner.context().engine;
  for (int f = 0; f <= frames && !engine.quitRequested(); ++f) {
    if (!ref.Get()) {
      ReleaseControls();
      *error = "walk-to: the player went away on the way to " + what;
      return false;
    }
    Transform& t = player->transform();
    Vec3 feet = t.position();
    if (glm::distance(feet, goal) <= within) {
      ReleaseControls();
      return true;
    }
    if (f == frames) break;
    trail.push_back(feet);
    if (static_cast<int>(trail.size()) > framesPerSecond) {
      trail.erase(trail.begin());
      if (sidestep <= 0 && glm::distance(trail.front(), feet) < kStuckDistance) {
        sidestep = kSidestepSeconds;
        sidestepSide = -sidestepSide;
        sinceReplan = kReplanSeconds;
        trail.clear();
      }
    }
    if (sinceReplan >= kReplanSeconds) {
      RouteOf(*player->gameObject(), feet, goal, path);
      waypoints = Waypoints(path, goal);
      current = 0;
      sinceReplan = 0;
    }
    sinceReplan += runner.frameTime;
    while (current + 1 < waypoints.size() && Passed(waypoints, current, feet)) ++current;
    Vec3 next = waypoints.empty() ? goal : waypoints[current];
    Vec3 dir(next.x - feet.x, 0, next.z - feet.z);
    float len = glm::length(dir);
    Vec2 stick(0, 0);
    Vec3 fwd = t.forward();
    fwd.y = 0;
    if (glm::length(fwd) > 1e-5f) fwd = glm::normalize(fwd);
    else fwd = Vec3(0, 0, 1);
    if (len > 1e-4f) {
      dir /= len;
      if (sidestep > 0) {
        // Caught on a corner: lean to one side of the way ahead until free.
        dir = glm::normalize(dir + Vec3(dir.z, 0, -dir.x) * static_cast<float>(sidestepSide));
        sidestep -= runner.frameTime;
      }
      Vec3 right(fwd.z, 0, -fwd.x);
      stick = Vec2(glm::dot(dir, right), glm::dot(dir, fwd));
      // Turn towards the way ahead, as a thumb on the look pad would.
      float turn = std::clamp(WrapDegrees(Heading(dir) - Heading(fwd)), -kTurnSpeed * runner.frameTime,
                              kTurnSpeed * runner.frameTime);
      if (look && look->sensitivity != 0) Input::firstPerson().look.x += turn / look->sensitivity;
      else t.Rotate(Vec3(0, turn, 0), true);
    }
    Input::firstPerson().move = stick;
    runner.StepFrames(1);
  }
  ReleaseControls();
  Vec3 feet = ref.Get() ? player->transform().position() : Vec3(0);
  *error = "walk-to " + what + ": " + Num(glm::distance(feet, goal)) + " m left after " + Num(seconds) +
           " s (the player stands at " + Vec(feet) + ")";
  return false;
}

bool PlayerScriptCommands::ExpectReachable(ScriptRunner& runner, const std::vector<std::string>& args,
                                           std::string* error) {
  if (args.size() < 2) {
    *error = "usage: expect-reachable PATH PATH";
    return false;
  }
  Vec3 ends[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* o = runner.FindObject(args[i], error);
    if (!o) return false;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(o->transform().position(), kTargetSearch, NavMesh::AllAreas, hit)) {
      *error = "'" + args[i] + "' at " + Vec(o->transform().position()) + " has no walkable surface within " +
               Num(kTargetSearch) + " m";
      return false;
    }
    ends[i] = hit.position;
  }
  NavMeshPath path;
  NavMesh::CalculatePath(ends[0], ends[1], NavMesh::AllAreas, path);
  if (path.status() != NavMeshPathStatus::Complete) {
    std::string end = path.corners().empty() ? "nowhere" : Vec(path.corners().back());
    *error = "no complete path from '" + args[0] + "' to '" + args[1] + "' (" +
             (path.status() == NavMeshPathStatus::Partial ? "partial, ending at " + end : std::string("invalid")) + ")";
    return false;
  }
  return true;
}

namespace {
const bool registered = [] {
  PlayerScriptCommands::Register();
  return true;
}();
}  // namespace

}  // namespace engine
