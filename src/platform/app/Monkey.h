// The monkey: seeded random play (taps, drags, the sticks, keys, the buttons on screen) across
// the scenes of a run, stopping at the first error line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Engine;

/// Drives a run with random input drawn from the engine's generator, so a seed repeats the run.
/// Each frame it may start a gesture: a tap anywhere, a tap on a widget that takes touches, a
/// drag, a push of the movement stick or a drag on the look pad, a key held for a few frames.
/// Without a home scene the run's time is shared out among the scenes of the scene list, each
/// loaded when its share begins (unless the game went there itself); with one, the monkey plays
/// there and loads it again when the game has been elsewhere for a while. Any error-level log
/// line ends the run as a fault, unless it holds one of the known faults' texts: those are
/// counted and listed, and the run goes on.
class Monkey {
 public:
  struct Figures {
    long frames = 0;
    long taps = 0;         ///< anywhere on the screen
    long buttonTaps = 0;   ///< at the centre of a widget that takes touches
    long drags = 0;
    long stickPushes = 0;  ///< fingers on a movement stick
    long lookDrags = 0;    ///< fingers on a look pad
    long keys = 0;
    long sceneChanges = 0;      ///< every change of the active scene
    long sceneLoadsByMonkey = 0;  ///< the ones the monkey made itself
    std::vector<std::string> scenesVisited;  ///< in order of first visit
    std::vector<std::string> faults;         ///< error lines, the first one ends the run
    std::vector<std::string> knownSeen;      ///< distinct error lines of known faults
    long knownLines = 0;
  };

  /// `seconds` of game time at 60 frames a second; `homeScene` may be empty. An error line that
  /// contains one of `knownFaults` does not end the run.
  Monkey(Engine& engine, double seconds, std::string homeScene, std::vector<std::string> knownFaults = {});
  /// The known faults of a file: one text a line; blank lines and lines starting with # are
  /// skipped. Nothing, with `error`, when the file cannot be read.
  static std::optional<std::vector<std::string>> ReadKnownFaults(const std::string& path, std::string* error);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  /// Input for the coming frame; call before each frame is stepped.
  void BeforeFrame();
  /// Bookkeeping once the frame has run.
  void AfterFrame();
  /// The time is up, or a fault was seen.
  bool Done() const;
  const Figures& figures() const { return figures_; }
  /// One line of figures, as the run prints it at its end.
  std::string Summary() const;

  static constexpr int kFramesPerSecond = 60;
  /// A home scene left for this long is loaded again.
  static constexpr double kAwayFromHomeSeconds = 30.0;

 private:
  enum class Kind { Drag, Stick, Look };
  struct Gesture {
    int finger = 0;
    Kind kind = Kind::Drag;
    Vec2 at{0, 0};
    Vec2 velocity{0, 0};  // pixels a frame
    int framesLeft = 0;
  };
  struct HeldKey {
    std::string name;
    int framesLeft = 0;
  };

  void StartSomething();
  void Tap(const Vec2& at);
  void TapButton();
  void StartGesture(Kind kind);
  void PressKey();
  void AdvanceGestures();
  void ReleaseEverything();
  void ScheduleScenes();
  Vec2 RandomPoint() const;
  int NextFinger();

  Engine& engine_;
  long totalFrames_;
  std::string home_;
  std::vector<std::string> scenes_;
  int share_ = -1;
  long framesAway_ = 0;
  std::string lastScene_;
  std::vector<Gesture> gestures_;
  std::vector<HeldKey> keys_;
  std::vector<std::string> known_;
  int nextFinger_ = 0;
  int logSink_ = 0;
  Figures figures_;
};

}  // namespace engine
