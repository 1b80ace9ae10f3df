// The hooks through which an engine service (physics, navigation, audio, rendering...) joins
// the main loop.
#pragma once

namespace engine {

class Engine;
class GameObject;
class Scene;

/// A service owned by the engine, created on first request through Engine::GetModule<T>().
/// Each hook runs once per frame (or per physics step) at its place in the frame.
class EngineModule {
 public:
  virtual ~EngineModule() = default;

  /// Before anything else of the frame: input events.
  virtual void OnFrameBegin(float dt) {}
  /// After the components' FixedUpdate of one physics step: simulate and report contacts.
  virtual void OnFixedStep(float fixedDt) {}
  /// After the components' Update, before the sequences resume (navigation agents, animation).
  virtual void OnUpdate(float dt) {}
  /// After LateUpdate: mirror placements to devices, render, mix.
  virtual void OnLateUpdate(float dt) {}
  /// After the frame's deferred destruction.
  virtual void OnFrameEnd() {}
  /// A scene was made active (its objects have had Awake and OnEnable).
  virtual void OnSceneActivated(Scene& scene) {}
  /// A scene is about to be unloaded (its objects still exist).
  virtual void OnSceneUnloading(Scene& scene) {}

  /// Order among modules for each hook (lower runs first).
  virtual int Priority() const { return 0; }
};

}  // namespace engine
