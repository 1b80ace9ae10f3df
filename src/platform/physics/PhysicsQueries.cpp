/*
 * Runs rays, sphere casts, shape sweeps and overlap tests on the Bullet world and turns the
 * answers into colliders, hits and pushes. Each query gives Bullet a call-back built on Filtered,
 * whose QueryFilter turns objects down by their PhysicsObjectInfo before their shapes are tested.
 * What passes reaches addSingleResult, and the record behind the object then names the collider
 * that was hit. Nothing is kept between calls and no transform is synced here, so the caller must
 * bring the world up to date first.
 */
#include "platform/physics/PhysicsQueries.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine {

using bt::ToBt;
using bt::ToVec3;

namespace {

// Bullet's rays are segments; an endless ray stops at a kilometre, beyond any level.
constexpr float kMaxReach = 1000.0f;

/// A Bullet result call-back that asks the query's filter before any narrow-phase work.
template <class Base>
struct Filtered : Base {
  QueryFilter filter;
  template <class... A>
  explicit Filtered(const QueryFilter& f, A&&... args) : Base(std::forward<A>(args)...), filter(f) {}
  // Replaces Bullet's own group and mask test rather than adding to it, so the filter alone
  // decides. In a collision world the proxy's client object is the collision object itself.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
};

// `o` must have a record: Accepts turns down objects without one, so no hit that came through a
// Filtered call-back lacks it. A normal of zero length becomes straight up instead of a division
// by zero.
RaycastHit MakeHit(const btCollisionObject* o, int part, const btVector3& point, const btVector3& normal, float distance) {
  RaycastHit h;
  PhysicsObjectInfo* info = InfoOf(o);
  h.collider = info->ColliderAt(part);
  h.rigidbody = info->rigidbody;
  h.point = ToVec3(point);
  Vec3 n = ToVec3(normal);
  float len = glm::length(n);
  h.normal = len > 0 ? n / len : Vec3(0, 1, 0);
  h.distance = distance;
  return h;
}

// For a compound shape Bullet passes the child's index in the triangle field, which is what
// ColliderAt expects. Shapes without parts send no info and give -1.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Bullet reports a hit only when it is nearer than the closest so far, so the last `part` written
// belongs to the hit the base class ends up keeping.
struct ClosestRay : Filtered<btCollisionWorld::ClosestRayResultCallback> {
  int part = -1;
  using Filtered::Filtered;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    part = PartOf(r.m_localShapeInfo);
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct AllRays : Filtered<btCollisionWorld::RayResultCallback> {
  struct Found {
    const btCollisionObject* object;
    int part;
    float fraction;
    btVector3 normal;
  };
  std::vector<Found> found;
  using Filtered::Filtered;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Hits may come with a normal in the object's own space; only the rotation is applied, as a
    // direction has no position.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    found.push_back({r.m_collisionObject, PartOf(r.m_localShapeInfo), r.m_hitFraction, n});
    m_collisionObject = r.m_collisionObject;
    // The fraction is still its initial 1 because nothing here lowers it, so a near hit does not
    // hide a farther one.
    return m_closestHitFraction;  // keep looking along the whole ray
  }
};

struct ClosestSweep : Filtered<btCollisionWorld::ClosestConvexResultCallback> {
  int part = -1;
  bool skipLeaving = false;  // surfaces the sweep moves away from do not stop it
  btVector3 motion{0, 0, 0};
  using Filtered::Filtered;
  // With skipLeaving, a surface counts only if the motion goes against its normal. Moving down by
  // (0,-1,0), a floor with normal (0,1,0) gives -1 and stops the sweep; a wall with normal (1,0,0)
  // gives 0 and is passed over. A sweep without motion gives 0 everywhere and so hits nothing.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    if (skipLeaving) {
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Leaves the closest fraction and `part` as they were, so surfaces reported later are still
      // considered.
      if (n.dot(motion) >= 0) return btScalar(1);
    }
    part = PartOf(r.m_localShapeInfo);
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

/// Rays of a usable direction and length: the unit direction and the reach, or false.
bool Aim(const Vec3& direction, float maxDistance, Vec3& dir, float& reach) {
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is refused too, along with a zero direction and a
  // distance of zero or less.
  if (!(len > 1e-8f) || !(maxDistance > 0)) return false;
  dir = direction / len;
  // An infinite distance becomes 1000 here, which keeps the segment's end finite. A direction of
  // (0,0,2) with distance 5 gives the unit direction (0,0,1) and a reach of 5.
  reach = std::min(maxDistance, kMaxReach);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- filters

QueryFilter QueryFilter::Layers(uint32_t layerMask, QueryTriggers q) {
  QueryFilter f;
  f.mask = layerMask;
  // The global setting is read when the filter is made, so a later change does not affect a filter
  // already built.
  f.triggers = q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && Physics::queriesHitTriggers);
  return f;
}

// `triggers` stays false, so a character passes through trigger volumes.
QueryFilter QueryFilter::Character(uint32_t layerMask, const btCollisionObject* self, const btCollisionObject* ignore) {
  QueryFilter f;
  f.mask = layerMask;
  f.character = true;
  f.self = self;
  f.ignore = ignore;
  return f;
}

// The record check comes first and also covers a null object, so an unset `self` or `ignore` can
// match nothing.
bool QueryFilter::Accepts(const btCollisionObject* o) const {
  const PhysicsObjectInfo* info = InfoOf(o);
  if (!info || o == self || o == ignore) return false;
  if (info->trigger && !triggers) return false;
  if (character && !o->hasContactResponse()) return false;
  // The layer's bit is moved down to bit 0: layer 8 with mask 0x100 gives 1 and passes. Masking
  // with 31 keeps the shift within the 32 bits.
  return (mask >> (info->layer & 31)) & 1u;
}

// ---------------------------------------------------------------- queries

bool PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, const QueryFilter& filter,
                             RaycastHit* hit) {
  // `hit` may be null when only the yes or no matters, and it is left untouched on a miss. The
  // distance comes from the fraction of the segment: 0.25 of a reach of 20 is 5.
  Vec3 dir;
  float reach;
  if (!Aim(direction, maxDistance, dir, reach)) return false;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  ClosestRay cb(filter, from, to);
  world_.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  if (hit) *hit = MakeHit(cb.m_collisionObject, cb.part, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
  std::vector<RaycastHit> hits;
  Vec3 dir;
  float reach;
  if (!Aim(direction, maxDistance, dir, reach)) return hits;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  AllRays cb(filter);
  world_.rayTest(from, to, cb);
  // Bullet visits objects in no order of distance, so the hits are sorted nearest first. Hits are
  // not merged by collider.
  std::sort(cb.found.begin(), cb.found.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  for (auto& f : cb.found) hits.push_back(MakeHit(f.object, f.part, from.lerp(to, f.fraction), f.normal, f.fraction * reach));
  return hits;
}

bool PhysicsQueries::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                const QueryFilter& filter, RaycastHit* hit) {
  Vec3 dir;
  float reach;
  if (!(radius > 0) || !Aim(direction, maxDistance, dir, reach)) return false;
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
  ClosestSweep cb(filter, from.getOrigin(), to.getOrigin());
  world_.convexSweepTest(&sphere, from, to, cb);
  if (!cb.hasHit()) return false;
  // The distance is how far the sphere's centre travelled, not how far the hit point lies from the
  // origin. A sphere of radius 0.5 dropped from height 10 onto a floor at 0 reports about 9.5.
  if (hit) *hit = MakeHit(cb.m_hitCollisionObject, cb.part, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const Vec3& center, float radius, const QueryFilter& filter) {
  std::vector<Collider*> out;
  if (!(radius > 0)) return out;
  btSphereShape sphere(radius);
  // The probe lives on the stack, is never added to the world and has no user pointer; the
  // call-back below recognises it by that missing record.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  struct Touching : Filtered<btCollisionWorld::ContactResultCallback> {
    std::vector<Collider*>* out = nullptr;
    using Filtered::Filtered;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
      // Bullet also reports points that are close but still apart; those have a positive distance.
      // Exact touching, at 0, counts as overlap.
      if (cp.getDistance() > 0) return 0;
      // Bullet may put the probe on either side of the pair, so the other object and its part
      // index must be taken from the same side.
      bool probeIsA = InfoOf(a->getCollisionObject()) == nullptr;
      const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
      // One collider can give several contact points, and a body's parts share one Bullet object,
      // so duplicates are dropped by collider and not by object.
      if (PhysicsObjectInfo* info = InfoOf(other))
        if (Collider* c = info->ColliderAt(probeIsA ? indexB : indexA))
          if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
      return 0;
    }
  } cb(filter);
  cb.out = &out;
  world_.contactTest(&probe, cb);
  return out;
}

