/*
 * Switches the running scene, either at once from JSON text or through a background load that Tick
 * moves on frame by frame. A background load goes from a worker thread (read, parse) to the main
 * loop (build), then waits as ready until Tick or FinishFrame activates it. Both routes end in
 * Activate, which takes the old scene down before the new one wakes. One load at a time sits in
 * pending_, and starting another fails the first. Objects in the persistent scene stay through
 * these switches until UnloadAll.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneBuild.h"
#include "platform/core/SceneLoader.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("Persistent")) {}

SceneManager::~SceneManager() = default;

const std::vector<std::string>& SceneManager::sceneList() { return ProjectSettings::sceneList(); }

// Gives the first position of the name, or -1 when it is not listed. With the list Menu, Level1
// the name Level1 gives 1. A scene outside the list still loads, with buildIndex -1.
int SceneManager::BuildIndexOf(const std::string& name) {
  auto& list = sceneList();
  auto it = std::find(list.begin(), list.end(), name);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

namespace {
std::string FileOf(const std::string& name) { return "scenes/" + name + ".json"; }
}  // namespace

bool SceneManager::LoadScene(const std::string& name, std::string* error) {
  std::string rel = FileOf(name);
  auto text = Resources::ReadText(rel);
  if (!text) {
    std::string e = "Scene '" + name + "' not found (" + Resources::Path(rel).string() + ")";
    Log::Error(e);
    if (error) *error = e;
    return false;
  }
  return LoadSceneFromJson(name, *text, error);
}

bool SceneManager::LoadSceneFromJson(const std::string& name, const std::string& text, std::string* error) {
  std::string label = "scenes/" + name + ".json";
  std::string e;
  auto doc = SceneLoader::Parse(text, label, &e);
  // A failed parse skips the build, and both write to the same string, so one error reaches the
  // log and the caller. The running scene is not touched until the new one is fully built.
  std::unique_ptr<Scene> scene = doc ? SceneLoader::Build(name, *doc, label, &e) : nullptr;
  if (!scene) {
    Log::Error(e);
    if (error) *error = e;
    return false;
  }
  // Set before Activate, so code that runs as the scene wakes already sees its index.
  scene->buildIndex = BuildIndexOf(name);
  Activate(std::move(scene));
  return true;
}

// Defined here, where SceneBuild is a complete type: the operation's unique_ptr to it needs that
// to destroy it.
SceneLoadOperation::SceneLoadOperation() = default;
SceneLoadOperation::~SceneLoadOperation() = default;

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  // Only one load activates; the one under way ends now as failed, so whoever waits on it
  // (a loading screen) learns it will not happen instead of waiting forever.
  if (pending_ && !pending_->done_) {
    pending_->failed_ = true;
    pending_->done_ = true;
    pending_->progress_ = 1.0f;
    pending_->error_ = "The load of scene '" + pending_->name_ + "' gave way to a later load of '" + name + "'";
    Log::Info(pending_->error_);
  }
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = name;
  op->worker_ = std::make_shared<SceneLoadOperation::WorkerProgress>();
  std::string rel = FileOf(name);
  // Reading and parsing happen off the main loop; building the objects happens on it.
  op->parsed_ = std::async(std::launch::async, [rel, worker = op->worker_]() -> std::shared_ptr<const Json> {
    auto text = Resources::ReadText(rel, [&](size_t read, size_t total) {
      // Relaxed order is enough: the counters feed the progress value alone, and the parsed
      // document crosses threads through the future.
      worker->total.store(total, std::memory_order_relaxed);
      worker->read.store(read, std::memory_order_relaxed);
    });
    if (!text) return nullptr;
    worker->total.store(text->size(), std::memory_order_relaxed);
    worker->read.store(text->size(), std::memory_order_relaxed);
    // A null result is all the main loop needs from here; Tick words the error itself.
    std::string ignored;
    return SceneLoader::Parse(*text, rel, &ignored, &worker->parsed);
  });
  pending_ = op;
  return op;
}

namespace {
/// How far reading (to 0.3) and parsing (to 0.8) have got.
float WorkerFraction(const SceneLoadOperation::WorkerProgress& w) {
  size_t total = w.total.load(std::memory_order_relaxed);
  // No size is known before the first report of the reader, and dividing by it would fail.
  if (total == 0) return 0.0f;
  auto part = [total](size_t n) { return std::min(1.0f, static_cast<float>(n) / static_cast<float>(total)); };
  // With 1000 bytes in total, all read and 500 parsed, this is 0.3 + 0.25 = 0.55.
  return 0.3f * part(w.read.load(std::memory_order_relaxed)) + 0.5f * part(w.parsed.load(std::memory_order_relaxed));
}

/// The time a windowed frame gives to building objects, so frames go on while a big scene builds.
constexpr auto kBuildSlice = std::chrono::milliseconds(8);
}  // namespace

void SceneManager::Tick() {
  if (!pending_) return;
  // A reference of its own keeps the operation alive while ActivatePending or FailPending clears
  // pending_.
  auto op = pending_;
  Engine* e = Engine::Current();
  bool headless = !e || e->headless();  // headless runs are exact: the load is ready on the next frame
  if (op->readyToActivate_) {
    ActivatePending();
    return;
  }
  if (!op->build_) {
    // Headless skips this poll, so get() below blocks until the worker is finished. In a window
    // the frame goes on and only the progress moves.
    if (!headless && op->parsed_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      op->progress_ = std::max(op->progress_, WorkerFraction(*op->worker_));
      return;
    }
    // get() empties the future, so it may run once per load: after it either build_ is set, which
    // bypasses this block, or the load has failed.
    op->doc_ = op->parsed_.get();
    std::string label = FileOf(op->name_);
    if (!op->doc_) {
      // Read it again on this thread to word the error precisely.
      std::string err;
      auto text = Resources::ReadText(label);
      if (!text) err = "Scene '" + op->name_ + "' not found (" + Resources::Path(label).string() + ")";
      else SceneLoader::Parse(*text, label, &err);
      FailPending(err);
      return;
    }
    op->progress_ = 0.8f;
    op->build_ = std::make_unique<SceneBuild>(op->name_, *op->doc_, label);
  }
  bool over = false;
  if (headless) {
    over = op->build_->Step(SIZE_MAX);
  } else {
    auto until = std::chrono::steady_clock::now() + kBuildSlice;
    // The clock is checked after each Step, so at least one runs per frame and a long one can
    // overrun the slice.
    do over = op->build_->Step(16);
    while (!over && std::chrono::steady_clock::now() < until);
  }
  // Half built gives 0.8 + 0.05 = 0.85. The cap at 0.99 keeps the value under 0.9, which is set
  // below once the scene is really ready.
  op->progress_ = std::max(op->progress_, 0.8f + 0.1f * std::min(op->build_->fraction(), 0.99f));
  if (!over) return;
  std::string err;
  op->built_ = op->build_->Take(&err);
  // The builder goes before the document it was given, so it never outlives it.
  op->build_.reset();
  op->doc_.reset();
  if (!op->built_) {
    FailPending(err);
    return;
  }
  op->built_->buildIndex = BuildIndexOf(op->name_);
  op->progress_ = 0.9f;
  op->readyToActivate_ = true;
}

void SceneManager::FinishFrame() {
  Engine* e = Engine::Current();
  // Whatever waits on the load (a loading screen) has seen 0.9 during this frame.
  if (pending_ && pending_->readyToActivate_ && (!e || e->headless())) ActivatePending();
}

void SceneManager::ActivatePending() {
  auto op = pending_;
  // Cleared before Activate, so a load begun by the waking scene stays in pending_ instead of
  // being wiped afterwards.
  pending_.reset();
  op->progress_ = 1.0f;
  op->done_ = true;
  // Done before the switch: a load that the new scene starts as it wakes is a load of its own.
  Activate(std::move(op->built_));
}

// Ends the load without calling Activate, so the running scene stays. isDone() turns true here as
// well, so a waiter has to ask failed() to tell the outcomes apart.
void SceneManager::FailPending(const std::string& error) {
  auto op = pending_;
  Log::Error(error);
  op->failed_ = true;
  op->error_ = error;
  op->done_ = true;
  op->progress_ = 1.0f;
  pending_.reset();
}

Scene& SceneManager::CreateEmptyScene(const std::string& name) {
  Activate(std::make_unique<Scene>(name));
  return *active_;
}

// Modules are told first, while the objects are still whole. Then every object is hidden before
// the first OnDestroy runs, and memory is freed last, so a call-back can still reach its
// neighbours.
void SceneManager::UnloadActive() {
  if (!active_) return;
  Engine* e = Engine::Current();
  if (e)
    for (EngineModule* m : e->modules()) m->OnSceneUnloading(*active_);
  // Hide and destroy every object of the old scene: OnDisable then OnDestroy. The call-backs
  // may create objects (in this scene, still the active one) or add components, so the lists
  // are walked by position and copied; what they create goes the same way.
  auto& objects = active_->objects_;
  auto hide = [e](GameObject* o) {
    o->destroying_ = true;
    for (Component* c : std::vector<Component*>(o->Components())) {
      // Sequences stop before the live state changes, so none takes another step in a component
      // being torn down.
      if (e) e->sequences().StopAllOwnedBy(c->Id());
      c->destroying_ = true;
      c->UpdateLiveState();
    }
  };
  for (size_t i = 0; i < objects.size(); ++i) hide(objects[i].get());
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
    // An object created by an OnDestroy in this loop missed the first pass, so it is hidden here
    // before its own turn.
    if (!o->destroying_) hide(o);
    for (Component* c : std::vector<Component*>(o->Components()))
      if (c->awoken_) HookGuard::Call(*c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  active_.reset();
}

void SceneManager::UnloadAll() {
  pending_.reset();
  UnloadActive();
  if (persistent_ && !persistent_->objects().empty()) {
    // Passing the persistent scene off as the active one gives its objects the same teardown.
    // persistent_ is null meanwhile, which loadedScenes allows for.
    active_ = std::move(persistent_);
    UnloadActive();
  }
  persistent_ = std::make_unique<Scene>("Persistent");
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  UnloadActive();
  active_ = std::move(scene);
  SceneLoader::Activate(*active_);
  if (Engine* e = Engine::Current())
    for (EngineModule* m : e->modules()) m->OnSceneActivated(*active_);
}

// The active scene comes first, so the searches below prefer its objects. An empty persistent
// scene is left out.
std::vector<Scene*> SceneManager::loadedScenes() const {
  std::vector<Scene*> s;
  if (active_) s.push_back(active_.get());
  if (persistent_ && !persistent_->objects().empty()) s.push_back(persistent_.get());
  return s;
}

Component* SceneManager::FindObjectOfType(const TypeInfo& type, bool includeInactive) const {
  for (Scene* s : loadedScenes())
    for (auto& o : s->objects())
      if (!o->isTemplate() && !o->IsBeingDestroyed() && (includeInactive || o->activeInHierarchy()))
        if (Component* c = o->GetComponent(type)) return c;
  return nullptr;
}

std::vector<Component*> SceneManager::FindObjectsOfType(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> out;
  for (Scene* s : loadedScenes())
    for (auto& o : s->objects())
      if (!o->isTemplate() && !o->IsBeingDestroyed() && (includeInactive || o->activeInHierarchy()))
        for (Component* c : o->Components())
          if (c->Type().IsA(type)) out.push_back(c);
  return out;
}

// Splits at the first slash: "UI/Panel/Title" looks for a root "UI", then "Panel/Title" beneath
// it. If that root lacks the rest, the search goes on to other roots of the same name.
GameObject* SceneManager::FindByPath(const std::string& path) const {
  std::string first = path.substr(0, path.find('/'));
  std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
  for (Scene* s : loadedScenes())
    for (GameObject* r : s->roots())
      if (r->name == first && !r->IsBeingDestroyed()) {
        if (rest.empty()) return r;
        if (Transform* t = r->transform().Find(rest)) return t->gameObject();
      }
  return nullptr;
}

// Given a child, it moves the whole tree from its topmost parent, since a hierarchy cannot be
// split between scenes here. Ownership passes object by object, from Release to Adopt, while the
// parent links stay as they are; only the top is then added as a root.
void SceneManager::MakePersistent(GameObject* object) {
  if (!object || object->scene() == persistent_.get()) return;
  Transform& root = *object->transform().root();
  GameObject* top = root.gameObject();
  Scene* from = top->scene();
  if (!from) return;
  std::function<void(GameObject*)> move = [&](GameObject* o) {
    auto owned = o->scene()->Release(o);
    if (owned) persistent_->Adopt(std::move(owned));
    for (Transform* c : o->transform().children()) move(c->gameObject());
  };
  move(top);
  persistent_->AddRoot(top);
}

}  // namespace engine
