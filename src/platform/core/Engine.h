// The main loop: owns the scenes, the clock, the sequences and the engine services.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SequenceScheduler.h"

namespace engine {

class Component;
class GameObject;

/// One per process run (tests make one per test). A frame, in order: modules' OnFrameBegin
/// (input); Start of components that have not started; zero or more physics steps (components'
/// FixedUpdate, then modules' OnFixedStep, which deliver trigger and contact call-backs);
/// Update; modules' OnUpdate; delayed calls and sequences; LateUpdate; modules' OnLateUpdate
/// (rendering, audio); deferred destruction; a pending scene activation; OnFrameEnd.
class Engine {
 public:
  struct Options {
    bool headless = true;
    std::string assetsDir;  // empty: VIGILIA_ASSETS, then the source tree's assets/
    int maxFixedStepsPerFrame = 8;
  };

  Engine();
  explicit Engine(Options options);
  ~Engine();

  static Engine* Current() { return current_; }

  const Options& options() const { return options_; }
  bool headless() const { return options_.headless; }

  /// Advances exactly one frame of `dt` seconds (unscaled).
  void Step(float dt);
  /// Runs `frames` frames of `dt` each.
  void StepFrames(int frames, float dt = 1.0f / 60.0f);
  /// Runs frames of `dt` until `seconds` of unscaled time have passed.
  void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

  SceneManager& scenes() { return sceneManager_; }
  SequenceScheduler& sequences() { return scheduler_; }

  /// The service of type T, created and added on first request.
  template <class T>
  T& GetModule() {
    auto it = modules_.find(std::type_index(typeid(T)));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto m = std::make_unique<T>();
    T& ref = *m;
    AddModule(std::type_index(typeid(T)), std::move(m));
    return ref;
  }
  template <class T>
  T* FindModule() {
    auto it = modules_.find(std::type_index(typeid(T)));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  /// Installs a specific implementation (a null backend, a test double) under type T.
  template <class T>
  T& SetModule(std::unique_ptr<T> module) {
    T& ref = *module;
    AddModule(std::type_index(typeid(T)), std::move(module));
    return ref;
  }
  const std::vector<EngineModule*>& modules() const { return moduleOrder_; }
  /// A function run at the start of every frame of every engine (input bookkeeping).
  static void AddFrameStartHook(void (*hook)());

  /// Asks the main loop to stop (the window's close button, a script's quit).
  void RequestQuit(int exitCode = 0) {
    quitRequested_ = true;
    exitCode_ = exitCode;
  }
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  // Bookkeeping called by GameObject and Component.
  void RegisterLive(Component* c);
  void UnregisterLive(Component* c);
  void QueueStart(Component* c);
  void QueueDestroy(GameObject* o);
  void QueueDestroy(Component* c);
  void ProcessDestroyQueue();
  size_t liveComponentCount() const { return liveCount_; }

  /// Delayed calls of named operations.
  void ScheduleInvoke(Component* c, const std::string& op, float delay, float repeat);
  void CancelInvoke(Component* c, const std::string& op);
  bool IsInvoking(const Component* c, const std::string& op) const;

 private:
  void AddModule(std::type_index type, std::unique_ptr<EngineModule> module);
  void RunStarts();
  void RunInvokes();
  void CompactLive();

  static Engine* current_;
  Options options_;
  SequenceScheduler scheduler_;
  SceneManager sceneManager_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
  std::vector<EngineModule*> moduleOrder_;

  std::vector<Component*> live_;  // null where a component left; compacted each frame
  size_t liveCount_ = 0;
  std::vector<ObjectId> startQueue_;
  std::vector<ObjectId> destroyObjects_;
  std::vector<ObjectId> destroyComponents_;
  struct PendingInvoke {
    ObjectId component;
    std::string operation;
    double at;
    float repeat;
    bool cancelled;
  };
  std::vector<PendingInvoke> invokes_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

}  // namespace engine
