// Runs the timed sequences of every component: resumes them after the frame's updates.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace engine {

enum class WaitKind { None, Frame, GameTime, RealTime, Condition, FixedStep };

struct SequenceState {
  uint64_t id = 0;
  ObjectId owner;                             // the component that started it
  std::coroutine_handle<Sequence::promise_type> root;
  std::coroutine_handle<> current;           // innermost running coroutine
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;
  uint64_t minFrame = 0;
  std::function<bool()> condition;
  bool running = false;                       // inside resume()
  bool stopRequested = false;
  bool finished = false;
};

class SequenceScheduler {
 public:
  SequenceScheduler();
  ~SequenceScheduler();

  static SequenceScheduler* Current() { return current_; }

  uint64_t Start(ObjectId owner, Sequence sequence);
  void Stop(uint64_t id);
  void StopAllOwnedBy(ObjectId owner);
  bool Running(uint64_t id) const;
  size_t Count() const { return states_.size(); }

  /// Resumes every sequence whose wait is over. `frame` is the frame number, `gameTime` and
  /// `realTime` the clocks now.
  void ResumeFrame(uint64_t frame, double gameTime, double realTime);
  /// Resumes sequences waiting for a physics step.
  void ResumeFixedStep();

  // Read by the awaitables.
  uint64_t frame() const { return frame_; }
  double gameTime() const { return gameTime_; }
  double realTime() const { return realTime_; }

  void SetClock(uint64_t frame, double gameTime, double realTime) {
    frame_ = frame;
    gameTime_ = gameTime;
    realTime_ = realTime;
  }

 private:
  void ResumeOne(SequenceState& s);
  void Destroy(uint64_t id);

  static SequenceScheduler* current_;
  std::unordered_map<uint64_t, std::unique_ptr<SequenceState>> states_;
  std::vector<uint64_t> order_;  // start order: sequences resume in the order they began
  uint64_t nextId_ = 1;
  uint64_t frame_ = 0;
  double gameTime_ = 0, realTime_ = 0;
};

}  // namespace engine
