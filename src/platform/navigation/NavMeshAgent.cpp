// An object that walks the navigation mesh to a destination: path, steering, arrival.
#include "platform/navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistration.h"
#include "platform/navigation/NavigationWorld.h"

namespace engine {

// Moves an object over a Detour navigation mesh by keeping a corridor of polygons from where the
// agent stands to where it was sent. Requests such as SetDestination only record the target and
// set pending_; the search itself runs inside Step. Step first makes sure the agent stands on the
// current mesh, then calls Plan, MeasureRemaining, Advance and WriteTransform, passing the
// corridor, corners_ and remaining_ along. position_ is the point on the surface, and the object
// sits baseOffset above it. Polygon references go stale when the mesh changes, so its generation
// and revision decide when to place or plan anew.
VG_REGISTER_COMPONENT(NavMeshAgent);

namespace {
// Has to equal the 32 triples that corners_ holds in the header, since findCorners may fill that
// array completely.
constexpr int kMaxCorners = 32;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// A destination moved less than this is followed by sliding the path's end.
constexpr float kNudgeDistance = 0.5f;
constexpr int kQuickPlansBeforeSearch = 30;

Vec3 Corner(const float* c, int i) { return {c[i * 3], c[i * 3 + 1], c[i * 3 + 2]}; }

Vec3 Flat(const Vec3& v) { return {v.x, 0.0f, v.z}; }
}  // namespace

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& t) {
  t.Field("speed", &NavMeshAgent::speed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("autoBraking", &NavMeshAgent::autoBraking)
      .Field("baseOffset", &NavMeshAgent::baseOffset)
      .Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("areaMask", &NavMeshAgent::areaMask)
      .Field("updatePosition", &NavMeshAgent::updatePosition)
      .Field("updateRotation", &NavMeshAgent::updateRotation);
  t.Operation("ResetPath", &NavMeshAgent::ResetPath)
      .Operation("SetStopped", &NavMeshAgent::SetStopped)
      .Operation("SetDestination", &NavMeshAgent::SetDestination)
      .Operation("RemainingDistance", &NavMeshAgent::remainingDistance)
      .Operation("PathStatus", &NavMeshAgent::pathStatus)
      .Operation("PathPending", &NavMeshAgent::pathPending)
      .Operation("HasPath", &NavMeshAgent::hasPath);
}

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
  corridor_->init(NavMesh::kMaxPathPolys);
}

NavMeshAgent::~NavMeshAgent() {
  if (Engine* e = Engine::Current())
    if (auto* world = e->FindModule<NavigationWorld>()) world->RemoveAgent(this);
}

NavMesh* NavMeshAgent::CurrentMesh() const {
  Engine* e = Engine::Current();
  auto* world = e ? e->FindModule<NavigationWorld>() : nullptr;
  return world ? world->mesh() : nullptr;
}

// No destination survives being disabled, though stopped_ does. With no mesh yet the agent stays
// unplaced, and SetDestination or Step places it later.
void NavMeshAgent::OnEnable() {
  hasDestination_ = hasPath_ = pending_ = false;
  remaining_ = 0.0f;
  status_ = NavMeshPathStatus::Invalid;
  velocity_ = Vec3(0);
  placed_ = false;
  warnedOffMesh_ = false;
  drovePosition_ = updatePosition;
  NavigationWorld& world = Engine::Current()->GetModule<NavigationWorld>();
  world.AddAgent(this);
  if (NavMesh* mesh = world.mesh()) {
    meshGeneration_ = world.meshGeneration();
    meshRevision_ = mesh->revision();
    Place(*mesh, transform().position() - Vec3(0, baseOffset, 0), true);
  }
}

void NavMeshAgent::OnDisable() {
  if (Engine* e = Engine::Current())
    if (auto* world = e->FindModule<NavigationWorld>()) world->RemoveAgent(this);
  hasDestination_ = hasPath_ = pending_ = false;
  velocity_ = Vec3(0);
  placed_ = false;
}

