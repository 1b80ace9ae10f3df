/*
 * Steps the registered animators and then the tweens once per update, on scaled or unscaled time
 * as each one asks. Code called during a step may register, unregister or start tweens, so
 * stepping_ makes removals leave null holes and sends new tweens to added_ until the loops are
 * done.
 */
#include "platform/animation/AnimationModule.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

// The list holds raw pointers, so an animator has to unregister before it is destroyed.
// Registering twice does not step it twice.
void AnimationModule::Register(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimationModule::Unregister(Animator* a) {
  // Leaves a hole while stepping, so the loop over the list stays valid.
  for (Animator*& p : animators_)
    if (p == a) p = nullptr;
  if (!stepping_) std::erase(animators_, nullptr);
}

// The reference lasts until the list next changes; keep the id for later use. Growing tweens_
// during a step would break the loop in StepTweens.
AnimationModule::TweenState& AnimationModule::AddTween(TweenState t) {
  t.id = nextId_++;
  auto& list = stepping_ ? added_ : tweens_;
  list.push_back(std::move(t));
  return list.back();
}

AnimationModule::TweenState* AnimationModule::FindTween(uint64_t id) {
  for (auto* list : {&tweens_, &added_})
    for (TweenState& t : *list)
      if (t.id == id && !t.cancelled) return &t;
  return nullptr;
}

void AnimationModule::OnUpdate(float dt) {
  stepping_ = true;
  const float unscaled = Time::unscaledDeltaTime();
  // Indexed, with the size read each time, because Advance can register animators and reallocate
  // the list. Those appended here are still stepped in this update.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a && a->isActiveAndEnabled()) a->Advance(a->unscaledTime ? unscaled : dt);
  }
  std::erase(animators_, nullptr);
  StepTweens(dt, unscaled);
  stepping_ = false;
  for (TweenState& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

void AnimationModule::StepTweens(float dt, float unscaledDt) {
  std::vector<std::function<void()>> finished;
  for (TweenState& t : tweens_) {
    if (t.cancelled) continue;
    float step = t.unscaled ? unscaledDt : dt;
    if (t.delay > 0) {
      // Time left over from the delay counts towards the movement: delay 0.1 and step 0.25 leave
      // 0.15.
      const float used = std::min(t.delay, step);
      t.delay -= used;
      step -= used;
      if (t.delay > 0) continue;
    }
    GameObject* o = t.target.Get();
    if (t.axes && !o) {
      t.cancelled = true;  // its object is gone
      continue;
    }
    if (t.axes && !t.fromKnown) {
      t.from = o->transform().localPosition();
      t.fromKnown = true;
    }
    t.elapsed += step;
    const float u = t.duration > 0 ? std::min(1.0f, t.elapsed / t.duration) : 1.0f;
    const float e = Easing::Evaluate(t.ease, u);
    if (t.axes) {
      // Starts from the present position so that axes outside the mask keep what others wrote;
      // axes 5 moves x and z. At the end `to` is used exactly, free of rounding.
      Vec3 p = o->transform().localPosition();
      for (int k = 0; k < 3; ++k)
        if (t.axes & (1 << k)) p[k] = u >= 1 ? t.to[k] : t.from[k] + (t.to[k] - t.from[k]) * e;
      o->transform().SetLocalPosition(p);
    } else if (t.apply) {
      t.apply(u >= 1 ? t.toValue : t.fromValue + (t.toValue - t.fromValue) * e);
    }
    if (u >= 1) {
      t.cancelled = true;
      if (t.done) finished.push_back(std::move(t.done));
    }
  }
  std::erase_if(tweens_, [](const TweenState& t) { return t.cancelled; });
  // Completions run after the loop and the clean-up, so they can look up or start tweens without
  // disturbing the iteration.
  for (auto& f : finished) f();
}

}  // namespace engine
