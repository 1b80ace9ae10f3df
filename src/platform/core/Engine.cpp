/*
 * Runs the frame loop and keeps the lists it works from: live components, queued starts, delayed
 * calls and queued destruction. Step advances the shared clock, then walks modules and live
 * components phase by phase. Hooks may change these lists while they are in use, so removals leave
 * a null or a flag, queues are swapped out before they are walked, and cleaning up waits until a
 * walk is over. Queues hold object ids, which are resolved again just before use.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/HookGuard.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// A function-local static, so hooks can be added from static initialisers in whatever order those
// run.
std::vector<void (*)()>& FrameStartHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

void Engine::AddFrameStartHook(void (*hook)()) { FrameStartHooks().push_back(hook); }

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options) : options_(std::move(options)) {
  current_ = this;
  // The clock is shared by all engines, so a new one starts again from the default time.
  Time::clock() = Time::Clock{};
  if (!options_.assetsDir.empty()) Resources::SetRoot(options_.assetsDir);
}

Engine::~Engine() {
  // Component destructors reach the engine through Current(), so it must be this one while its
  // scenes unload.
  current_ = this;
  // Scenes go before the services their components use.
  sceneManager_.UnloadAll();
  // Destroys modules in reverse frame order, highest Priority value first; clearing the map alone
  // would give no fixed order.
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) {
    for (auto& [type, m] : modules_)
      if (m.get() == *it) {
        m.reset();
        break;
      }
  }
  modules_.clear();
  moduleOrder_.clear();
  if (current_ == this) current_ = nullptr;
}

void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> module) {
  EngineModule* raw = module.get();
  // The old module leaves the order list before the assignment below destroys it, so no dangling
  // pointer gets sorted.
  if (auto it = modules_.find(type); it != modules_.end()) std::erase(moduleOrder_, it->second.get());
  modules_[type] = std::move(module);
  moduleOrder_.push_back(raw);
  // Modules of equal priority keep the order they were added in: with 0 and 10 present, another 0
  // lands between them.
  std::stable_sort(moduleOrder_.begin(), moduleOrder_.end(),
                   [](EngineModule* a, EngineModule* b) { return a->Priority() < b->Priority(); });
}

void Engine::RegisterLive(Component* c) {
  c->liveIndex_ = static_cast<int>(live_.size());
  live_.push_back(c);
  ++liveCount_;
}

void Engine::UnregisterLive(Component* c) {
  if (c->liveIndex_ >= 0 && c->liveIndex_ < static_cast<int>(live_.size()) && live_[c->liveIndex_] == c) {
    // The slot is emptied, not erased, because Step may be walking the list by index and later
    // entries must not shift.
    live_[c->liveIndex_] = nullptr;
    --liveCount_;
  }
  c->liveIndex_ = -1;
}

// Closes the gaps while keeping the order: [A, null, C] becomes [A, C] and C's liveIndex_ goes
// from 2 to 1. Must not run during a walk of live_.
void Engine::CompactLive() {
  if (live_.size() == liveCount_) return;
  size_t w = 0;
  for (size_t r = 0; r < live_.size(); ++r)
    if (Component* c = live_[r]) {
      c->liveIndex_ = static_cast<int>(w);
      live_[w++] = c;
    }
  live_.resize(w);
}

void Engine::QueueStart(Component* c) { startQueue_.push_back(c->Id()); }

void Engine::RunStarts() {
  // Start may create components that need starting too: drain until empty.
  while (!startQueue_.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(startQueue_);
    for (ObjectId id : batch) {
      auto* c = static_cast<Component*>(Object::Resolve(id));
      // A component hidden before its Start is dropped here; UpdateLiveState queues it again when
      // it is next shown. A second entry for the same component is stopped by started_.
      if (!c || c->started_ || !c->live_) continue;
      c->started_ = true;
      HookGuard::Call(*c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::QueueDestroy(GameObject* o) { destroyObjects_.push_back(o->Id()); }

void Engine::QueueDestroy(Component* c) {
  // Marked at once, though removal waits for the queue: from now on it can start no sequence and
  // cannot become live again.
  c->destroying_ = true;
  destroyComponents_.push_back(c->Id());
}

// Repeats until both queues are empty, since OnDisable and OnDestroy may queue more. Within a
// round, single components go before whole objects.
void Engine::ProcessDestroyQueue() {
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    std::vector<ObjectId> comps, objs;
    comps.swap(destroyComponents_);
    objs.swap(destroyObjects_);
    for (ObjectId id : comps) {
      auto* c = static_cast<Component*>(Object::Resolve(id));
      if (!c) continue;
      c->UpdateLiveState();  // OnDisable when it was live
      // A component that never had Awake gets no OnDestroy.
      if (c->awoken_) HookGuard::Call(*c, "OnDestroy", [c] { c->OnDestroy(); });
      if (GameObject* o = c->gameObject()) o->RemoveComponent(c);
    }
    std::vector<Scene*> touched;
    for (ObjectId id : objs) {
      auto* o = static_cast<GameObject*>(Object::Resolve(id));
      if (!o || o->pendingDelete_) continue;  // went with an ancestor queued before it
      // Hide the whole subtree, then tell it it is going.
      std::vector<GameObject*> subtree;
      // Collects parents before their children, so the hooks below run from the top of the tree
      // down.
      std::function<void(GameObject*)> gather = [&](GameObject* g) {
        subtree.push_back(g);
        for (Transform* t : g->transform().children()) gather(t->gameObject());
      };
      gather(o);
      // The whole subtree is hidden before the first OnDestroy, and each component list is copied
      // because a hook may change it.
      for (GameObject* g : subtree)
        for (Component* c : std::vector<Component*>(g->Components())) {
          c->destroying_ = true;
          c->UpdateLiveState();
        }
      for (GameObject* g : subtree)
        for (Component* c : std::vector<Component*>(g->Components()))
          if (c->awoken_) HookGuard::Call(*c, "OnDestroy", [c] { c->OnDestroy(); });
      for (GameObject* g : subtree) g->pendingDelete_ = true;
      // OnDestroy may have moved part of the tree elsewhere (to a root, under a living object,
      // to another scene): whatever no longer hangs from a dying parent is unhooked here, so
      // nothing keeps a pointer to it.
      for (GameObject* g : subtree) {
        Transform* p = g->transform().parent();
        if (g == o || !p || !p->gameObject()->pendingDelete_) {
          g->DetachFromScene();
          g->transform().DetachFromParent();
        }
        Scene* s = g->scene();
        if (s && std::find(touched.begin(), touched.end(), s) == touched.end()) touched.push_back(s);
      }
    }
    // Each touched scene is swept once, after all objects of the round have been handled.
    for (Scene* s : touched) std::erase_if(s->objects_, [](auto& p) { return p->pendingDelete_; });
  }
}

void Engine::ScheduleInvoke(Component* c, const std::string& op, float delay, float repeat) {
  // Due in game time, so timeScale stretches the wait: a delay of 2 at time 10 is due at 12. A
  // negative delay counts as 0.
  invokes_.push_back({c->Id(), op, Time::time() + std::max(0.0f, delay), repeat, false});
}

void Engine::CancelInvoke(Component* c, const std::string& op) {
  // Only flags the entries, since an operation called from RunInvokes may cancel while that list
  // is being walked.
  for (auto& p : invokes_)
    if (p.component == c->Id() && (op.empty() || p.operation == op)) p.cancelled = true;
}

bool Engine::IsInvoking(const Component* c, const std::string& op) const {
  for (auto& p : invokes_)
    if (!p.cancelled && p.component == c->Id() && (op.empty() || p.operation == op)) return true;
  return false;
}

void Engine::RunInvokes() {
  double now = Time::time();
  // Calls scheduled by an operation lie beyond this count and wait for the next frame. Entries are
  // reached by index because such an addition may move the vector.
  size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].cancelled || invokes_[i].at > now + 1e-5) continue;
    auto* c = static_cast<Component*>(Object::Resolve(invokes_[i].component));
    // A call that falls due while its object is inactive is dropped for good, repeats included. A
    // disabled component on an active object still gets its call.
    if (!c || !c->gameObject() || !c->gameObject()->activeInHierarchy()) {
      invokes_[i].cancelled = true;
      continue;
    }
    std::string op = invokes_[i].operation;
    // Settled before the call, so an operation can cancel its own repeat. The next time counts
    // from the due time, not from now: due at 1.0 with repeat 0.5 and run at 1.1, it is next due
    // at 1.5.
    if (invokes_[i].repeat > 0) invokes_[i].at += invokes_[i].repeat;
    else invokes_[i].cancelled = true;
    if (const OperationInfo* info = c->Type().FindOperation(op)) {
      try {
        info->call(c, {});
      } catch (const std::exception& e) {
        Log::Error("Delayed call " + c->Type().Name() + "." + op + " failed: " + e.what());
      }
    }
  }
  std::erase_if(invokes_, [](const PendingInvoke& p) { return p.cancelled; });
}

void Engine::Step(float dt) {
  current_ = this;
  Time::Clock& clock = Time::clock();
  dt = std::max(0.0f, dt);
  clock.unscaledDeltaTime = dt;
  // Only game time is scaled: a dt of 0.02 at timeScale 0.5 adds 0.01 to time and 0.02 to
  // realTime.
  clock.deltaTime = dt * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.realTime += dt;
  ++clock.frameCount;
  scheduler_.SetClock(clock.frameCount, clock.time, clock.realTime);

  for (auto hook : FrameStartHooks()) hook();
  // A service first asked for inside a hook (a tween started by a tap) joins from the next
  // frame: the list walked here must not grow under the walk.
  const std::vector<EngineModule*> frameModules = moduleOrder_;
  for (EngineModule* m : frameModules) m->OnFrameBegin(dt);
  sceneManager_.Tick();
  RunStarts();

  // Physics steps on a fixed clock, with a cap so a long frame cannot snowball.
  fixedAccumulator_ += clock.deltaTime;
  int steps = 0;
  // Left-over time carries into the next frame: 0.05 gathered with a step of 0.02 gives two steps
  // and keeps 0.01. The small tolerance stops rounding from delaying a step that is due.
  while (fixedAccumulator_ + 1e-7 >= clock.fixedDeltaTime && steps < options_.maxFixedStepsPerFrame) {
    clock.inFixedStep = true;
    // The size is read again on each pass because a hook may add components; those have not
    // started and are skipped.
    for (size_t i = 0; i < live_.size(); ++i)
      if (Component* c = live_[i]; c && c->started_) HookGuard::Call(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    for (EngineModule* m : frameModules) m->OnFixedStep(clock.fixedDeltaTime);
    scheduler_.ResumeFixedStep();
    clock.inFixedStep = false;
    fixedAccumulator_ -= clock.fixedDeltaTime;
    ++steps;
  }
  // At the cap the remaining time is discarded, so later frames do not have to catch up.
  if (steps == options_.maxFixedStepsPerFrame) fixedAccumulator_ = 0;

  // Gives components that became live during the physics steps their Start before this frame's
  // Update.
  RunStarts();
  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]; c && c->started_) HookGuard::Call(*c, "Update", [c] { c->Update(); });
  for (EngineModule* m : frameModules) m->OnUpdate(clock.deltaTime);

  RunInvokes();
  scheduler_.ResumeFrame(clock.frameCount, clock.time, clock.realTime);

  for (size_t i = 0; i < live_.size(); ++i)
    if (Component* c = live_[i]; c && c->started_) HookGuard::Call(*c, "LateUpdate", [c] { c->LateUpdate(); });
  for (EngineModule* m : frameModules) m->OnLateUpdate(clock.deltaTime);
  sceneManager_.FinishFrame();

  ProcessDestroyQueue();
  // Follows destruction, which empties slots, and the frame's last walk of the live list.
  CompactLive();
  for (EngineModule* m : frameModules) m->OnFrameEnd();
}

void Engine::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
  // The small margin keeps rounding in the summed time from adding an extra frame. dt must be
  // positive, since only it moves this clock forward.
  double end = Time::realtimeSinceStartup() + seconds - 1e-6;
  while (Time::realtimeSinceStartup() < end && !quitRequested_) Step(dt);
}

}  // namespace engine
