/*
 * Plays the states of an animator controller on an object: steps time, fires clip events, picks
 * transitions and writes the sampled values. The animation module calls Advance while the
 * component is active, and EnsureController loads the controller when it is first needed. Tracks
 * resolve to bindings_, and slots_ holds sampled values under the same index, side a for current_
 * and side b for next_. Play, CrossFade and Rebind raise generation_ when they change what plays,
 * so a step whose events call them can notice and stop.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationModule.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldPath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

VG_REGISTER_COMPONENT(Animator);

// FireEvents finds operations by these names, so a clip event can also call "SetTrigger" or "Play"
// on the animator of its own object.
void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("unscaledTime", &Animator::unscaledTime)
      .Operation("Play", &Animator::PlayByName)
      .Operation("SetInteger", &Animator::SetIntegerOp)
      .Operation("SetTrigger", &Animator::SetTriggerOp)
      .Operation("SetBool", &Animator::SetBoolOp)
      .Operation("SetFloat", &Animator::SetFloatOp)
      .Operation("Rebind", &Animator::Rebind);
}

// What one track key resolves to, together with the value found there before the first write. With
// `valid` false the target could not be resolved or a write failed, and the binding is skipped
// from then on.
struct Animator::Binding {
  AnimationClip::Property property = AnimationClip::Property::Position;
  Ref<GameObject> object;
  Ref<Component> component;
  const FieldInfo* field = nullptr;
  FieldPath path;
  bool valid = false;
  bool captured = false;
  Vec3 position{0}, scale{1};
  Quat rotation{1, 0, 0, 0};
  bool active = true;
  Json fieldValue;
};

// Sampled values for the binding of the same index: a from the current state, b from the next one
// during a transition.
struct Animator::Slot {
  AnimValue a{}, b{};
  bool hasA = false, hasB = false;
  int dims = 3;
};

namespace {


Json NumbersJson(const AnimValue& v, int n) {
  Json a = Json::array();
  for (int i = 0; i < n; ++i) a.push_back(v[i]);
  return a;
}

// The value in the shape the existing JSON of a member has.
Json ShapedLike(const Json& existing, const AnimValue& v, int dims) {
  if (existing.is_boolean()) return v[0] > 0.5f;
  // Tested before is_number, which is true for integers as well. Rounding makes 2.6 a 3, so an
  // integer field never receives a fraction.
  if (existing.is_number_integer()) return static_cast<long long>(std::lround(v[0]));
  if (existing.is_number()) return v[0];
  if (existing.is_array()) return NumbersJson(v, static_cast<int>(std::min<size_t>(existing.size(), 4)));
  if (existing.is_string()) return NumbersJson(v, 4);  // a "#rrggbb" colour
  return dims == 1 ? Json(v[0]) : NumbersJson(v, dims);
}


}  // namespace

// Takes the raw pointer out of the module's list. FindModule may give null, so an engine or module
// that is already gone is tolerated.
Animator::~Animator() {
  if (registered_)
    if (Engine* e = Engine::Current())
      if (auto* m = e->FindModule<AnimationModule>()) m->Unregister(this);
}

void Animator::Awake() { EnsureController(); }

void Animator::OnEnable() {
  if (Engine* e = Engine::Current()) {
    e->GetModule<AnimationModule>().Register(this);
    registered_ = true;
  }
}

void Animator::OnDisable() {
  if (Engine* e = Engine::Current())
    if (auto* m = e->FindModule<AnimationModule>()) m->Unregister(this);
  registered_ = false;
}

void Animator::SetController(AnimatorControllerPtr c) {
  controller_ = std::move(c);
  // Marks the name in `controller` as loaded, so EnsureController keeps a controller set from code
  // instead of loading over it.
  loadedName_ = controller;
  params_.clear();
  // Captured values go with the bindings and are not written back here, unlike in Rebind; the next
  // capture takes the pose as it stands.
  bindings_.clear();
  bindingIndex_.clear();
  if (!controller_) return;
  // params_ runs parallel to the controller's parameters and stores each type as a float; triggers
  // start unset whatever their default.
  for (auto& p : controller_->parameters()) params_.push_back(p.type == AnimatorController::ParameterType::Trigger ? 0.0f : p.defaultValue);
  inTransition_ = false;
  Enter(current_, controller_->defaultState(), 0);
  ++generation_;
}

// Loads the controller named by the field when that name differs from the loaded one, so a changed
// name takes effect at the next call. With an empty name, a controller set from code is what
// counts.
bool Animator::EnsureController() {
  if (controller_ && loadedName_ == controller) return true;
  if (controller.empty()) return controller_ != nullptr;
  if (controller_ && loadedName_ == controller) return true;
  AnimatorControllerPtr c = AnimatorController::Load(controller);
  if (!c) {
    if (reported_.insert("controller").second)
      Log::Error("Animator on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "': controller '" +
                 controller + "' could not be read");
    loadedName_ = controller;
    return false;
  }
  SetController(c);
  return true;
}

// Gives the index into params_, or -1 after logging the name once. Int, Float and Bool are
// interchangeable, since all are stored as floats: SetInteger works on a Float parameter. A
// trigger matches triggers alone.
int Animator::Param(const std::string& name, AnimatorController::ParameterType type) const {
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  const bool typeOk = i >= 0 && (controller_->parameters()[i].type == type ||
                                 (type != AnimatorController::ParameterType::Trigger &&
                                  controller_->parameters()[i].type != AnimatorController::ParameterType::Trigger));
  if (i < 0 || !typeOk) {
    if (reported_.insert("param:" + name).second)
      Log::Error("Animator on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "': controller '" +
                 (controller_ ? controller_->name() : controller) + "' has no " +
                 (type == AnimatorController::ParameterType::Trigger ? "trigger" : "parameter") + " '" + name + "'");
    return -1;
  }
  return i;
}

// The setters load the controller first so that a value set before Awake is not lost. The getters
// are const and do not load; without a controller they give 0 or false.
void Animator::SetInteger(const std::string& name, int value) {
  EnsureController();
  if (int i = Param(name, AnimatorController::ParameterType::Int); i >= 0) params_[i] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  int i = Param(name, AnimatorController::ParameterType::Int);
  return i >= 0 ? static_cast<int>(std::lround(params_[i])) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  EnsureController();
  if (int i = Param(name, AnimatorController::ParameterType::Float); i >= 0) params_[i] = value;
}
float Animator::GetFloat(const std::string& name) const {
  int i = Param(name, AnimatorController::ParameterType::Float);
  return i >= 0 ? params_[i] : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  EnsureController();
  if (int i = Param(name, AnimatorController::ParameterType::Bool); i >= 0) params_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  int i = Param(name, AnimatorController::ParameterType::Bool);
  return i >= 0 && params_[i] != 0.0f;
}
// Stays set until a transition that tests it fires, or until ResetTrigger or Rebind clears it.
void Animator::SetTrigger(const std::string& name) {
  EnsureController();
  if (int i = Param(name, AnimatorController::ParameterType::Trigger); i >= 0) params_[i] = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  EnsureController();
  if (int i = Param(name, AnimatorController::ParameterType::Trigger); i >= 0) params_[i] = 0.0f;
}

bool Animator::HasState(const std::string& state) const { return controller_ && controller_->FindState(state) >= 0; }

// 0 means no clip or an empty one; callers then use a unit of 1, so normalized time counts
// seconds.
float Animator::ClipLength(int state) const {
  if (!controller_ || state < 0) return 0;
  const auto& clip = controller_->states()[state].clip;
  return clip ? clip->length() : 0.0f;
}

float Animator::StateSpeed(int state) const {
  return controller_ && state >= 0 ? controller_->states()[state].speed : 1.0f;
}

// Turns normalized time into seconds: 0.5 starts a 2 second clip at 1, and a state without a clip
// at 0.5. Negative values start at 0.
void Animator::Enter(Playing& p, int state, float normalizedTime) {
  p.state = state;
  const float len = ClipLength(state);
  p.time = std::max(0.0f, normalizedTime) * (len > 0 ? len : 1.0f);
  // Just before the start, so events at time 0 fire on the first step.
  p.prevTime = p.time - 1e-6f;
  // Tells Advance to keep prevTime just before the start on the first step instead of setting it
  // to the start itself.
  p.fresh = true;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (!EnsureController()) return;
  const int s = controller_->FindState(state);
  if (s < 0) {
    if (reported_.insert("state:" + state).second)
      Log::Error("Animator on '" + (gameObject() ? gameObject()->Path() : std::string("?")) + "': controller '" +
                 controller_->name() + "' has no state '" + state + "'");
    return;
  }
  // A negative time means "keep going if already there": Play("Idle", -1) during Idle does
  // nothing, while Play("Idle", 0) restarts it. During a transition the call still cuts the blend
  // short.
  if (normalizedTime < 0 && s == current_.state && !inTransition_) return;
  inTransition_ = false;
  Enter(current_, s, std::max(0.0f, normalizedTime));
  ++generation_;
}

void Animator::CrossFade(const std::string& state, float seconds) {
  if (!EnsureController()) return;
  const int s = controller_->FindState(state);
  if (s < 0) {
    Play(state);  // logs the unknown name
    return;
  }
  // A cross-fade during another one replaces next_ and starts again at weight 0 from current_; the
  // half-finished blend is not kept as a starting pose.
  StartTransition(s, seconds, 0);
  ++generation_;
}

void Animator::Rebind() {
  // Must come before the clear, because the bindings hold the only copy of the original values.
  for (auto& b : bindings_) Restore(*b);
  bindings_.clear();
  bindingIndex_.clear();
  if (!EnsureController()) return;
  for (size_t i = 0; i < params_.size(); ++i) {
    const auto& p = controller_->parameters()[i];
    params_[i] = p.type == AnimatorController::ParameterType::Trigger ? 0.0f : p.defaultValue;
  }
  inTransition_ = false;
  Enter(current_, controller_->defaultState(), 0);
  ++generation_;
}

std::string Animator::currentState() const {
  return controller_ && current_.state >= 0 ? controller_->states()[current_.state].name : std::string();
}

std::string Animator::nextState() const {
  return controller_ && inTransition_ && next_.state >= 0 ? controller_->states()[next_.state].name : std::string();
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
  AnimatorStateInfo info;
  if (!controller_ || p.state < 0) return info;
  const auto& st = controller_->states()[p.state];
  info.name = st.name;
  info.length = ClipLength(p.state);
  // Keeps counting past 1 while time runs: 5 seconds into a 2 second clip is 2.5, meaning two full
  // passes and a half.
  info.normalizedTime = p.time / (info.length > 0 ? info.length : 1.0f);
  info.speed = st.speed * speed;
  info.loop = st.clip && st.clip->loop();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return Info(current_); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int) const { return inTransition_ ? Info(next_) : AnimatorStateInfo{}; }

// Conditions are joined by "and", so a transition without any holds at once. Equality allows a
// difference under 0.0001 because parameters are floats.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  using Mode = AnimatorController::Mode;
  for (const auto& c : t.conditions) {
    const float v = params_[c.parameter];
    bool ok = false;
    switch (c.mode) {
      case Mode::Equals: ok = std::fabs(v - c.threshold) < 1e-4f; break;
      case Mode::NotEqual: ok = std::fabs(v - c.threshold) >= 1e-4f; break;
      case Mode::Greater: ok = v > c.threshold; break;
      case Mode::Less: ok = v < c.threshold; break;
      case Mode::If: ok = v != 0.0f; break;
      case Mode::IfNot: ok = v == 0.0f; break;
    }
    if (!ok) return false;
  }
  return true;
}

// `offset` is normalized time in the new state and `duration` is in seconds. A duration of zero or
// less switches at once, which also keeps ApplyPose from dividing by zero.
void Animator::StartTransition(int to, float duration, float offset) {
  if (duration <= 0) {
    inTransition_ = false;
    Enter(current_, to, offset);
    return;
  }
  Enter(next_, to, offset);
  inTransition_ = true;
  transitionElapsed_ = 0;
  transitionDuration_ = duration;
}

// Starts the first transition that passes and reports whether one did. The caller must make sure
// that a controller is set and current_.state is valid.
bool Animator::CheckTransitions() {
  const auto& all = controller_->transitions();
  const float len = ClipLength(current_.state);
  const float unit = len > 0 ? len : 1.0f;
  const float nPrev = current_.prevTime / unit, nNow = current_.time / unit;
  const auto& st = controller_->states()[current_.state];
  const bool looping = st.clip && st.clip->loop();
  // Transitions from any state come first, then the current state's own, in file order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : all) {
      if (pass == 0 ? t.from != -1 : t.from != current_.state) continue;
      // Otherwise a lasting condition, such as a bool that stays true, would restart the state at
      // each check.
      if (pass == 0 && t.to == current_.state && !t.canTransitionToSelf) continue;
      if (t.hasExitTime) {
        // A looping clip passes its exit time once per round. With exitTime 0.9, a step from 0.85
        // to 0.95 moves the floor from -1 to 0 and counts; 0.95 to 1.05 stays at 0 and does not. A
        // clip that does not loop stays eligible from its exit time on, so a condition met later
        // still fires.
        const bool reached = looping ? (nNow >= t.exitTime && std::floor(nNow - t.exitTime) > std::floor(nPrev - t.exitTime))
                                     : nNow >= t.exitTime;
        if (!reached) continue;
      }
      if (!ConditionsHold(t)) continue;
      // A trigger is spent by the transition it fires.
      for (const auto& c : t.conditions)
        if (controller_->parameters()[c.parameter].type == AnimatorController::ParameterType::Trigger) params_[c.parameter] = 0;
      StartTransition(t.to, t.duration, t.offset);
      return true;
    }
  }
  return false;
}

// Fires events in the span after prevTime up to and including time, so one that falls on the
// border between two steps fires once. Time that stood still or ran backwards fires nothing.
void Animator::FireEvents(const Playing& p) {
  if (p.state < 0) return;
  const auto& clip = controller_->states()[p.state].clip;
  if (!clip || clip->events().empty() || p.time <= p.prevTime) return;
  const float len = clip->length();
  const uint64_t gen = generation_;
  Ref<Animator> self(this);
  for (const auto& e : clip->events()) {
    int count = 0;
    if (clip->loop() && len > 0) {
      // Once for every pass of the clip that went over the event's time.
      const double hi = std::floor((static_cast<double>(p.time) - e.time) / len);
      // With length 2, an event at 0.5 and a step from 1.9 to 4.6, hi is 2 and lo is 0, giving two
      // calls, for 2.5 and 4.5. The -1 keeps rounds before the start from counting, and at most 8
      // calls are made per step.
      const double lo = std::max(-1.0, std::floor((static_cast<double>(p.prevTime) - e.time) / len));
      if (hi >= 0) count = static_cast<int>(std::min(hi - lo, 8.0));
    } else if (p.prevTime < e.time && e.time <= p.time) {
      count = 1;
    }
    for (int k = 0; k < count; ++k) {
      bool handled = false;
      // A copy, so an operation that adds or removes components does not change the list being
      // walked.
      const std::vector<Component*> components = gameObject()->Components();
      for (Component* c : components) {
        const OperationInfo* op = c->Type().FindOperation(e.function);
        if (!op) continue;
        handled = true;
        try {
          op->call(c, e.arguments);
        } catch (const std::exception& ex) {
          Log::Error("animation event '" + e.function + "' of clip '" + clip->name() + "' on '" + gameObject()->Path() +
                     "' failed: " + ex.what());
        }
        // `self` is tested first because the operation may have destroyed this animator, after
        // which no member may be read.
        if (!self || generation_ != gen || !isActiveAndEnabled()) return;  // the call changed what plays
      }
      if (!handled && reported_.insert("event:" + clip->name() + ":" + e.function).second)
        Log::Error("animation event '" + e.function + "' of clip '" + clip->name() + "' on '" + gameObject()->Path() +
                   "': no component there has that operation");
    }
  }
}

// Clips that animate the same thing share one index, which lets ApplyPose blend them. A failed
// lookup is stored too, so it is logged once and not tried again: a child added later is picked up
// after Rebind or SetController clears the bindings.
int Animator::BindingFor(const AnimationClip::Track& track, const AnimationClip& clip) {
  const std::string key = track.Key();
  if (auto it = bindingIndex_.find(key); it != bindingIndex_.end()) return it->second;
  auto b = std::make_unique<Binding>();
  b->property = track.property;
  const std::string where = "clip '" + clip.name() + "' on '" + gameObject()->Path() + "'";
  GameObject* target = gameObject();
  if (!track.path.empty()) {
    Transform* t = transform().Find(track.path);
    target = t ? t->gameObject() : nullptr;
    if (!target) Log::Error(where + ": no child '" + track.path + "'");
  }
  if (target) {
    b->object = target;
    b->valid = true;
    if (track.property == AnimationClip::Property::Field) {
      // Finding the object is not enough for a field; the binding becomes valid once component,
      // path and field have all been resolved.
      b->valid = false;
      const TypeInfo* type = TypeRegistry::Find(track.component);
      Component* c = type ? target->GetComponent(*type) : nullptr;
      FieldPath path;
      std::string pathError;
      const bool parsed = FieldPath::TryParse(track.field, &path, &pathError);
      const FieldInfo* f = c && parsed ? c->Type().FindField(path.field()) : nullptr;
      if (!c) Log::Error(where + ": '" + target->name + "' has no " + track.component);
      else if (!parsed) Log::Error(where + ": " + track.component + ": " + pathError);
      else if (!path.HasOnlyMembers()) Log::Error(where + ": an animated field part must be a record member, not '" + track.field + "'");
      else if (!f) Log::Error(where + ": " + track.component + " has no field '" + path.field() + "'");
      else {
        b->component = c;
        b->field = f;
        b->path = std::move(path);
        b->valid = true;
      }
    }
  }
  const int index = static_cast<int>(bindings_.size());
  bindings_.push_back(std::move(b));
  bindingIndex_[key] = index;
  return index;
}

// Writes back the value captured before the first write. A binding never applied has nothing to
// restore, and a field that throws is passed over so that Rebind can go on with the others.
void Animator::Restore(Binding& b) {
  if (!b.valid || !b.captured) return;
  GameObject* o = b.object.Get();
  if (!o) return;
  switch (b.property) {
    case AnimationClip::Property::Position: o->transform().SetLocalPosition(b.position); break;
    case AnimationClip::Property::Rotation: o->transform().SetLocalRotation(b.rotation); break;
    case AnimationClip::Property::Scale: o->transform().SetLocalScale(b.scale); break;
    case AnimationClip::Property::Active: o->SetActive(b.active); break;
    case AnimationClip::Property::Field:
      if (Component* c = b.component.Get()) {
        NullContext& ctx = NullContext::Instance();
        try {
          b.field->read(c, b.fieldValue, ctx);
        } catch (const std::exception&) {
        }
      }
      break;
  }
}

void Animator::Apply(Binding& b, const AnimValue& v, int dims) {
  GameObject* o = b.object.Get();
  if (!b.valid || !o) return;
  Transform& t = o->transform();
  // Has to happen before the first write, or Restore would bring back an animated value. For
  // fields, the captured JSON also tells ShapedLike which form to write.
  if (!b.captured) {
    b.captured = true;
    b.position = t.localPosition();
    b.rotation = t.localRotation();
    b.scale = t.localScale();
    b.active = o->activeSelf();
    if (b.property == AnimationClip::Property::Field)
      if (Component* c = b.component.Get()) {
        b.fieldValue = b.field->write(c, NullContext::Instance());
      }
  }
  switch (b.property) {
    case AnimationClip::Property::Position: t.SetLocalPosition({v[0], v[1], v[2]}); break;
    case AnimationClip::Property::Scale: t.SetLocalScale({v[0], v[1], v[2]}); break;
    case AnimationClip::Property::Rotation: break;  // applied as a rotation by ApplyPose
    case AnimationClip::Property::Active:
      // Calls SetActive just when the state changes, not on each step.
      if (o->activeSelf() != (v[0] > 0.5f)) o->SetActive(v[0] > 0.5f);
      break;
    case AnimationClip::Property::Field: {
      Component* c = b.component.Get();
      if (!c) return;
      NullContext& ctx = NullContext::Instance();
      try {
        if (b.path.IsWholeField()) {
          b.field->read(c, ShapedLike(b.fieldValue, v, dims), ctx);
        } else {
          // Only the animated member is written: a record reads just the members it is given,
          // so whatever else it holds (pictures set from code) stays as it is.
          std::string missing;
          const Json* leaf = b.path.Find(static_cast<const Json&>(b.fieldValue), &missing);
          if (!leaf) throw FieldError(missing);
          Json j = ShapedLike(*leaf, v, dims);
          const std::vector<std::string> members = b.path.inner();
          // Wraps from the innermost member outwards: members a, b and value 5 give {"b": 5}, then
          // {"a": {"b": 5}}.
          for (auto it = members.rbegin(); it != members.rend(); ++it) j = Json{{*it, std::move(j)}};
          b.field->read(c, j, ctx);
        }
      } catch (const std::exception& ex) {
        b.valid = false;  // reported once, then left alone
        Log::Error("animation of '" + b.field->name + "' on '" + o->Path() + "': " + ex.what());
      }
      break;
    }
  }
}

void Animator::ApplyPose() {
  // StartTransition sets inTransition_ with a positive duration only, so the division is sound.
  const float w = inTransition_ ? std::clamp(transitionElapsed_ / transitionDuration_, 0.0f, 1.0f) : 0.0f;
  // Slots outlive the step; without this reset, a property that neither clip animates any more
  // would be written again from old samples.
  for (Slot& s : slots_) s.hasA = s.hasB = false;
  auto sample = [&](const Playing& p, bool second) {
    if (p.state < 0) return;
    const auto& clip = controller_->states()[p.state].clip;
    if (!clip) return;
    const float len = clip->length();
    // A looping clip wraps, so time 5 with length 2 samples at 1; any other clip holds its end.
    const float t = clip->loop() && len > 0 ? std::fmod(p.time, len) : std::min(p.time, len);
    for (const auto& track : clip->tracks()) {
      const int i = BindingFor(track, *clip);
      if (static_cast<size_t>(i) >= slots_.size()) slots_.resize(i + 1);
      Slot& s = slots_[i];
      (second ? s.b : s.a) = track.Sample(t);
      (second ? s.hasB : s.hasA) = true;
      s.dims = track.dimensions;
    }
  };
  sample(current_, false);
  if (inTransition_) sample(next_, true);
  // Both sizes are checked because Rebind and SetController clear bindings_ but leave slots_ at
  // its old length.
  for (size_t i = 0; i < slots_.size() && i < bindings_.size(); ++i) {
    Slot& s = slots_[i];
    if (!s.hasA && !s.hasB) continue;
    Binding& b = *bindings_[i];
    if (b.property == AnimationClip::Property::Rotation) {
      const Quat qa = math::FromEulerDegrees({s.a[0], s.a[1], s.a[2]});
      const Quat qb = math::FromEulerDegrees({s.b[0], s.b[1], s.b[2]});
      // Blending between clips is done on quaternions, so 350 to 10 degrees takes the short way
      // through 0.
      const Quat q = s.hasA && s.hasB ? glm::slerp(qa, qb, w) : (s.hasA ? qa : qb);
      Apply(b, s.a, s.dims);  // captures the initial pose on first use
      if (GameObject* o = b.object.Get(); o && b.valid) o->transform().SetLocalRotation(q);
      continue;
    }
    // A property that just one of the two clips animates takes that value at full weight, even at
    // the start of a transition.
    AnimValue v = s.hasA ? s.a : s.b;
    if (s.hasA && s.hasB)
      for (int k = 0; k < 4; ++k) v[k] = s.a[k] + (s.b[k] - s.a[k]) * w;
    Apply(b, v, s.dims);
  }
}

// One step: move time, fire events, finish a transition that is due, write the pose, then look for
// a new transition. None is looked for while another is running.
void Animator::Advance(float dt) {
  if (!EnsureController() || current_.state < 0 || !gameObject()) return;
  // A negative speed stands still rather than playing backwards.
  const float d = std::max(0.0f, dt * speed);
  const uint64_t gen = generation_;
  auto begin = [](Playing& p) {
    p.prevTime = p.fresh ? p.time - 1e-6f : p.time;
    p.fresh = false;
  };
  begin(current_);
  current_.time += d * StateSpeed(current_.state);
  if (inTransition_) {
    begin(next_);
    next_.time += d * StateSpeed(next_.state);
    transitionElapsed_ += d;
  }
  Ref<Animator> self(this);
  FireEvents(current_);
  // An event operation may have destroyed the animator or changed the state; going on would use
  // times that no longer belong to what plays.
  if (!self || gen != generation_) return;
  if (inTransition_) {
    FireEvents(next_);
    if (!self || gen != generation_) return;
  }
  if (inTransition_ && transitionElapsed_ >= transitionDuration_) {
    // The copy brings time and prevTime along, so the new current state plays on without a jump
    // and the exit-time check sees its true last span.
    current_ = next_;
    inTransition_ = false;
  }
  ApplyPose();
  // The state left at once still shows where it got to (a door opened all the way) before the
  // new state takes over the properties it animates.
  if (!inTransition_ && CheckTransitions()) ApplyPose();
}

}  // namespace engine
