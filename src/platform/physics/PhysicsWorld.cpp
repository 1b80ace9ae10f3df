#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"

namespace engine {

using bt::ToBt;
using bt::ToQuat;
using bt::ToVec3;

namespace {

// A solid contact counts as begun once the shapes are this close (Bullet keeps points a little
// before the shapes touch).
constexpr float kContactOffset = 0.01f;

Vec3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

btTransform PoseOf(const Transform& t) { return ToBt(t.position(), t.rotation()); }

/// Where a collider's shape sits in the world: the object's pose moved by the scaled centre.
btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  Quat q = t.rotation();
  Vec3 p = t.position() + q * (c.ShapeOffset() * t.lossyScale());
  return ToBt(p, q);
}

uint64_t KeyOf(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

Collider* ResolveCollider(ObjectId id) { return dynamic_cast<Collider*>(Object::Resolve(id)); }

}  // namespace

// ------------------------------------------------------------------------------- the world

struct PhysicsWorld::Impl {
  struct Filter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      auto* a = InfoOf(static_cast<btCollisionObject*>(p0->m_clientObject));
      auto* b = InfoOf(static_cast<btCollisionObject*>(p1->m_clientObject));
      if (!a || !b) {
        return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
               (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
      }
      if (a->rigidbody && a->rigidbody == b->rigidbody) return false;  // parts of one body
      if (!a->movable && !b->movable) return false;                     // static against static
      if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
      return (impl->layerMasks[a->layer & 31] >> (b->layer & 31)) & 1u;
    }
  };

  struct TriggerPair {
    uint64_t ka, kb;
    ObjectId a, b;
    bool operator<(const TriggerPair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    bool operator==(const TriggerPair& o) const { return ka == o.ka && kb == o.kb; }
  };

  enum class EventType { Enter, Stay, Exit, Begin };
  struct Event {
    EventType type;
    ObjectId a, b;
    Collision forA, forB;  // Begin only
  };

  struct PendingBegin {
    btPersistentManifold* manifold;
    Vec3 velocity0, velocity1;
  };

  PhysicsWorld* self;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  Filter filter;
  std::array<uint32_t, 32> layerMasks{};

  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> bodies;
  std::vector<SpringJoint*> joints;
  std::vector<ObjectId> dirtyColliders;
  std::vector<ObjectId> dirtyBodies;

  std::unordered_set<btPersistentManifold*> triggerManifolds;
  std::vector<PendingBegin> pendingBegins;
  std::vector<TriggerPair> triggerPairs;  // sorted: overlapping after the last step
  std::vector<Event> pendingEvents;      // exits owed by switches between steps
  bool delivering = false;

  explicit Impl(PhysicsWorld* s) : self(s) {
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Sleeping bodies keep their boxes; moved static objects update theirs explicitly.
    world.setForceUpdateAllAabbs(false);
    RefreshLayerMasks();
    gContactStartedCallback = &ContactStarted;
    gContactEndedCallback = &ContactEnded;
  }

  ~Impl() {
    // Take every Bullet object out while the records its call-backs read still exist.
    for (Collider* c : colliders) {
      if (ColliderRecord* r = c->record_) {
        RemoveFromWorld(r);
        delete r;
      }
      c->record_ = nullptr;
      c->world_ = nullptr;
      c->slot_ = -1;
    }
    for (Rigidbody* b : bodies) {
      if (BodyRecord* r = b->record_) {
        RemoveFromWorld(r);
        delete r;
      }
      b->record_ = nullptr;
      b->world_ = nullptr;
      b->slot_ = -1;
    }
    for (SpringJoint* j : joints) j->world_ = nullptr;
  }

  /// True when the matrix changed since the last read.
  bool RefreshLayerMasks() {
    bool changed = false;
    for (int i = 0; i < 32; ++i) {
      uint32_t m = ProjectSettings::CollisionMask(i);
      changed |= m != layerMasks[i];
      layerMasks[i] = m;
    }
    return changed;
  }

  /// Bullet asks the filter only when a pair first overlaps: after a change of the matrix every
  /// object goes in again, so pairs it now forbids end and pairs it now allows begin, and
  /// sleeping bodies wake to fall through what no longer holds them.
  void RefilterAllPairs() {
    for (Collider* c : colliders)
      if (ColliderRecord* r = c->record_; r && r->own && InWorld(r)) {
        RemoveFromWorld(r);
        AddToWorld(r);
      }
    for (Rigidbody* b : bodies)
      if (BodyRecord* r = b->record_; r && r->body && InWorld(r)) {
        RemoveFromWorld(r);
        AddToWorld(r);
        if (r->dynamic) r->body->activate(true);
      }
  }

  // ---------------------------------------------------------------- Bullet membership
  static bool InWorld(PhysicsObjectInfo* info) {
    return info && info->bullet && info->bullet->getBroadphaseHandle() != nullptr;
  }

