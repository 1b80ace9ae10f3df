/*
 * Turns Bullet's contact manifolds into enter, stay and exit events for triggers and a begin event
 * for solid contacts, and hands them to the components on both sides. Bullet's started and ended
 * hooks only keep lists of manifolds. CollectAndDeliver later reads those lists, compares the
 * overlapping pairs with the last round's in triggerPairs_, and runs the call-backs. Events name
 * their colliders by id, resolved again before each side is told, because a call-back may destroy
 * either one. When a collider's pairs are ended outside that round, they leave triggerPairs_ at
 * once and their exits are queued, delivered or dropped.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

using bt::ToVec3;

namespace {

// A solid contact counts as begun once the shapes are this close (Bullet keeps points a little
// before the shapes touch).
constexpr float kContactOffset = 0.01f;

// Index 2 with generation 3 gives 0x200000003, so ids that share an index but not a generation
// stay distinct.
uint64_t KeyOf(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

Collider* ResolveCollider(ObjectId id) { return dynamic_cast<Collider*>(Object::Resolve(id)); }

/// Every enabled component of a collider's object, and of its body's object when that is a
/// parent, in the order they sit; components added or removed by a call-back are seen safely.
template <class Fn>
void ForEachListener(Collider& c, Fn&& fn) {
  GameObject* objects[2] = {c.gameObject(), nullptr};
  if (Rigidbody* b = c.attachedRigidbody(); b && b->gameObject() != objects[0]) objects[1] = b->gameObject();
  for (GameObject* o : objects) {
    if (!o || o->IsBeingDestroyed()) continue;
    // Ids are copied before any call-back runs, because a call-back may change the component list;
    // a component added meanwhile misses this event.
    std::vector<ObjectId> ids;
    for (Component* comp : o->Components()) ids.push_back(comp->Id());
    for (ObjectId id : ids) {
      auto* comp = static_cast<Component*>(Object::Resolve(id));
      if (comp && comp->isActiveAndEnabled()) HookGuard::Call(*comp, "a trigger or contact call-back", [&] { fn(*comp); });
    }
  }
}

void DeliverTrigger(ContactTracker::EventType type, Collider& receiver, Collider& other) {
  ForEachListener(receiver, [&](Component& comp) {
    switch (type) {
      case ContactTracker::EventType::Enter: comp.OnTriggerEnter(other); break;
      case ContactTracker::EventType::Stay: comp.OnTriggerStay(other); break;
      case ContactTracker::EventType::Exit: comp.OnTriggerExit(other); break;
      default: break;
    }
  });
}

/// Both sides of a trigger event, the second only if the first left it standing.
void DeliverBothSides(const ContactTracker::Event& e) {
  Collider* a = ResolveCollider(e.a);
  Collider* b = ResolveCollider(e.b);
  if (!a || !b) return;
  DeliverTrigger(e.type, *a, *b);
  if (!ResolveCollider(e.a) || !ResolveCollider(e.b)) return;
  DeliverTrigger(e.type, *b, *a);
}

}  // namespace

ContactTracker::ContactTracker() {
  // These hooks are globals that take plain functions, so the static handlers find their tracker
  // through the contacts pointer of the touching objects.
  gContactStartedCallback = &ContactStarted;
  gContactEndedCallback = &ContactEnded;
}

ContactTracker::~ContactTracker() = default;

void ContactTracker::ContactStarted(btPersistentManifold* const& m) {
  auto* a = InfoOf(m->getBody0());
  auto* b = InfoOf(m->getBody1());
  if (!a || !b || a->contacts != b->contacts || !a->contacts) return;
  ContactTracker& self = *a->contacts;
  // A pair with a trigger is never reported as a collision, and two solid objects that are both
  // not dynamic are not recorded at all.
  if (a->trigger || b->trigger) {
    self.triggerManifolds_.insert(m);
  } else if (a->dynamic || b->dynamic) {
    auto velocityOf = [](PhysicsObjectInfo* i) {
      auto* body = btRigidBody::upcast(i->bullet);
      return body ? ToVec3(body->getLinearVelocity()) : Vec3(0);
    };
    // Velocities are copied now because the collision response may have changed them by the time
    // Collect reports the contact. An object that is not a rigid body counts as still.
    self.pendingBegins_.push_back({m, velocityOf(a), velocityOf(b)});
  }
}

void ContactTracker::ContactEnded(btPersistentManifold* const& m) {
  auto* a = InfoOf(m->getBody0());
  auto* b = InfoOf(m->getBody1());
  if (!a || !b || !a->contacts) return;
  ContactTracker& self = *a->contacts;
  // Both lists hold raw manifold pointers, which must go before Bullet frees or reuses the
  // manifold. A solid contact that never came close enough thus ends without an event.
  self.triggerManifolds_.erase(m);
  auto& pb = self.pendingBegins_;
  pb.erase(std::remove_if(pb.begin(), pb.end(), [m](const PendingBegin& p) { return p.manifold == m; }), pb.end());
}

ContactTracker::TriggerPair ContactTracker::MakePair(const Collider& x, const Collider& y) {
  TriggerPair p{KeyOf(x.Id()), KeyOf(y.Id()), x.Id(), y.Id()};
  // Ordering by key makes (x, y) and (y, x) the same pair, which the sorting and comparing in
  // Collect need.
  if (p.kb < p.ka) {
    std::swap(p.ka, p.kb);
    std::swap(p.a, p.b);
  }
  return p;
}

void ContactTracker::Collect(std::vector<Event>& events) {
  current_.clear();
  for (btPersistentManifold* m : triggerManifolds_) {
    auto* ia = InfoOf(m->getBody0());
    auto* ib = InfoOf(m->getBody1());
    for (int i = 0; i < m->getNumContacts(); ++i) {
      const btManifoldPoint& pt = m->getContactPoint(i);
      // Triggers need real overlap, without the allowance solid contacts get. The first
      // overlapping point decides the manifold's pair.
      if (pt.getDistance() > 0) continue;
      Collider* ca = ia->ColliderAt(pt.m_index0);
      Collider* cb = ib->ColliderAt(pt.m_index1);
      if (ca && cb) current_.push_back(MakePair(*ca, *cb));
      break;
    }
  }
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  size_t i = 0, j = 0;
  while (i < triggerPairs_.size() || j < current_.size()) {
    // Walks two sorted lists together: old {P, Q} against new {Q, R} gives Exit for P, Stay for Q
    // and Enter for R.
    if (j == current_.size() || (i < triggerPairs_.size() && triggerPairs_[i] < current_[j])) {
      events.push_back({EventType::Exit, triggerPairs_[i].a, triggerPairs_[i].b, {}, {}});
      ++i;
    } else if (i == triggerPairs_.size() || current_[j] < triggerPairs_[i]) {
      events.push_back({EventType::Enter, current_[j].a, current_[j].b, {}, {}});
      ++j;
    } else {
      events.push_back({EventType::Stay, current_[j].a, current_[j].b, {}, {}});
      ++i;
      ++j;
    }
  }
  // The new pairs must be in place before delivery, since Deliver checks Enter and Stay events
  // against them.
  triggerPairs_.swap(current_);

  for (size_t k = 0; k < pendingBegins_.size();) {
    PendingBegin& p = pendingBegins_[k];
    btPersistentManifold* m = p.manifold;
    int touching = -1;
    for (int n = 0; n < m->getNumContacts(); ++n)
      if (m->getContactPoint(n).getDistance() <= kContactOffset) {
        touching = n;
        break;
      }
    // Still too far apart: a gap of 0.015 stays pending for a later round, while 0.008 begins the
    // contact.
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
      // The other side's velocity minus the receiver's: if A moves at 3 along x towards a resting
      // B, A is told -3 and B +3.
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
    // The last entry fills the gap, so k stays put and that entry is examined next.
    pendingBegins_[k] = pendingBegins_.back();
    pendingBegins_.pop_back();
  }
}

void ContactTracker::Deliver(std::vector<Event>& events) {
  for (Event& e : events) {
    Collider* a = ResolveCollider(e.a);
    Collider* b = ResolveCollider(e.b);
    if (!a || !b) continue;
    if (e.type == EventType::Begin) {
      if (!a->inWorld() || !b->inWorld()) continue;
      ForEachListener(*a, [&](Component& comp) { comp.OnCollisionEnter(e.forA); });
      // A's call-backs may have destroyed either collider or switched B off, so B's side is
      // checked afresh.
      if (!ResolveCollider(e.a) || !ResolveCollider(e.b) || !b->inWorld()) continue;
      ForEachListener(*b, [&](Component& comp) { comp.OnCollisionEnter(e.forB); });
      continue;
    }
    // Exits skip this check because their pair has already left triggerPairs_.
    if (e.type != EventType::Exit) {
      // Something earlier in this delivery may have ended the pair (a collider switched off).
      if (!std::binary_search(triggerPairs_.begin(), triggerPairs_.end(), MakePair(*a, *b))) continue;
    }
    DeliverBothSides(e);
  }
}

void ContactTracker::CollectAndDeliver() {
  // What a call-back queues now waits for the next step.
  delivering_.clear();
  // Queued exits come first and Collect appends after them, so a pair ended and found again
  // reports Exit before Enter.
  delivering_.swap(queued_);
  Collect(delivering_);
  if (!delivering_.empty()) Deliver(delivering_);
  delivering_.clear();
}

void ContactTracker::EndPairsOf(const Collider& c, std::vector<Event>& out) {
  const uint64_t k = KeyOf(c.Id());
  auto ends = [&](const TriggerPair& p) { return p.ka == k || p.kb == k; };
  for (const TriggerPair& p : triggerPairs_)
    if (ends(p)) out.push_back({EventType::Exit, p.a, p.b, {}, {}});
  // Removing the pairs stops Collect from reporting the same exit twice, and remove_if keeps the
  // order that the binary search relies on.
  triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), ends), triggerPairs_.end());
}

void ContactTracker::TakeEventsOf(const Collider& c, std::vector<Event>& out) {
  EndPairsOf(c, out);
  auto mine = [&](const Event& e) { return e.a == c.Id() || e.b == c.Id(); };
  // Exits queued earlier are taken too, so they cannot go out a second time in the next round.
  for (const Event& e : queued_)
    if (mine(e)) out.push_back(e);
  queued_.erase(std::remove_if(queued_.begin(), queued_.end(), mine), queued_.end());
}

void ContactTracker::QueueExitsOf(const Collider& c) { EndPairsOf(c, queued_); }

void ContactTracker::DeliverExitsOfNow(const Collider& c) {
  // The list is local, so call-backs may queue more exits without disturbing this loop.
  std::vector<Event> exits;
  TakeEventsOf(c, exits);
  for (const Event& e : exits)
    if (e.type == EventType::Exit) DeliverBothSides(e);
}

void ContactTracker::Forget(const Collider& c) {
  // The events are taken and thrown away, so no component hears of these exits.
  std::vector<Event> dropped;
  TakeEventsOf(c, dropped);
}

}  // namespace engine
