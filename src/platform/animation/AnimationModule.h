// The animation service in the main loop: steps every enabled animation controller and every
// tween after the components' Update.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/animation/Easing.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Animator;
class GameObject;

class AnimationModule : public EngineModule {
 public:
  struct TweenState {
    uint64_t id = 0;
    Ref<GameObject> target;  // empty for value tweens
    int axes = 0;            // bit 0: x, 1: y, 2: z of the local position
    Vec3 from{0}, to{0};
    bool fromKnown = false;  // taken when the tween actually starts (after its delay)
    float fromValue = 0, toValue = 0;
    std::function<void(float)> apply;
    std::function<void()> done;
    float duration = 0, elapsed = 0, delay = 0;
    Ease ease = Ease::InOutQuad;
    bool unscaled = false;
    bool cancelled = false;
  };

  void OnUpdate(float dt) override;
  int Priority() const override { return 10; }

  void Register(Animator* a);
  void Unregister(Animator* a);

  TweenState& AddTween(TweenState t);
  TweenState* FindTween(uint64_t id);
  std::vector<TweenState>& tweens() { return tweens_; }
  /// Tweens started while the service steps (from a completion or an animation event); they
  /// join tweens() after the step.
  std::vector<TweenState>& tweensStartedThisStep() { return added_; }

 private:
  void StepTweens(float dt, float unscaledDt);

  std::vector<Animator*> animators_;
  std::vector<TweenState> tweens_;
  std::vector<TweenState> added_;  // started during a step: joined after it
  bool stepping_ = false;
  uint64_t nextId_ = 1;
};

}  // namespace engine
