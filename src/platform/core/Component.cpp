/*
 * Moves a component between live and not live and passes its timed work to the current engine.
 * SetEnabled ends in UpdateLiveState, which compares the flags with the object's state, updates
 * the engine's live list and calls OnEnable or OnDisable on a change. Sequences are filed under
 * the component's Id, so its destructor can stop them.
 */
#include "platform/core/Component.h"

#include "platform/core/HookGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  // Built on first use and never deleted, so the reference stays valid during static destruction
  // too.
  static const TypeInfo* info = [] {
    auto* t = new TypeInfo("Component", nullptr);
    t->MakeComponent(nullptr);
    return t;
  }();
  return *info;
}

const TypeInfo& Component::Type() const { return StaticType(); }
void Component::Reflect(TypeBuilder<Component>&) {}

Component::~Component() {
  if (Engine* e = Engine::Current()) {
    if (liveIndex_ >= 0) e->UnregisterLive(this);
    e->sequences().StopAllOwnedBy(Id());
  }
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  UpdateLiveState();
}

void Component::UpdateLiveState() {
  // While the object is loading nothing is delivered; a later call has to catch up.
  if (!owner_ || owner_->loading_) return;
  bool want = awoken_ && enabled_ && !destroying_ && owner_->activeInHierarchy();
  Engine* e = Engine::Current();
  if (want && !live_) {
    // Set before the hook runs, so an OnEnable that disables its own component sees it live and
    // gets the matching OnDisable.
    live_ = true;
    if (e) {
      e->RegisterLive(this);
      if (!started_) e->QueueStart(this);
    }
    HookGuard::Call(*this, "OnEnable", [this] { OnEnable(); });
  } else if (!want && live_) {
    live_ = false;
    if (e) e->UnregisterLive(this);
    HookGuard::Call(*this, "OnDisable", [this] { OnDisable(); });
  }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
  Engine* e = Engine::Current();
  // Only the object's activity counts here: a disabled component on an active object can still
  // start sequences.
  if (!e || !owner_ || !owner_->activeInHierarchy() || destroying_) {
    Log::Error("A sequence of " + Type().Name() + " on '" + (owner_ ? owner_->name : std::string("?")) +
               "' cannot start: its object is inactive");
    return {};
  }
  return SequenceHandle(e->sequences().Start(Id(), std::move(sequence)));
}

void Component::StopSequence(SequenceHandle& handle) { handle.Stop(); }

void Component::StopAllSequences() {
  if (Engine* e = Engine::Current()) e->sequences().StopAllOwnedBy(Id());
}

void Component::Invoke(const std::string& operation, float delay, float repeatRate) {
  // Checked now, so a misspelt name is logged at the call and not when the delay ends.
  if (!Type().FindOperation(operation)) {
    Log::Error("Invoke: " + Type().Name() + " has no operation '" + operation + "'");
    return;
  }
  if (Engine* e = Engine::Current()) e->ScheduleInvoke(this, operation, delay, repeatRate);
}

void Component::CancelInvoke(const std::string& operation) {
  if (Engine* e = Engine::Current()) e->CancelInvoke(this, operation);
}

bool Component::IsInvoking(const std::string& operation) const {
  Engine* e = Engine::Current();
  return e && e->IsInvoking(this, operation);
}

}  // namespace engine
