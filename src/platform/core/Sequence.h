// Timed sequences as C++20 coroutines: `co_await WaitSeconds(2)`, `co_await NextFrame()`,
// `co_await WaitUntil(pred)`, and `co_await` another sequence to run it to its end.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct SequenceState;

/// Wait this many seconds of game time (scaled by the time scale); resumes on a later frame.
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
};
/// Wait this many seconds of real time, ignoring the time scale.
struct WaitSecondsRealtime {
  float seconds;
  explicit WaitSecondsRealtime(float s) : seconds(s) {}
};
/// Wait until the next frame.
struct NextFrame {};
/// Wait until the next physics step.
struct NextFixedStep {};
/// Wait until `condition` is true, checked once a frame.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
};

/// The coroutine type of a timed sequence. A sequence does nothing until it is started with
/// Component::StartSequence or awaited by another sequence.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      SequenceState* state;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(NextFixedStep);
    WaitAwaiter await_transform(WaitUntil w);

    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      SequenceState* state;
      ~ChildAwaiter() {
        if (child) child.destroy();
      }
      bool await_ready() const noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
      void await_resume() noexcept {}
    };
    ChildAwaiter await_transform(Sequence&& child);
  };

  Sequence() = default;
  explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

 private:
  std::coroutine_handle<promise_type> handle_;
};

/// Refers to a running sequence. A set handle whose sequence is still running means the action
/// is in progress; once the sequence ends or is stopped the handle reads as not running.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(uint64_t id) : id_(id) {}
  bool Running() const;
  explicit operator bool() const { return Running(); }
  /// Stops the sequence at once; it never runs another step.
  void Stop();
  uint64_t Id() const { return id_; }

 private:
  uint64_t id_ = 0;
};

}  // namespace engine
