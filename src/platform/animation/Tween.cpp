/*
 * Starts, adjusts, cancels and counts tweens whose state lives in the animation module of the
 * current engine. A TweenHandle holds only an id, so each call on it looks the tween up again and
 * does nothing when none is found. Moves and value tweens both become a TweenState handed to the
 * module, which gives back the id. With no current engine, starting a tween yields an empty handle
 * and the queries answer false or 0.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/AnimationModule.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

AnimationModule* Module() {
  Engine* e = Engine::Current();
  return e ? &e->GetModule<AnimationModule>() : nullptr;
}

// Running tweens and those started during the current step alike.
template <class F>
void EachTween(AnimationModule& m, F f) {
  for (auto* list : {&m.tweens(), &m.tweensStartedThisStep()})
    for (AnimationModule::TweenState& t : *list) f(t);
}

AnimationModule::TweenState* Find(uint64_t id) {
  // Id 0 belongs to a default-made handle and is not looked up at all.
  AnimationModule* m = Module();
  return m && id ? m->FindTween(id) : nullptr;
}

// `axes` is a bit set: 1 for x, 2 for y, 4 for z, so 7 moves all three. Components of `to` outside
// the set are filled with 0 by the callers.
TweenHandle StartMove(GameObject* object, int axes, const Vec3& to, float duration, Ease ease) {
  AnimationModule* m = Module();
  if (!m || !object) return {};
  // A new move of the same object replaces what was left of the old one on those axes.
  EachTween(*m, [&](AnimationModule::TweenState& t) {
    if (!t.cancelled && t.target.Get() == object && (t.axes & axes)) {
      // With a MoveLocal running (7), a new MoveLocalX (1) leaves 7 & ~1 = 6, so the old tween
      // goes on moving y and z. An old MoveLocalX would be left with 0 and is cancelled instead.
      t.axes &= ~axes;
      if (!t.axes) t.cancelled = true;
    }
  });
  // The new tween is added only after the loop above; added earlier, it would match its own object
  // and axes and cancel itself.
  AnimationModule::TweenState t;
  t.target = object;
  t.axes = axes;
  t.to = to;
  t.duration = duration;
  t.ease = ease;
  return TweenHandle(m->AddTween(std::move(t)).id);
}

}  // namespace

bool TweenHandle::active() const { return Find(id_) != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Find(id_)) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* t = Find(id_)) t->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
  if (auto* t = Find(id_)) t->unscaled = unscaled;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> done) {
  if (auto* t = Find(id_)) t->done = std::move(done);
  return *this;
}
void TweenHandle::Cancel() {
  // The tween is only marked; its record is not taken out of the list here, which is why the
  // queries below test the mark.
  if (auto* t = Find(id_)) t->cancelled = true;
}

TweenHandle Tween::MoveLocalX(GameObject* object, float to, float duration, Ease ease) {
  return StartMove(object, 1, {to, 0, 0}, duration, ease);
}
TweenHandle Tween::MoveLocalY(GameObject* object, float to, float duration, Ease ease) {
  return StartMove(object, 2, {0, to, 0}, duration, ease);
}
TweenHandle Tween::MoveLocal(GameObject* object, const Vec3& to, float duration, Ease ease) {
  return StartMove(object, 7, to, duration, ease);
}

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> apply, Ease ease) {
  AnimationModule* m = Module();
  // Without a function to call there is nothing to run, so the caller gets an empty handle and
  // setters chained to it have no effect.
  if (!m || !apply) return {};
  AnimationModule::TweenState t;
  t.fromValue = from;
  t.toValue = to;
  t.apply = std::move(apply);
  t.duration = duration;
  t.ease = ease;
  return TweenHandle(m->AddTween(std::move(t)).id);
}

void Tween::Cancel(GameObject* object) {
  if (AnimationModule* m = Module())
    EachTween(*m, [&](AnimationModule::TweenState& t) {
      if (t.target.Get() == object) t.cancelled = true;
    });
}

bool Tween::IsTweening(GameObject* object) {
  bool found = false;
  if (AnimationModule* m = Module())
    EachTween(*m, [&](AnimationModule::TweenState& t) { found = found || (!t.cancelled && t.target.Get() == object); });
  return found;
}

// Counts value tweens as well as moves, leaving out cancelled ones still in the lists.
int Tween::Count() {
  int n = 0;
  if (AnimationModule* m = Module())
    EachTween(*m, [&](AnimationModule::TweenState& t) { n += t.cancelled ? 0 : 1; });
  return n;
}

}  // namespace engine