  void AddToWorld(PhysicsObjectInfo* info) {
    if (!info->bullet || InWorld(info)) return;
    if (auto* body = btRigidBody::upcast(info->bullet)) {
      world.addRigidBody(body);
    } else {
      int group = info->movable ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
      int mask = info->movable ? btBroadphaseProxy::AllFilter
                               : (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      world.addCollisionObject(info->bullet, group, mask);
    }
  }

  void RemoveFromWorld(PhysicsObjectInfo* info) {
    if (!InWorld(info)) return;
    if (auto* body = btRigidBody::upcast(info->bullet)) world.removeRigidBody(body);
    else world.removeCollisionObject(info->bullet);
  }

  /// Wakes the simulated bodies near an object that is leaving or changing, so nothing stays
  /// asleep in mid-air.
  void WakeAround(btCollisionObject* o) {
    if (!o || !o->getBroadphaseHandle()) return;
    struct Waker : btBroadphaseAabbCallback {
      bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (auto* b = btRigidBody::upcast(obj); b && !b->isStaticOrKinematicObject()) b->activate(true);
        return true;
      }
    } waker;
    btVector3 mn, mx;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), mn, mx);
    btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase.aabbTest(mn - pad, mx + pad, waker);
  }

  // ---------------------------------------------------------------- colliders
  Rigidbody* BodyFor(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
      if (auto* b = t->gameObject()->GetComponent<Rigidbody>(); b && b->world_ == self && b->record_) return b;
    return nullptr;
  }

  void MarkColliderDirty(Collider* c) {
    if (std::find(dirtyColliders.begin(), dirtyColliders.end(), c->Id()) == dirtyColliders.end())
      dirtyColliders.push_back(c->Id());
  }
  void MarkBodyDirty(Rigidbody* b) {
    if (std::find(dirtyBodies.begin(), dirtyBodies.end(), b->Id()) == dirtyBodies.end())
      dirtyBodies.push_back(b->Id());
  }

  /// Takes a collider out of Bullet: its own object leaves the world, or its body loses the part
  /// (and leaves the world until it is rebuilt, since its shape refers to the part's).
  void DetachCollider(ColliderRecord* r) {
    if (r->own) {
      WakeAround(r->own.get());
      RemoveFromWorld(r);
      r->own.reset();
      r->bullet = nullptr;
    }
    if (r->part) {
      if (BodyRecord* br = r->part->record_) {
        auto& parts = br->parts;
        parts.erase(std::remove(parts.begin(), parts.end(), r->collider), parts.end());
        RemoveFromWorld(br);
        MarkBodyDirty(r->part);
      }
      r->part = nullptr;
    }
    r->shape = ShapeBuild();
  }

  /// Gives a collider its place in Bullet: a part of the nearest body, or an object of its own.
  void AttachCollider(Collider* c) {
    ColliderRecord* r = c->record_;
    GameObject* go = c->gameObject();
    r->object = go;
    r->layer = go->layer();
    r->trigger = c->isTrigger && !c->IsCharacter();
    r->character = c->IsCharacter();
    r->key = c->Key();
    r->scale = AbsScale(c->transform());
    Rigidbody* body = c->IsCharacter() ? nullptr : BodyFor(*c);
    r->rigidbody = body;
    r->movable = body != nullptr || r->character;
    r->dynamic = false;
    if (body && !r->trigger) {
      r->part = body;
      body->record_->parts.push_back(c);
      RemoveFromWorld(body->record_);
      MarkBodyDirty(body);
      return;
    }
    r->shape = c->BuildShape(r->scale, false);
    if (!r->shape.shape) return;
    r->own = std::make_unique<btCollisionObject>();
    r->bullet = r->own.get();
    r->own->setCollisionShape(r->shape.shape.get());
    r->own->setUserPointer(static_cast<PhysicsObjectInfo*>(r));
    r->own->setWorldTransform(ColliderPose(*c));
    int flags = 0;
    if (r->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (r->movable) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      r->own->setActivationState(DISABLE_DEACTIVATION);
    } else {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    r->own->setCollisionFlags(flags);
    r->own->setFriction(c->friction);
    r->own->setRestitution(c->bounciness);
    r->syncedVersion = c->transform().version();
    AddToWorld(r);
    WakeAround(r->own.get());
  }

  void RebuildColliderNow(Collider* c) {
    if (!c->record_) return;
    DetachCollider(c->record_);
    AttachCollider(c);
  }

  // ---------------------------------------------------------------- bodies
  void ApplyBodySettings(Rigidbody* b) {
    BodyRecord* r = b->record_;
    btRigidBody* body = r->body.get();
    r->drag = b->drag;
    r->angularDrag = b->angularDrag;
    r->useGravity = b->useGravity;
    r->freezePosition = b->freezePosition;
    r->freezeRotation = b->freezeRotation;
    r->detection = static_cast<int>(b->collisionDetection);
    body->setDamping(std::clamp(b->drag, 0.0f, 1.0f), std::clamp(b->angularDrag, 0.0f, 1.0f));
    int flags = body->getFlags();
    if (b->useGravity) {
      body->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(world.getGravity());
    } else {
      body->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(btVector3(0, 0, 0));
    }
    const auto& fp = b->freezePosition;
    const auto& fr = b->freezeRotation;
    body->setLinearFactor(btVector3(fp[0] ? 0.f : 1.f, fp[1] ? 0.f : 1.f, fp[2] ? 0.f : 1.f));
    body->setAngularFactor(btVector3(fr[0] ? 0.f : 1.f, fr[1] ? 0.f : 1.f, fr[2] ? 0.f : 1.f));
    // Bullet scales impulses by the factors but not a velocity already there.
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    if (b->collisionDetection == CollisionDetection::Continuous && body->getCollisionShape()) {
      btVector3 mn, mx;
      btTransform id;
      id.setIdentity();
      body->getCollisionShape()->getAabb(id, mn, mx);
      btVector3 half = (mx - mn) * 0.5f;
      float smallest = std::max(0.001f, std::min({half.x(), half.y(), half.z()}));
      body->setCcdMotionThreshold(smallest * 0.5f);
      body->setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
      body->setCcdMotionThreshold(0);
      body->setCcdSweptSphereRadius(0);
    }
    if (r->dynamic) body->activate(true);
  }

  bool SettingsChanged(const Rigidbody* b) const {
    const BodyRecord* r = b->record_;
    return r->drag != b->drag || r->angularDrag != b->angularDrag || r->useGravity != b->useGravity ||
           r->freezePosition != b->freezePosition || r->freezeRotation != b->freezeRotation ||
           r->detection != static_cast<int>(b->collisionDetection);
  }

  void BuildBody(Rigidbody* b) {
    BodyRecord* r = b->record_;
    btVector3 linear = ToBt(b->velocityField_), angular = ToBt(b->angularVelocityField_);
    bool wasSleeping = false;
    if (r->body) {
      // A rebuilt body keeps going as it went, unless its fields were written meanwhile.
      if (b->velocityField_ == b->mirroredVelocity_) linear = r->body->getLinearVelocity();
      if (b->angularVelocityField_ == b->mirroredAngularVelocity_) angular = r->body->getAngularVelocity();
      wasSleeping = r->body->getActivationState() == ISLAND_SLEEPING;
      RemoveFromWorld(r);
      r->body.reset();
    }
    r->compound.reset();
    r->empty.reset();
    GameObject* go = b->gameObject();
    r->object = go;
    r->layer = go->layer();
    r->rigidbody = b;
    r->movable = true;
    r->kinematic = b->isKinematic;
    r->dynamic = !b->isKinematic;
    r->mass = b->mass;
    r->trigger = false;

    for (Collider* p : r->parts) {
      ColliderRecord* pr = p->record_;
      pr->scale = AbsScale(p->transform());
      pr->key = p->Key();
      pr->shape = p->BuildShape(pr->scale, r->dynamic);
    }
    btCollisionShape* shape = nullptr;
    std::vector<Collider*> usable;
    for (Collider* p : r->parts)
      if (p->record_->shape.shape) usable.push_back(p);
    r->parts = usable;
    if (r->parts.empty()) {
      r->empty = std::make_unique<btSphereShape>(0.001f);
      shape = r->empty.get();
    } else if (r->parts.size() == 1 && r->parts[0]->gameObject() == go && r->parts[0]->ShapeOffset() == Vec3(0)) {
      shape = r->parts[0]->record_->shape.shape.get();
    } else {
      r->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(r->parts.size()));
      btTransform inv = PoseOf(go->transform()).inverse();
      for (Collider* p : r->parts) r->compound->addChildShape(inv * ColliderPose(*p), p->record_->shape.shape.get());
      shape = r->compound.get();
    }
    float mass = 0.0f;
    if (r->dynamic) {
      mass = b->mass;
      if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error("Rigidbody on '" + go->Path() + "': field 'mass' is " + std::to_string(b->mass) +
                   ", which a simulated body cannot have; using 1");
        mass = 1.0f;
      }
    }
    btVector3 inertia(0, 0, 0);
    if (r->dynamic && !r->parts.empty()) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = PoseOf(go->transform());
    r->body = std::make_unique<btRigidBody>(info);
    r->bullet = r->body.get();
    r->body->setUserPointer(static_cast<PhysicsObjectInfo*>(r));
    if (!r->dynamic) {
      r->body->setCollisionFlags(r->body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      r->body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (r->parts.empty()) {
      r->body->setCollisionFlags(r->body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    } else {
      r->body->setFriction(r->parts[0]->friction);
      r->body->setRestitution(r->parts[0]->bounciness);
    }
    ApplyBodySettings(b);
    if (r->dynamic) {
      r->body->setLinearVelocity(linear * r->body->getLinearFactor());
      r->body->setAngularVelocity(angular * r->body->getAngularFactor());
    }
    r->syncedVersion = go->transform().version();
    AddToWorld(r);
    if (r->dynamic && wasSleeping && linear.isZero() && angular.isZero()) r->body->setActivationState(ISLAND_SLEEPING);
    if (r->dynamic) b->MirrorVelocities();
    r->awake = r->dynamic;
  }

  // ---------------------------------------------------------------- syncing
  void ProcessDirty() {
    if (!dirtyColliders.empty()) {
      std::vector<ObjectId> list;
      list.swap(dirtyColliders);
      for (ObjectId id : list)
        if (Collider* c = ResolveCollider(id); c && c->world_ == self && c->record_) RebuildColliderNow(c);
    }
    if (!dirtyBodies.empty()) {
      std::vector<ObjectId> list;
      list.swap(dirtyBodies);
      for (ObjectId id : list)
        if (auto* b = dynamic_cast<Rigidbody*>(Object::Resolve(id)); b && b->world_ == self && b->record_) BuildBody(b);
    }
  }

  void Sync() {
    ProcessDirty();
    for (size_t i = 0; i < colliders.size(); ++i) {
      Collider* c = colliders[i];
      ColliderRecord* r = c->record_;
      if (!r) continue;
      if (!c->IsCharacter() && c->isTrigger != r->trigger) {
        SwitchTrigger(c);
        continue;
      }
      if (c->Key() != r->key) {
        MarkColliderDirty(c);
        continue;
      }
      GameObject* go = r->object;  // the collider's object, kept to spare the lookups
      if (go->layer() != r->layer) {
        r->layer = go->layer();
        if (r->own) {
          RemoveFromWorld(r);
          AddToWorld(r);
        }
      }
      const Transform& t = go->transform();
      uint64_t v = t.version();
      if (v == r->syncedVersion) continue;
      r->syncedVersion = v;
      // Taken out of a body's hierarchy or put into one (an item in the hand, a key put in a
      // box): it belongs to another body now, or to none.
      if (!r->character && BodyFor(*c) != r->rigidbody) {
        MarkColliderDirty(c);
        continue;
      }
      if (!r->own) {
        // A part of a body: the body's shape was built at the part's scale.
        if (r->part && AbsScale(t) != r->scale) MarkBodyDirty(r->part);
        continue;
      }
      if (AbsScale(t) != r->scale) {
        MarkColliderDirty(c);
        continue;
      }
      r->own->setWorldTransform(ColliderPose(*c));
      r->own->setInterpolationWorldTransform(r->own->getWorldTransform());
      if (InWorld(r)) world.updateSingleAabb(r->own.get());
      if (!r->movable) WakeAround(r->own.get());
    }
    for (Rigidbody* b : bodies) {
      BodyRecord* r = b->record_;
      // Out of the world means a part left or changed and the body waits for its rebuild below:
      // its shape may be gone, so nothing may touch it (or put it back) until then.
      if (!r || !r->body || !InWorld(r)) continue;
      if (b->isKinematic != r->kinematic || b->mass != r->mass) {
        MarkBodyDirty(b);
        continue;
      }
      if (SettingsChanged(b)) ApplyBodySettings(b);
      if (r->dynamic) b->ApplyWrittenVelocities();
      GameObject* go = r->object;
      if (go->layer() != r->layer) {
        r->layer = go->layer();
        RemoveFromWorld(r);
        AddToWorld(r);
      }
      const Transform& t = go->transform();
      uint64_t v = t.version();
      if (v != r->syncedVersion) {
        r->syncedVersion = v;
        btTransform pose = PoseOf(t);
        r->body->setWorldTransform(pose);
        r->body->setInterpolationWorldTransform(pose);
        if (r->dynamic) r->body->activate(true);
        if (InWorld(r)) world.updateSingleAabb(r->body.get());
      }
      if (r->hasMove) {
        r->hasMove = false;
        r->body->setWorldTransform(r->moveTarget);
        if (InWorld(r)) world.updateSingleAabb(r->body.get());
      }
    }
    ProcessDirty();
  }

  void WriteBack() {
    for (Rigidbody* b : bodies) {
      BodyRecord* r = b->record_;
      if (!r || !r->dynamic || !r->body) continue;
      if (!r->body->isActive()) {
        // Fallen asleep in this step: Bullet stopped it, and the fields say so once.
        if (r->awake) b->MirrorVelocities();
        r->awake = false;
        continue;
      }
      r->awake = true;
      b->MirrorVelocities();
      const btTransform& t = r->body->getWorldTransform();
      Transform& tr = r->object->transform();
      tr.SetPositionAndRotation(ToVec3(t.getOrigin()), ToQuat(t.getRotation()));
      r->syncedVersion = tr.version();
    }
  }

  // ---------------------------------------------------------------- contacts
  static void ContactStarted(btPersistentManifold* const& m) {
    auto* a = InfoOf(m->getBody0());
    auto* b = InfoOf(m->getBody1());
    if (!a || !b || a->world != b->world || !a->world) return;
    Impl& impl = *a->world->impl_;
    if (a->trigger || b->trigger) {
      impl.triggerManifolds.insert(m);
    } else if (a->dynamic || b->dynamic) {
      auto velocityOf = [](PhysicsObjectInfo* i) {
        auto* body = btRigidBody::upcast(i->bullet);
        return body ? ToVec3(body->getLinearVelocity()) : Vec3(0);
      };
      impl.pendingBegins.push_back({m, velocityOf(a), velocityOf(b)});
    }
  }

  static void ContactEnded(btPersistentManifold* const& m) {
    auto* a = InfoOf(m->getBody0());
    auto* b = InfoOf(m->getBody1());
    if (!a || !b || !a->world) return;
    Impl& impl = *a->world->impl_;
    impl.triggerManifolds.erase(m);
    auto& pb = impl.pendingBegins;
    pb.erase(std::remove_if(pb.begin(), pb.end(), [m](const PendingBegin& p) { return p.manifold == m; }), pb.end());
  }

  static TriggerPair MakePair(Collider* x, Collider* y) {
    TriggerPair p{KeyOf(x->Id()), KeyOf(y->Id()), x->Id(), y->Id()};
    if (p.kb < p.ka) {
      std::swap(p.ka, p.kb);
      std::swap(p.a, p.b);
    }
    return p;
  }

  void CollectEvents(std::vector<Event>& events) {
    std::vector<TriggerPair> current;
    current.reserve(triggerManifolds.size());
    for (btPersistentManifold* m : triggerManifolds) {
      auto* ia = InfoOf(m->getBody0());
      auto* ib = InfoOf(m->getBody1());
      for (int i = 0; i < m->getNumContacts(); ++i) {
        const btManifoldPoint& pt = m->getContactPoint(i);
        if (pt.getDistance() > 0) continue;
        Collider* ca = ia->ColliderAt(pt.m_index0);
        Collider* cb = ib->ColliderAt(pt.m_index1);
        if (ca && cb) current.push_back(MakePair(ca, cb));
        break;
      }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    size_t i = 0, j = 0;
    while (i < triggerPairs.size() || j < current.size()) {
      if (j == current.size() || (i < triggerPairs.size() && triggerPairs[i] < current[j])) {
        events.push_back({EventType::Exit, triggerPairs[i].a, triggerPairs[i].b, {}, {}});
        ++i;
      } else if (i == triggerPairs.size() || current[j] < triggerPairs[i]) {
        events.push_back({EventType::Enter, current[j].a, current[j].b, {}, {}});
        ++j;
      } else {
        events.push_back({EventType::Stay, current[j].a, current[j].b, {}, {}});
        ++i;
        ++j;
      }
    }
    triggerPairs.swap(current);

    for (size_t k = 0; k < pendingBegins.size();) {
      PendingBegin& p = pendingBegins[k];
      btPersistentManifold* m = p.manifold;
      int touching = -1;
      for (int n = 0; n < m->getNumContacts(); ++n)
        if (m->getContactPoint(n).getDistance() <= kContactOffset) {
          touching = n;
          break;
        }
      if (touching < 0) {
        ++k;
        continue;
      }
      auto* ia = InfoOf(m->getBody0());
      auto* ib = InfoOf(m->getBody1());
      const btManifoldPoint& first = m->getContactPoint(touching);
      Collider* ca = ia->ColliderAt(first.m_index0);
      Collider* cb = ib->ColliderAt(first.m_index1);
      if (ca && cb) {
        Event e{EventType::Begin, ca->Id(), cb->Id(), {}, {}};
        e.forA.collider = cb;
        e.forA.rigidbody = ib->rigidbody;
        e.forA.relativeVelocity = p.velocity1 - p.velocity0;
        e.forB.collider = ca;
        e.forB.rigidbody = ia->rigidbody;
        e.forB.relativeVelocity = p.velocity0 - p.velocity1;
        for (int n = 0; n < m->getNumContacts(); ++n) {
          const btManifoldPoint& pt = m->getContactPoint(n);
          if (pt.getDistance() > kContactOffset) continue;
          Vec3 point = (ToVec3(pt.getPositionWorldOnA()) + ToVec3(pt.getPositionWorldOnB())) * 0.5f;
          Vec3 normal = ToVec3(pt.m_normalWorldOnB);  // from B towards A
          e.forA.contacts.push_back({point, normal, pt.getDistance()});
          e.forB.contacts.push_back({point, -normal, pt.getDistance()});
        }
        events.push_back(std::move(e));
      }
      pendingBegins[k] = pendingBegins.back();
      pendingBegins.pop_back();
    }
  }

  /// The objects whose components hear about a collider: its own, and its body's if that is a
  /// parent.
  static void Recipients(Collider& c, GameObject* out[2]) {
    out[0] = c.gameObject();
    out[1] = nullptr;
    if (Rigidbody* b = c.attachedRigidbody(); b && b->gameObject() != out[0]) out[1] = b->gameObject();
  }

  template <class Fn>
  static void ForEachListener(Collider& c, Fn&& fn) {
    GameObject* objects[2];
    Recipients(c, objects);
    for (GameObject* o : objects) {
      if (!o || o->IsBeingDestroyed()) continue;
      std::vector<ObjectId> ids;
      for (Component* comp : o->Components()) ids.push_back(comp->Id());
      for (ObjectId id : ids) {
        auto* comp = static_cast<Component*>(Object::Resolve(id));
        if (comp && comp->isActiveAndEnabled()) HookGuard::Call(*comp, "a trigger or contact call-back", [&] { fn(*comp); });
      }
    }
  }

  static void DeliverTrigger(EventType type, Collider& receiver, Collider& other) {
    ForEachListener(receiver, [&](Component& comp) {
      switch (type) {
        case EventType::Enter: comp.OnTriggerEnter(other); break;
        case EventType::Stay: comp.OnTriggerStay(other); break;
        case EventType::Exit: comp.OnTriggerExit(other); break;
        default: break;
      }
    });
  }

  void Deliver(std::vector<Event>& events) {
    delivering = true;
    for (Event& e : events) {
      Collider* a = ResolveCollider(e.a);
      Collider* b = ResolveCollider(e.b);
      if (!a || !b) continue;
      if (e.type == EventType::Begin) {
        if (!a->record_ || !b->record_) continue;
        ForEachListener(*a, [&](Component& comp) { comp.OnCollisionEnter(e.forA); });
        if (!ResolveCollider(e.a) || !ResolveCollider(e.b) || !b->record_) continue;
        ForEachListener(*b, [&](Component& comp) { comp.OnCollisionEnter(e.forB); });
        continue;
      }
      if (e.type != EventType::Exit) {
        // Something earlier in this delivery may have ended the pair (a collider switched off).
        TriggerPair p = MakePair(a, b);
        if (!std::binary_search(triggerPairs.begin(), triggerPairs.end(), p)) continue;
      }
      DeliverTrigger(e.type, *a, *b);
      if (!ResolveCollider(e.a) || !ResolveCollider(e.b)) continue;
      DeliverTrigger(e.type, *b, *a);
    }
    delivering = false;
  }

  /// Ends every trigger pair of `c`: returned as exit events.
  std::vector<Event> EndPairsOf(Collider* c) {
    std::vector<Event> exits;
    uint64_t k = KeyOf(c->Id());
    for (size_t i = 0; i < triggerPairs.size();) {
      if (triggerPairs[i].ka == k || triggerPairs[i].kb == k) {
        exits.push_back({EventType::Exit, triggerPairs[i].a, triggerPairs[i].b, {}, {}});
        triggerPairs.erase(triggerPairs.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    return exits;
  }

  void SwitchTrigger(Collider* c) {
    ColliderRecord* r = c->record_;
    if (r && r->trigger && !c->isTrigger) {
      for (Event& e : EndPairsOf(c)) pendingEvents.push_back(std::move(e));
    }
    if (r) {
      r->trigger = c->isTrigger;
      DetachCollider(r);
      MarkColliderDirty(c);
    }
  }

  void Step(float dt) {
    if (RefreshLayerMasks()) RefilterAllPairs();
    Sync();
    for (size_t i = 0; i < joints.size(); ++i) joints[i]->ApplyForces(dt);
    world.stepSimulation(dt, 0, dt);
    WriteBack();
    std::vector<Event> events;
    events.swap(pendingEvents);
    CollectEvents(events);
    if (!events.empty()) Deliver(events);
  }
};

// ------------------------------------------------------------------------------- public side

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::Current();
  return e ? &e->GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::OnFixedStep(float fixedDt) { Step(fixedDt); }

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  impl_->Step(dt);
}

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::OnSceneUnloading(Scene& scene) {
  // Objects of a scene that goes away leave quietly: no exits into a half-unloaded scene.
  std::vector<Collider*> cs;
  for (Collider* c : impl_->colliders)
    if (c->gameObject() && c->gameObject()->scene() == &scene) cs.push_back(c);
  for (Collider* c : cs) RemoveCollider(c, false);
  std::vector<Rigidbody*> bs;
  for (Rigidbody* b : impl_->bodies)
    if (b->gameObject() && b->gameObject()->scene() == &scene) bs.push_back(b);
  for (Rigidbody* b : bs) RemoveBody(b);
  std::vector<SpringJoint*> js;
  for (SpringJoint* j : impl_->joints)
    if (j->gameObject() && j->gameObject()->scene() == &scene) js.push_back(j);
  for (SpringJoint* j : js) RemoveJoint(j);
}

Vec3 PhysicsWorld::gravity() const { return ToVec3(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(const Vec3& g) {
  impl_->world.setGravity(ToBt(g));
  for (Rigidbody* b : impl_->bodies)
    if (b->record_ && b->record_->body && b->useGravity) {
      b->record_->body->setGravity(ToBt(g));
      b->record_->body->activate(true);
    }
}

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return impl_->world; }
size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::triggerPairCount() const { return impl_->triggerPairs.size(); }

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->world_ == this) return;
  c->world_ = this;
  c->slot_ = static_cast<int>(impl_->colliders.size());
  impl_->colliders.push_back(c);
  auto* r = new ColliderRecord();
  r->world = this;
  r->collider = c;
  r->object = c->gameObject();
  c->record_ = r;
  impl_->MarkColliderDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider* c, bool deliverExits) {
  if (c->world_ != this) return;
  std::vector<Impl::Event> exits = impl_->EndPairsOf(c);
  // Exits owed by an earlier switch to solid go out now, while the collider still exists.
  auto& pe = impl_->pendingEvents;
  for (size_t i = 0; i < pe.size();) {
    if (pe[i].a == c->Id() || pe[i].b == c->Id()) {
      exits.push_back(pe[i]);
      pe.erase(pe.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  if (ColliderRecord* r = c->record_) {
    impl_->DetachCollider(r);
    delete r;
  }
  c->record_ = nullptr;
  auto& list = impl_->colliders;
  int slot = c->slot_;
  list[slot] = list.back();
  list[slot]->slot_ = slot;
  list.pop_back();
  c->world_ = nullptr;
  c->slot_ = -1;
  if (!deliverExits) return;
  for (Impl::Event& e : exits) {
    Collider* a = ResolveCollider(e.a);
    Collider* b = ResolveCollider(e.b);
    if (!a || !b) continue;
    Impl::DeliverTrigger(Impl::EventType::Exit, *a, *b);
    if (!ResolveCollider(e.a) || !ResolveCollider(e.b)) continue;
    Impl::DeliverTrigger(Impl::EventType::Exit, *b, *a);
  }
}

void PhysicsWorld::RebuildCollider(Collider* c) {
  if (c->world_ == this) impl_->MarkColliderDirty(c);
}

void PhysicsWorld::SetColliderTrigger(Collider* c, bool trigger) {
  c->isTrigger = trigger;
  if (c->world_ == this && c->record_ && c->record_->trigger != trigger) impl_->SwitchTrigger(c);
}

void PhysicsWorld::AddBody(Rigidbody* b) {
  if (b->world_ == this) return;
  b->world_ = this;
  b->slot_ = static_cast<int>(impl_->bodies.size());
  impl_->bodies.push_back(b);
  auto* r = new BodyRecord();
  r->world = this;
  r->rigidbody = b;
  r->object = b->gameObject();
  b->record_ = r;
  impl_->MarkBodyDirty(b);
  // Colliders below it become its parts (or triggers moving with it).
  for (Collider* c : b->gameObject()->GetComponentsInChildren<Collider>(true))
    if (c->world_ == this) impl_->MarkColliderDirty(c);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
  if (b->world_ != this) return;
  if (BodyRecord* r = b->record_) {
    if (r->body) {
      b->MirrorVelocities();
      impl_->WakeAround(r->body.get());
    }
    impl_->RemoveFromWorld(r);
    for (Collider* p : r->parts) {
      if (p->record_) {
        p->record_->part = nullptr;
        p->record_->shape = ShapeBuild();
        impl_->MarkColliderDirty(p);
      }
    }
    delete r;
  }
  b->record_ = nullptr;
  // Triggers that moved with it stay where they are until rebuilt as static.
  for (Collider* c : impl_->colliders)
    if (c->record_ && c->record_->rigidbody == b) {
      c->record_->rigidbody = nullptr;
      impl_->MarkColliderDirty(c);
    }
  auto& list = impl_->bodies;
  int slot = b->slot_;
  list[slot] = list.back();
  list[slot]->slot_ = slot;
  list.pop_back();
  b->world_ = nullptr;
  b->slot_ = -1;
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
  if (b->world_ == this) impl_->MarkBodyDirty(b);
}

void PhysicsWorld::AddJoint(SpringJoint* j) {
  if (j->world_ == this) return;
  j->world_ = this;
  impl_->joints.push_back(j);
}

void PhysicsWorld::RemoveJoint(SpringJoint* j) {
  if (j->world_ != this) return;
  auto& js = impl_->joints;
  js.erase(std::remove(js.begin(), js.end(), j), js.end());
  j->world_ = nullptr;
}

// ------------------------------------------------------------------------------- queries

namespace {

bool HitsTriggers(QueryTriggers q) {
  return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && Physics::queriesHitTriggers);
}

/// Layer mask and trigger choice of a query, applied before any narrow-phase work.
bool Accepts(const btCollisionObject* o, uint32_t mask, bool triggers) {
  const PhysicsObjectInfo* info = InfoOf(o);
  if (!info) return false;
  if (!((mask >> (info->layer & 31)) & 1u)) return false;
  if (info->trigger && !triggers) return false;
  return true;
}

RaycastHit MakeHit(const btCollisionObject* o, int part, const btVector3& point, const btVector3& normal,
                   float distance) {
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

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  uint32_t mask;
  bool triggers;
  int part = -1;
  ClosestRay(const btVector3& a, const btVector3& b, uint32_t m, bool t)
      : ClosestRayResultCallback(a, b), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct AllRays : btCollisionWorld::RayResultCallback {
  struct Found {
    const btCollisionObject* object;
    int part;
    float fraction;
    btVector3 normal;
  };
  uint32_t mask;
  bool triggers;
  std::vector<Found> found;
  AllRays(uint32_t m, bool t) : mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    found.push_back({r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1,
                     r.m_hitFraction, n});
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;  // keep looking along the whole ray
  }
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  uint32_t mask;
  bool triggers;
  int part = -1;
  ClosestSweep(const btVector3& a, const btVector3& b, uint32_t m, bool t)
      : ClosestConvexResultCallback(a, b), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit* hit, QueryTriggers triggers) {
  float len = glm::length(direction);
  if (len < 1e-8f || !(maxDistance > 0)) return false;
  impl_->Sync();
  // Bullet's rays are segments; an endless ray stops at a kilometre, beyond any level.
  float reach = std::min(maxDistance, 1000.0f);
  Vec3 dir = direction / len;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  ClosestRay cb(from, to, layerMask, HitsTriggers(triggers));
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  if (hit) *hit = MakeHit(cb.m_collisionObject, cb.part, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  float len = glm::length(direction);
  if (len < 1e-8f || !(maxDistance > 0)) return hits;
  impl_->Sync();
  float reach = std::min(maxDistance, 1000.0f);
  Vec3 dir = direction / len;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  AllRays cb(layerMask, HitsTriggers(triggers));
  impl_->world.rayTest(from, to, cb);
  std::sort(cb.found.begin(), cb.found.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  for (auto& f : cb.found) hits.push_back(MakeHit(f.object, f.part, from.lerp(to, f.fraction), f.normal, f.fraction * reach));
  return hits;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              uint32_t layerMask, RaycastHit* hit, QueryTriggers triggers) {
  float len = glm::length(direction);
  if (len < 1e-8f || !(maxDistance > 0) || !(radius > 0)) return false;
  impl_->Sync();
  float reach = std::min(maxDistance, 1000.0f);
  Vec3 dir = direction / len;
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * reach));
  ClosestSweep cb(from.getOrigin(), to.getOrigin(), layerMask, HitsTriggers(triggers));
  impl_->world.convexSweepTest(&sphere, from, to, cb);
  if (!cb.hasHit()) return false;
  if (hit) *hit = MakeHit(cb.m_hitCollisionObject, cb.part, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * reach);
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!(radius > 0)) return out;
  impl_->Sync();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  struct Touching : btCollisionWorld::ContactResultCallback {
    uint32_t mask;
    bool triggers;
    std::vector<Collider*>* out;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return Accepts(static_cast<btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
      if (cp.getDistance() > 0) return 0;
      bool probeIsA = InfoOf(a->getCollisionObject()) == nullptr;
      const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
      if (PhysicsObjectInfo* info = InfoOf(other))
        if (Collider* c = info->ColliderAt(probeIsA ? indexB : indexA))
          if (std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
      return 0;
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = HitsTriggers(triggers);
  cb.out = &out;
  impl_->world.contactTest(&probe, cb);
  return out;
}

PhysicsWorld::SweepResult PhysicsWorld::SweepCharacter(const btConvexShape& shape, const btTransform& from,
                                                       const btTransform& to, const btCollisionObject* self,
                                                       int layer) {
  struct Blocking : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    uint32_t mask;
    btVector3 motion;
    Blocking(const btVector3& a, const btVector3& b) : ClosestConvexResultCallback(a, b), motion(b - a) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (o == self) return false;
      PhysicsObjectInfo* info = InfoOf(o);
      if (!info || info->trigger || !o->hasContactResponse()) return false;
      return (mask >> (info->layer & 31)) & 1u;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Surfaces we are already leaving do not block.
      if (n.dot(motion) >= 0) return btScalar(1);
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
  };
  Blocking cb(from.getOrigin(), to.getOrigin());
  cb.self = self;
  cb.mask = impl_->layerMasks[layer & 31];
  impl_->world.convexSweepTest(&shape, from, to, cb, 0.0f);
  SweepResult r;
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

Vec3 PhysicsWorld::CharacterPenetration(btCollisionObject& probe, const btCollisionObject* ignore, int layer) {
  struct Pushes : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const btCollisionObject* ignore;
    uint32_t mask;
    Vec3 push{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (o == self || o == ignore) return false;
      PhysicsObjectInfo* info = InfoOf(o);
      if (!info || info->trigger || !o->hasContactResponse()) return false;
      return (mask >> (info->layer & 31)) & 1u;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      float depth = cp.getDistance();
      if (depth >= 0) return 0;
      // The normal points from B to A; move self out along it.
      Vec3 n = ToVec3(cp.m_normalWorldOnB);
      if (a->getCollisionObject() != self) n = -n;
      Vec3 candidate = n * -depth;
      // Keep the largest push along each axis rather than summing overlapping contacts.
      for (int i = 0; i < 3; ++i)
        if (std::abs(candidate[i]) > std::abs(push[i])) push[i] = candidate[i];
      return 0;
    }
  } cb;
  cb.self = &probe;
  cb.ignore = ignore;
  cb.mask = impl_->layerMasks[layer & 31];
  impl_->world.contactTest(&probe, cb);
  return cb.push;
}

}  // namespace engine
