// The animation controller component: plays the states of a controller file on its object and
// named children, driven by integer, float, bool and trigger parameters.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace engine {

struct FieldInfo;

/// What a state is doing: its name, how far it is (1 per pass of its clip) and its clip's length.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  VG_COMPONENT(Animator, Component)
 public:
  static void Reflect(TypeBuilder<Animator>& t);
  ~Animator() override;

  /// The controller asset: assets/animations/NAME.json.
  std::string controller;
  /// Multiplies every state's playback speed.
  float speed = 1.0f;
  /// Runs on real time, so a paused game still animates (menus, death scenes).
  bool unscaledTime = false;

  /// Uses a controller built in code instead of the asset (tests, tools).
  void SetController(AnimatorControllerPtr c);
  const AnimatorController* runtimeController() const { return controller_.get(); }

  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  /// Set until a transition that tests it fires (then cleared), or until ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  /// Switches to `state` at once, dropping any blend. With no time given, a state already
  /// playing goes on; otherwise it starts at `normalizedTime` (0 = its beginning).
  void Play(const std::string& state, float normalizedTime = -1.0f);
  /// Blends into `state` over `seconds`.
  void CrossFade(const std::string& state, float seconds);
  /// Back to the initial state: the default state from its start, parameters at their
  /// defaults, every animated property at the value it had before the first animation.
  void Rebind();
  bool HasState(const std::string& state) const;

  std::string currentState() const;
  /// The state being blended into, or "" when there is no blend.
  std::string nextState() const;
  bool IsInTransition() const { return inTransition_; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;

  /// One step of `dt` seconds (before speed): called by the animation module every frame.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;      // seconds of clip time
    float prevTime = 0;
    bool fresh = true;  // just entered: the first step starts a hair before its time
  };
  struct Binding;
  struct Slot;

  // By value, as the operation table calls them.
  void PlayByName(std::string state) { Play(state); }
  void SetIntegerOp(std::string n, int v) { SetInteger(n, v); }
  void SetTriggerOp(std::string n) { SetTrigger(n); }
  void SetBoolOp(std::string n, bool v) { SetBool(n, v); }
  void SetFloatOp(std::string n, float v) { SetFloat(n, v); }

  bool EnsureController();
  int Param(const std::string& name, AnimatorController::ParameterType type) const;
  void Enter(Playing& p, int state, float normalizedTime);
  float ClipLength(int state) const;
  float StateSpeed(int state) const;
  bool CheckTransitions();
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  void StartTransition(int to, float duration, float offset);
  void FireEvents(const Playing& p);
  void ApplyPose();
  int BindingFor(const AnimationClip::Track& track, const AnimationClip& clip);
  void Apply(Binding& b, const AnimValue& v, int dims);
  void Restore(Binding& b);
  AnimatorStateInfo Info(const Playing& p) const;

  AnimatorControllerPtr controller_;
  std::string loadedName_;
  std::vector<float> params_;
  Playing current_, next_;
  bool inTransition_ = false;
  float transitionElapsed_ = 0, transitionDuration_ = 0;
  uint64_t generation_ = 0;  // rises whenever the state is changed from outside the step
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::unordered_map<std::string, int> bindingIndex_;
  std::vector<Slot> slots_;
  mutable std::set<std::string> reported_;  // faults logged once
  bool registered_ = false;
};

}  // namespace engine
