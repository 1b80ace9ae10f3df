// A small machine of states for behaviours: each state has an enter step and an update step,
// every change of state carries its cause, and every change is logged at debug level
// ("--log debug") with the owner's name, so a run can be read back as a story of changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class StateMachine {
 public:
  using Enter = std::function<void()>;
  using Update = std::function<void(float dt)>;

  /// `owner` names the machine in the log ("Casa/Muñeca: Wander -> Chase (heard a noise)").
  explicit StateMachine(std::string owner) : owner_(std::move(owner)) {}

  /// Declares a state; the first one declared is where the machine starts (its enter step
  /// runs on the first Update, so it sees the world as it is then).
  template <class E>
  StateMachine& AddState(E id, std::string name, Enter enter = {}, Update update = {}) {
    Add(static_cast<int>(id), std::move(name), std::move(enter), std::move(update));
    return *this;
  }

  /// Leaves the current state for `next`, logging the change and its cause, and runs the enter
  /// step of `next`. A change asked for from inside an enter step is made once that step ends,
  /// so enter steps never nest. Changing to the current state re-enters it.
  template <class E>
  void ChangeTo(E next, std::string_view cause) {
    Change(static_cast<int>(next), cause);
  }

  /// Runs the current state's update step (entering the first state if nothing has yet).
  void Tick(float dt);

  template <class E>
  E current() const {
    return static_cast<E>(states_[current_].id);
  }
  template <class E>
  bool IsIn(E id) const {
    return started_ && states_[current_].id == static_cast<int>(id);
  }
  const std::string& currentName() const { return states_[current_].name; }
  /// Seconds of Tick in the current state since it was entered.
  float timeInState() const { return timeInState_; }
  /// The cause given with the last change ("start" before any).
  const std::string& lastCause() const { return lastCause_; }

 private:
  struct State {
    int id;
    std::string name;
    Enter enter;
    Update update;
  };

  void Add(int id, std::string name, Enter enter, Update update);
  void Change(int id, std::string_view cause);
  size_t IndexOf(int id) const;

  std::string owner_;
  std::vector<State> states_;
  size_t current_ = 0;
  bool started_ = false;
  bool entering_ = false;
  bool hasQueued_ = false;
  int queued_ = 0;
  std::string queuedCause_;
  std::string lastCause_ = "start";
  float timeInState_ = 0;
};

}  // namespace engine
