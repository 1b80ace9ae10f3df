/*
 * Holds the declared states in a vector and runs one at a time. Tick enters the first declared
 * state if none has been entered, then runs the current update step. Change does the switching; a
 * request made during an enter step waits in a single slot, which the loop of the outer Change
 * empties once that step returns.
 */
#include "platform/core/StateMachine.h"

#include <cassert>

#include "platform/core/Log.h"

namespace engine {

void StateMachine::Add(int id, std::string name, Enter enter, Update update) {
  assert(IndexOf(id) == states_.size() && "a state is declared once");
  states_.push_back({id, std::move(name), std::move(enter), std::move(update)});
}

size_t StateMachine::IndexOf(int id) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].id == id) return i;
  return states_.size();
}

void StateMachine::Change(int id, std::string_view cause) {
  size_t next = IndexOf(id);
  assert(next < states_.size() && "a change names a declared state");
  if (next >= states_.size()) return;
  if (entering_) {
    hasQueued_ = true;
    queued_ = id;
    // One slot: a second request within the same enter step replaces the first.
    queuedCause_ = cause;
    return;
  }
  // Copied because `cause` may be a view of lastCause_, which is overwritten below.
  std::string why(cause);
  for (;;) {
    Log::Debug(owner_ + ": " + (started_ ? states_[current_].name : std::string("(none)")) + " -> " +
               states_[next].name + " (" + why + ")");
    current_ = next;
    started_ = true;
    lastCause_ = why;
    timeInState_ = 0;
    if (states_[current_].enter) {
      entering_ = true;
      states_[current_].enter();
      entering_ = false;
    }
    if (!hasQueued_) return;
    hasQueued_ = false;
    next = IndexOf(queued_);
    why = std::move(queuedCause_);
  }
}

void StateMachine::Tick(float dt) {
  assert(!states_.empty() && "a machine has states before it runs");
  if (states_.empty()) return;
  if (!started_) Change(states_[0].id, "start");
  // Added before the update step, so the first update after entering sees dt, not 0.
  timeInState_ += dt;
  if (states_[current_].update) states_[current_].update(dt);
}

}  // namespace engine
