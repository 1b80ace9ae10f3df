#include "platform/core/SequenceScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Log.h"

namespace engine {

SequenceScheduler* SequenceScheduler::current_ = nullptr;

SequenceScheduler::SequenceScheduler() { current_ = this; }

SequenceScheduler::~SequenceScheduler() {
  for (auto& [id, s] : states_)
    if (s->root) s->root.destroy();
  states_.clear();
  if (current_ == this) current_ = nullptr;
}

// ------------------------------------------------------------------ promise and awaiters

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  // A nested sequence that failed or was stopped ends its callers too: nothing after the
  // co_await may run.
  if (p.continuation && !(p.state && p.state->stopRequested)) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  // A step of a sequence is a hook like any other: the same guard words the line.
  auto* owner = state ? static_cast<Component*>(Object::Resolve(state->owner)) : nullptr;
  auto report = [&](const char* what) {
    if (owner) HookGuard::Report(*owner, "a sequence step", what);
    else Log::Error(std::string("A timed sequence failed: ") + what);
  };
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("an exception of unknown type");
  }
  if (state) state->stopRequested = true;
}

namespace {
void SetWait(SequenceState* s, WaitKind kind) {
  SequenceScheduler* sch = SequenceScheduler::Current();
  s->wait = kind;
  s->minFrame = sch ? sch->frame() + 1 : 0;
}
}  // namespace

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSeconds w) {
  SetWait(state, WaitKind::GameTime);
  SequenceScheduler* sch = SequenceScheduler::Current();
  state->resumeAt = (sch ? sch->gameTime() : 0) + w.seconds;
  return {state};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitSecondsRealtime w) {
  SetWait(state, WaitKind::RealTime);
  SequenceScheduler* sch = SequenceScheduler::Current();
  state->resumeAt = (sch ? sch->realTime() : 0) + w.seconds;
  return {state};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(NextFrame) {
  SetWait(state, WaitKind::Frame);
  return {state};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(NextFixedStep) {
  SetWait(state, WaitKind::FixedStep);
  state->minFrame = 0;
  return {state};
}

Sequence::promise_type::WaitAwaiter Sequence::promise_type::await_transform(WaitUntil w) {
  SetWait(state, WaitKind::Condition);
  state->condition = std::move(w.condition);
  // A condition already true goes on at once, without waiting a frame.
  if (state->condition && state->condition()) state->wait = WaitKind::None;
  return {state};
}

Sequence::promise_type::ChildAwaiter Sequence::promise_type::await_transform(Sequence&& child) {
  return ChildAwaiter{child.Release(), state};
}

std::coroutine_handle<> Sequence::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
  child.promise().state = state;
  child.promise().continuation = parent;
  state->current = child;
  return child;
}

// The WaitAwaiter returned for a condition already true must not suspend: the awaiter type is
// shared, so the scheduler treats WaitKind::None as "resume immediately" (see ResumeOne).

// ------------------------------------------------------------------ handle

bool SequenceHandle::Running() const {
  SequenceScheduler* s = SequenceScheduler::Current();
  return id_ != 0 && s && s->Running(id_);
}

void SequenceHandle::Stop() {
  if (SequenceScheduler* s = SequenceScheduler::Current(); s && id_) s->Stop(id_);
  id_ = 0;
}

// ------------------------------------------------------------------ scheduler

uint64_t SequenceScheduler::Start(ObjectId owner, Sequence sequence) {
  auto h = sequence.Release();
  if (!h) return 0;
  auto state = std::make_unique<SequenceState>();
  state->id = nextId_++;
  state->owner = owner;
  state->root = h;
  state->current = h;
  h.promise().state = state.get();
  uint64_t id = state->id;
  SequenceState& s = *state;
  states_.emplace(id, std::move(state));
  order_.push_back(id);
  // A sequence runs up to its first wait at once, like a plain call.
  ResumeOne(s);
  return Running(id) ? id : id;
}

void SequenceScheduler::ResumeOne(SequenceState& s) {
  uint64_t id = s.id;
  do {
    s.wait = WaitKind::None;
    s.running = true;
    s.current.resume();
    s.running = false;
    if (s.root.done() || s.stopRequested) {
      Destroy(id);
      return;
    }
    // A WaitUntil whose condition held at once asks to go on without suspending.
  } while (s.wait == WaitKind::None);
}

void SequenceScheduler::Destroy(uint64_t id) {
  auto it = states_.find(id);
  if (it == states_.end()) return;
  SequenceState& s = *it->second;
  if (s.running) {
    s.stopRequested = true;
    return;
  }
  auto root = s.root;
  s.root = {};
  states_.erase(it);
  if (root) root.destroy();  // destroys any awaited child frames with it
}

void SequenceScheduler::Stop(uint64_t id) { Destroy(id); }

void SequenceScheduler::StopAllOwnedBy(ObjectId owner) {
  std::vector<uint64_t> ids;
  for (auto& [id, s] : states_)
    if (s->owner == owner) ids.push_back(id);
  for (uint64_t id : ids) Destroy(id);
}

bool SequenceScheduler::Running(uint64_t id) const {
  auto it = states_.find(id);
  return it != states_.end() && !it->second->stopRequested;
}

void SequenceScheduler::ResumeFrame(uint64_t frame, double gameTime, double realTime) {
  SetClock(frame, gameTime, realTime);
  // Sequences started during this pass wait for the next frame: take the list now.
  size_t count = order_.size();
  for (size_t i = 0; i < count && i < order_.size(); ++i) {
    uint64_t id = order_[i];
    auto it = states_.find(id);
    if (it == states_.end()) continue;
    SequenceState& s = *it->second;
    if (s.stopRequested) {
      Destroy(id);
      continue;
    }
    // Nothing resumes into a destroyed or hidden owner.
    Object* o = Object::Resolve(s.owner);
    auto* c = static_cast<Component*>(o);
    if (!c || !c->gameObject() || !c->gameObject()->activeInHierarchy() || c->gameObject()->IsBeingDestroyed()) {
      Destroy(id);
      continue;
    }
    if (frame < s.minFrame) continue;
    bool ready = false;
    switch (s.wait) {
      case WaitKind::None:
      case WaitKind::Frame: ready = true; break;
      case WaitKind::GameTime: ready = gameTime + 1e-5 >= s.resumeAt; break;
      case WaitKind::RealTime: ready = realTime + 1e-5 >= s.resumeAt; break;
      case WaitKind::Condition: ready = !s.condition || s.condition(); break;
      case WaitKind::FixedStep: ready = false; break;
    }
    if (ready) ResumeOne(s);
  }
  // Drop ids of finished sequences from the order list.
  std::erase_if(order_, [this](uint64_t id) { return !states_.contains(id); });
}

void SequenceScheduler::ResumeFixedStep() {
  size_t count = order_.size();
  for (size_t i = 0; i < count && i < order_.size(); ++i) {
    auto it = states_.find(order_[i]);
    if (it == states_.end()) continue;
    SequenceState& s = *it->second;
    if (s.wait != WaitKind::FixedStep || s.stopRequested) continue;
    auto* c = static_cast<Component*>(Object::Resolve(s.owner));
    if (!c || !c->gameObject() || !c->gameObject()->activeInHierarchy()) {
      Destroy(order_[i]);
      continue;
    }
    ResumeOne(s);
  }
}

}  // namespace engine
