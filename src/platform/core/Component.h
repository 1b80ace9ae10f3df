// The base of every behaviour attached to a game object, with the engine's call-backs.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;

/// Call-back order: Awake when the object first becomes active; OnEnable each time it is shown
/// (object active in hierarchy and component enabled); Start once, before the first Update after
/// every object of the scene exists; then FixedUpdate per physics step, Update and LateUpdate per
/// frame; OnDisable each time it is hidden; OnDestroy when destroyed at the end of the frame.
class Component : public Object {
 public:
  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const;
  static void Reflect(TypeBuilder<Component>& t);

  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;

  /// A disabled component keeps its state but gets no frame call-backs.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* GetComponent() const;

  // ------------------------------------------------------------ timed sequences
  /// Starts a sequence owned by this component; it stops when the object is deactivated or
  /// destroyed. Returns its handle (empty when the object is inactive: nothing starts).
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle& handle);
  void StopAllSequences();

  /// Calls the named operation (from the class's table) after `delay` seconds of game time,
  /// then every `repeatRate` seconds when that is positive.
  void Invoke(const std::string& operation, float delay, float repeatRate = 0.0f);
  /// Cancels pending calls of `operation`, or all of this component's when it is empty.
  void CancelInvoke(const std::string& operation = "");
  bool IsInvoking(const std::string& operation = "") const;

  // ------------------------------------------------------------ call-backs
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class SceneManager;
  void UpdateLiveState();

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;          // OnEnable delivered and not yet undone
  bool destroying_ = false;
  int liveIndex_ = -1;         // slot in the engine's list of live components
};

}  // namespace engine

#include "platform/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