// Snaps `point` to the nearest polygon the area mask allows and restarts the corridor there as a
// single polygon. With none in reach placed_ goes false and position_ stays as it was; the failure
// is logged once until a later success or OnEnable clears warnedOffMesh_.
bool NavMeshAgent::Place(NavMesh& mesh, const Vec3& point, bool logFailure) {
  dtQueryFilter filter;
  mesh.SetupFilter(filter, areaMask);
  const Vec3 ext = mesh.QueryExtents();
  dtPolyRef ref = 0;
  float nearest[3];
  mesh.Update();
  mesh.query()->findNearestPoly(&point.x, &ext.x, &filter, &ref, nearest);
  if (!ref) {
    placed_ = false;
    if (logFailure && !warnedOffMesh_) {
      warnedOffMesh_ = true;
      Log::Error(gameObject()->Path() + ": NavMeshAgent: no navigation surface near (" + std::to_string(point.x) +
                 ", " + std::to_string(point.y) + ", " + std::to_string(point.z) + "); the agent waits");
    }
    return false;
  }
  if (!warnedSize_ && radius > mesh.settings().agentRadius + 0.05f) {
    warnedSize_ = true;
    Log::Error(gameObject()->Path() + ": NavMeshAgent.radius " + std::to_string(radius) +
               " is wider than the mesh was baked for (" + std::to_string(mesh.settings().agentRadius) +
               "); it walks as if it were that narrow");
  }
  corridor_->reset(ref, nearest);
  position_ = Vec3(nearest[0], nearest[1], nearest[2]);
  steeringTarget_ = position_;
  placed_ = true;
  warnedOffMesh_ = false;
  cornersFresh_ = false;
  cornerCount_ = 0;
  // Remembered so that the next Step does not mistake the object's present position for a move by
  // hand.
  written_ = transform().position();
  nudged_ = false;
  if (hasDestination_) {
    pending_ = true;
    hasPath_ = false;
  }
  return true;
}

bool NavMeshAgent::Warp(const Vec3& position) {
  NavMesh* mesh = CurrentMesh();
  if (!mesh || !isActiveAndEnabled()) return false;
  if (!Place(*mesh, position, false)) return false;
  velocity_ = Vec3(0);
  if (updatePosition) {
    transform().SetPosition(position_ + Vec3(0, baseOffset, 0));
    written_ = transform().position();
  }
  return true;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
  NavMesh* mesh = CurrentMesh();
  if (!isActiveAndEnabled() || !mesh) return false;
  // An agent enabled before the scene's mesh existed stands on it from its first request.
  if (!placed_ && !Place(*mesh, transform().position() - Vec3(0, baseOffset, 0), true)) return false;
  // A repeat within 0.1 mm of a request already planned keeps the current path.
  if (hasDestination_ && !pending_ && glm::distance(target, requested_) < 1e-4f) return true;
  nudged_ = hasDestination_ && glm::distance(target, requested_) < kNudgeDistance;
  requested_ = target;
  destination_ = target;
  hasDestination_ = true;
  // With no path to measure, the distance reads infinite, so that a leftover 0 cannot pass for
  // arrival before Plan has run. An agent already under way keeps its last measured distance.
  if (!pending_) remaining_ = hasPath_ ? remaining_ : kInfinity;
  pending_ = true;
  return true;
}

// Only the last corner is used: the route to it is planned afresh, so the agent may walk other
// corners than the ones in `path`.
bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (path.status() == NavMeshPathStatus::Invalid || path.corners().empty()) return false;
  return SetDestination(path.corners().back());
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = hasPath_ = pending_ = false;
  remaining_ = 0.0f;
  status_ = NavMeshPathStatus::Invalid;
  cornerCount_ = 0;
  // Shrinks the corridor to the polygon underfoot, which stays the start for the next plan.
  if (placed_) corridor_->reset(corridor_->getFirstPoly(), &position_.x);
}

void NavMeshAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) velocity_ = Vec3(0);
}

bool NavMeshAgent::CalculatePath(const Vec3& target, NavMeshPath& path) {
  path.ClearCorners();
  NavMesh* mesh = CurrentMesh();
  if (!mesh) return false;
  const Vec3 from = placed_ ? position_ : transform().position() - Vec3(0, baseOffset, 0);
  return mesh->FindPath(from, target, areaMask, path);
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath p;
  if (!hasPath_) return p;
  p.status_ = status_;
  p.corners_.push_back(position_);
  for (int i = 0; i < cornerCount_; ++i) p.corners_.push_back(Corner(corners_, i));
  return p;
}