PhysicsWorld::SweepResult PhysicsQueries::Sweep(const btConvexShape& shape, const btTransform& from,
                                                const btTransform& to, const QueryFilter& filter) {
  ClosestSweep cb(filter, from.getOrigin(), to.getOrigin());
  // Without this a shape resting against a surface could be held by it even while moving away.
  cb.skipLeaving = true;
  cb.motion = to.getOrigin() - from.getOrigin();
  world_.convexSweepTest(&shape, from, to, cb, 0.0f);
  PhysicsWorld::SweepResult r;
  // On a miss the result goes back with its default values.
  if (!cb.hasHit()) return r;
  r.hit = true;
  r.fraction = cb.m_closestHitFraction;
  r.point = ToVec3(cb.m_hitPointWorld);
  Vec3 n = ToVec3(cb.m_hitNormalWorld);
  float len = glm::length(n);
  r.normal = len > 0 ? n / len : Vec3(0, 1, 0);
  r.object = cb.m_hitCollisionObject;
  return r;
}

// Contacts are combined per axis: two floor contacts 0.2 and 0.1 deep push up by 0.2, not 0.3.
// When contacts push opposite ways on an axis, the deeper push wins.
Vec3 PhysicsQueries::Penetration(btCollisionObject& probe, const QueryFilter& filter) {
  struct Pushes : Filtered<btCollisionWorld::ContactResultCallback> {
    const btCollisionObject* probe = nullptr;
    Vec3 push{0, 0, 0};
    using Filtered::Filtered;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      float depth = cp.getDistance();
      // Merely touching, at 0, needs no push; real overlap has a negative distance.
      if (depth >= 0) return 0;
      // The normal points from B to A; move the probe out along it.
      Vec3 n = ToVec3(cp.m_normalWorldOnB);
      if (a->getCollisionObject() != probe) n = -n;
      // With a distance of -0.2 and a normal of (0,1,0) the push is (0,0.2,0).
      Vec3 candidate = n * -depth;
      // Keep the largest push along each axis rather than summing overlapping contacts.
      for (int i = 0; i < 3; ++i)
        if (std::abs(candidate[i]) > std::abs(push[i])) push[i] = candidate[i];
      return 0;
    }
  } cb(filter);
  cb.probe = &probe;
  world_.contactTest(&probe, cb);
  return cb.push;
}

}  // namespace engine
