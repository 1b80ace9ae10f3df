// Which colliders touch and overlap, from Bullet's contact call-backs: trigger pairs, contact
// begins, and the queue of call-backs delivered after each step; private to the physics module.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collision.h"

class btPersistentManifold;

namespace engine {

class Collider;

/// Bullet reports a manifold when two objects' boxes start and stop overlapping; the tracker
/// turns those into trigger enters, stays and exits (overlap of the shapes themselves) and
/// contact begins (touching, one side simulated). Everything is delivered after the step, so no
/// call-back runs in the middle of another component's code.
class ContactTracker {
 public:
  ContactTracker();
  ~ContactTracker();
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  enum class EventType { Enter, Stay, Exit, Begin };
  struct Event {
    EventType type;
    ObjectId a, b;
    Collision forA, forB;  // Begin only
  };

  /// After a step: the queued events, then the step's own, delivered to both sides.
  void CollectAndDeliver();

  /// Ends every trigger pair of `c` and queues their exits for after the next step.
  void QueueExitsOf(const Collider& c);
  /// Ends every trigger pair of `c` and delivers their exits, and those already queued for it,
  /// now: `c` is going away and will not be there after the step.
  void DeliverExitsOfNow(const Collider& c);
  /// Forgets `c`'s pairs and queued events without a word (a scene being unloaded).
  void Forget(const Collider& c);

  size_t triggerPairCount() const { return triggerPairs_.size(); }

 private:
  struct TriggerPair {
    uint64_t ka, kb;
    ObjectId a, b;
    bool operator<(const TriggerPair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    bool operator==(const TriggerPair& o) const { return ka == o.ka && kb == o.kb; }
  };
  struct PendingBegin {
    btPersistentManifold* manifold;
    Vec3 velocity0, velocity1;
  };

  static void ContactStarted(btPersistentManifold* const& m);
  static void ContactEnded(btPersistentManifold* const& m);
  static TriggerPair MakePair(const Collider& x, const Collider& y);

  void Collect(std::vector<Event>& events);
  void Deliver(std::vector<Event>& events);
  /// Ends the trigger pairs of `c`, appending their exits to `out`.
  void EndPairsOf(const Collider& c, std::vector<Event>& out);
  /// Moves the pairs of `c` out as exit events, and the events queued for it with them.
  void TakeEventsOf(const Collider& c, std::vector<Event>& out);

  std::unordered_set<btPersistentManifold*> triggerManifolds_;
  std::vector<PendingBegin> pendingBegins_;
  std::vector<TriggerPair> triggerPairs_;  // sorted: overlapping after the last step
  std::vector<TriggerPair> current_;       // scratch for the next set
  std::vector<Event> queued_;              // owed by switches between steps
  std::vector<Event> delivering_;
};

}  // namespace engine