// Turns requested_ into a corridor, by sliding the old corridor's end when the target barely
// moved, else by a full search. A failed plan leaves remaining_ infinite; the length of a
// successful one is measured afterwards by MeasureRemaining, which the cleared cornersFresh_ asks
// for.
void NavMeshAgent::Plan(NavMesh& mesh) {
  pending_ = false;
  cornersFresh_ = false;
  dtQueryFilter filter;
  mesh.SetupFilter(filter, areaMask);
  dtNavMeshQuery* q = mesh.query();
  const Vec3 ext = mesh.QueryExtents();
  dtPolyRef endRef = 0;
  float endPt[3];
  q->findNearestPoly(&requested_.x, &ext.x, &filter, &endRef, endPt);
  const dtPolyRef startRef = corridor_->getFirstPoly();
  if (!endRef || !startRef || !mesh.detourMesh()->isValidPolyRef(startRef)) {
    // Nothing walkable near the destination: no path, and arrival is never reported.
    hasPath_ = false;
    status_ = NavMeshPathStatus::Invalid;
    remaining_ = kInfinity;
    corridor_->reset(startRef, &position_.x);
    cornerCount_ = 0;
    return;
  }
  destination_ = Vec3(endPt[0], endPt[1], endPt[2]);

  // A chaser nudges its destination every frame: slide the corridor's end along the surface
  // instead of searching again, and search in full now and then to keep the route short.
  if (nudged_ && hasPath_ && status_ == NavMeshPathStatus::Complete && quickPlans_ < kQuickPlansBeforeSearch &&
      corridor_->getPathCount() > 0 && mesh.detourMesh()->isValidPolyRef(corridor_->getLastPoly())) {
    // The slide counts only if it ended on the wanted polygon and within 1 cm across the ground
    // (1e-4 is a squared distance). A wall in between stops it short, and the full search below
    // takes over.
    if (corridor_->moveTargetPosition(endPt, q, &filter) && corridor_->getLastPoly() == endRef &&
        dtVdist2DSqr(corridor_->getTarget(), endPt) < 1e-4f) {
      // After 30 slides in a row the next nudge goes to the full search, which sets the count back
      // to 0.
      ++quickPlans_;
      return;
    }
  }
  quickPlans_ = 0;

  dtPolyRef polys[NavMesh::kMaxPathPolys];
  int count = 0;
  q->findPath(startRef, endRef, &position_.x, endPt, &filter, polys, &count, NavMesh::kMaxPathPolys);
  if (count == 0) {
    hasPath_ = false;
    status_ = NavMeshPathStatus::Invalid;
    remaining_ = kInfinity;
    return;
  }
  // A search that cannot reach endRef, or runs out of room in polys, still returns a route towards
  // it, so the last polygon tells a partial path from a complete one.
  const bool partial = polys[count - 1] != endRef;
  if (partial) mesh.FinishPartialPath(Vec3(endPt[0], endPt[1], endPt[2]), polys, count, NavMesh::kMaxPathPolys, endPt);
  corridor_->setCorridor(endPt, polys, count);
  status_ = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  hasPath_ = true;
}

// Pulls the corridor straight into corners and adds up the legs: from (0,0,0) over (3,0,0) to
// (3,0,4) the sum is 3 + 4 = 7. Without a path remaining_ is left alone, keeping the 0 or infinity
// that ResetPath or Plan put there.
void NavMeshAgent::MeasureRemaining(NavMesh& mesh) {
  cornersFresh_ = true;
  if (!hasPath_) {
    cornerCount_ = 0;
    steeringTarget_ = position_;
    return;
  }
  dtQueryFilter filter;
  mesh.SetupFilter(filter, areaMask);
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  cornerCount_ = corridor_->findCorners(corners_, flags, refs, kMaxCorners, mesh.query(), &filter);
  float length = 0.0f;
  Vec3 p = position_;
  for (int i = 0; i < cornerCount_; ++i) {
    const Vec3 c = Corner(corners_, i);
    length += glm::distance(p, c);
    p = c;
  }
  // All 32 slots are taken and the end is not among them, so the rest counts as one straight line
  // to the target; the sum may then be shorter than the true walk.
  if (cornerCount_ == kMaxCorners && !(flags[kMaxCorners - 1] & DT_STRAIGHTPATH_END)) {
    const float* t = corridor_->getTarget();
    length += glm::distance(p, Vec3(t[0], t[1], t[2]));
  }
  remaining_ = length;
  steeringTarget_ = cornerCount_ ? Corner(corners_, 0) : position_;
}

