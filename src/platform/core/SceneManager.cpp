#include "platform/core/SceneManager.h"

#include <algorithm>
#include <functional>

#include "platform/core/HookGuard.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("Persistent")) {}

SceneManager::~SceneManager() = default;

const std::vector<std::string>& SceneManager::sceneList() { return ProjectSettings::sceneList(); }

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
  std::unique_ptr<Scene> scene = doc ? SceneLoader::Build(name, *doc, label, &e) : nullptr;
  if (!scene) {
    Log::Error(e);
    if (error) *error = e;
    return false;
  }
  scene->buildIndex = BuildIndexOf(name);
  Activate(std::move(scene));
  return true;
}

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
  std::string rel = FileOf(name);
  std::string path = Resources::Path(rel).string();
  // Reading and parsing happen off the main loop; building the objects happens on it.
  op->parsed_ = std::async(std::launch::async, [path, rel]() -> std::shared_ptr<const Json> {
    auto text = Resources::ReadText(rel);
    if (!text) return nullptr;
    std::string ignored;
    return SceneLoader::Parse(*text, rel, &ignored);
  });
  pending_ = op;
  return op;
}

void SceneManager::Tick() {
  if (!pending_) return;
  auto op = pending_;
  if (op->readyToActivate_) {
    pending_.reset();
    return;
  }
  Engine* e = Engine::Current();
  bool wait = !e || e->headless();  // headless runs are exact: the load is ready on the next frame
  if (!wait && op->parsed_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    op->progress_ = std::min(op->progress_ + 0.05f, 0.85f);
    return;
  }
  std::shared_ptr<const Json> doc = op->parsed_.get();
  std::string label = FileOf(op->name_);
  std::string err;
  std::unique_ptr<Scene> scene;
  if (!doc) {
    // Read it again on this thread to word the error precisely.
    auto text = Resources::ReadText(label);
    if (!text) err = "Scene '" + op->name_ + "' not found (" + Resources::Path(label).string() + ")";
    else SceneLoader::Parse(*text, label, &err);
  } else {
    scene = SceneLoader::Build(op->name_, *doc, label, &err);
  }
  if (!scene) {
    Log::Error(err);
    op->failed_ = true;
    op->error_ = err;
    op->done_ = true;
    op->progress_ = 1.0f;
    pending_.reset();
    return;
  }
  op->progress_ = 0.9f;
  scene->buildIndex = BuildIndexOf(op->name_);
  op->readyToActivate_ = true;
  Activate(std::move(scene));
  op->progress_ = 1.0f;
  op->done_ = true;
  pending_.reset();
}

Scene& SceneManager::CreateEmptyScene(const std::string& name) {
  Activate(std::make_unique<Scene>(name));
  return *active_;
}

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
      if (e) e->sequences().StopAllOwnedBy(c->Id());
      c->destroying_ = true;
      c->UpdateLiveState();
    }
  };
  for (size_t i = 0; i < objects.size(); ++i) hide(objects[i].get());
  for (size_t i = 0; i < objects.size(); ++i) {
    GameObject* o = objects[i].get();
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