void NavMeshAgent::Advance(float dt, NavMesh& mesh) {
  const float brakeDistance = remaining_ - stoppingDistance;
  if (stopped_ || !hasPath_ || cornerCount_ == 0 || brakeDistance <= 0.0f) {
    velocity_ = Vec3(0);
    return;
  }
  Vec3 toCorner = Flat(Corner(corners_, 0) - position_);
  float cornerDistance = glm::length(toCorner);
  const Vec3 dir = cornerDistance > 1e-6f ? toCorner / cornerDistance : Vec3(0);
  float targetSpeed = std::max(0.0f, speed);
  // The speed from which the agent can still stop in the distance left, v = sqrt(2ad): at
  // acceleration 8 with 0.25 m to go it is 2 m/s.
  if (autoBraking && acceleration > 0.0f) targetSpeed = std::min(targetSpeed, std::sqrt(2.0f * acceleration * brakeDistance));
  const Vec3 desired = dir * targetSpeed;
  velocity_ = acceleration > 0.0f ? math::MoveTowards(velocity_, desired, acceleration * dt) : desired;

  // Never walk past the point where the agent should stop (a hair inside, so that the
  // remaining distance reads within the stopping distance despite rounding).
  float travel = std::min(glm::length(velocity_) * dt, std::min(remaining_, brakeDistance + 1e-3f));
  if (travel <= 0.0f) return;
  Vec3 next;
  if (travel <= cornerDistance) {
    const float v = glm::length(velocity_);
    next = position_ + (v > 1e-6f ? velocity_ / v : dir) * travel;
  } else {
    // A long step rounds the corners rather than cutting through walls.
    Vec3 p = position_;
    Vec3 lastDir = dir;
    float left = travel;
    // Spends the step leg by leg: 5 m over legs of 3 m and 4 m uses up the first and ends 2 m into
    // the second. Heights are ignored here, since the surface height is looked up after the move.
    for (int i = 0; i < cornerCount_ && left > 0.0f; ++i) {
      const Vec3 c = Corner(corners_, i);
      const Vec3 seg = Flat(c - p);
      const float len = glm::length(seg);
      if (len < 1e-6f) continue;
      lastDir = seg / len;
      if (left <= len) {
        p += lastDir * left;
        left = 0.0f;
      } else {
        p = Vec3(c.x, p.y, c.z);
        left -= len;
      }
    }
    next = p;
    velocity_ = lastDir * glm::length(velocity_);
  }
  dtQueryFilter filter;
  mesh.SetupFilter(filter, areaMask);
  corridor_->movePosition(&next.x, mesh.query(), &filter);
  const float* pos = corridor_->getPos();
  position_ = Vec3(pos[0], pos[1], pos[2]);
  // The corridor keeps the old height when the new point lies on its polygon's rim (an agent
  // sliding along the side of a ramp): take the surface height there instead.
  float surface[3];
  if (dtStatusSucceed(mesh.query()->closestPointOnPoly(corridor_->getFirstPoly(), &position_.x, surface, nullptr)))
    position_.y = surface[1];
  // The corners were measured from the old position; Step measures again so that
  // remainingDistance() matches where the agent now stands.
  cornersFresh_ = false;
}

void NavMeshAgent::WriteTransform(float dt) {
  Transform& t = transform();
  if (updatePosition) t.SetPosition(position_ + Vec3(0, baseOffset, 0));
  const Vec3 flat = Flat(velocity_);
  if (updateRotation && glm::length(flat) > 1e-3f) {
    const Quat desired = math::LookRotation(glm::normalize(flat), math::Up);
    const Quat current = t.rotation();
    const float angle = math::AngleDegrees(current * math::Forward, desired * math::Forward);
    // The turn per step is capped: 120 degrees per second at a dt of 0.02 allows 2.4 degrees, so a
    // 90 degree turn is blended by 2.4 / 90.
    const float maxStep = std::max(0.0f, angularSpeed) * dt;
    if (angle <= maxStep || angle < 1e-3f) t.SetRotation(desired);
    else t.SetRotation(glm::slerp(current, desired, maxStep / angle));
  }
  // Read back from the transform so that Step can tell a later move by hand (more than 0.1 mm)
  // from the agent's own.
  written_ = t.position();
}

void NavMeshAgent::MeshReplaced(NavMesh& mesh, uint64_t meshGeneration) {
  const Vec3 standing = transform().position() - Vec3(0, baseOffset, 0);
  meshGeneration_ = meshGeneration;
  meshRevision_ = mesh.revision();
  // An agent that does not drive its object goes on from its own position, since the object may be
  // elsewhere; otherwise the object's place counts.
  Place(mesh, placed_ && !updatePosition ? position_ : standing, true);
}

void NavMeshAgent::Step(float dt, NavMesh& mesh, uint64_t meshGeneration) {
  Transform& t = transform();
  const Vec3 standing = t.position() - Vec3(0, baseOffset, 0);
  if (meshGeneration != meshGeneration_) {
    MeshReplaced(mesh, meshGeneration);
  } else if (!placed_) {
    Place(mesh, standing, true);
  } else if (updatePosition && (!drovePosition_ || glm::distance(t.position(), written_) > 1e-4f)) {
    // Moved by hand, or handed back to the agent after something else moved it.
    Place(mesh, standing, true);
  }
  // Kept so that switching updatePosition back on places the agent where its object now is.
  drovePosition_ = updatePosition;
  if (!placed_) return;

  if (mesh.revision() != meshRevision_) {
    // Obstacles changed some tiles: stand on the rebuilt polygons and plan again.
    meshRevision_ = mesh.revision();
    if (!mesh.detourMesh()->isValidPolyRef(corridor_->getFirstPoly())) Place(mesh, position_, true);
    if (hasDestination_) pending_ = true;
    // The corridor may still name polygons that were rebuilt, so its end is not slid: the next
    // plan searches in full.
    nudged_ = false;
  }
  if (!placed_) return;
  if (pending_) Plan(mesh);
  if (!cornersFresh_) MeasureRemaining(mesh);
  Advance(dt, mesh);
  if (!cornersFresh_) MeasureRemaining(mesh);
  WriteTransform(dt);
}

}  // namespace engine
