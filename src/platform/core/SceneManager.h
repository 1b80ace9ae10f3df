// Loads scenes by name from assets/scenes/, in the background with a progress value, and keeps
// the scene whose objects survive scene changes.
#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class SceneBuild;
class TypeInfo;

/// A background load. Its progress follows the real work: the bytes of the file read (to 0.3)
/// and parsed (to 0.8) on a worker thread, then the objects built on the main loop (to 0.9).
/// At 0.9 the scene is ready; it replaces the running one at the end of that frame (headless)
/// or at the start of the next (in a window, so the full bar is drawn once), and progress is 1.
class SceneLoadOperation {
 public:
  SceneLoadOperation();
  ~SceneLoadOperation();

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return name_; }

  /// How far the worker thread got: written by it, read by the main loop.
  struct WorkerProgress {
    std::atomic<size_t> total{0}, read{0}, parsed{0};
  };

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
  std::shared_ptr<WorkerProgress> worker_;
  std::future<std::shared_ptr<const Json>> parsed_;
  std::shared_ptr<const Json> doc_;
  std::unique_ptr<SceneBuild> build_;
  std::unique_ptr<Scene> built_;
  bool readyToActivate_ = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  /// Names of the scene list in order (from assets/project.json); position 0 is the first scene.
  const std::vector<std::string>& sceneList();
  int BuildIndexOf(const std::string& name);

  /// Loads and activates a scene now. On a fault the running scene stays and the error (naming
  /// the file, the object and the field) is logged and returned.
  bool LoadScene(const std::string& name, std::string* error = nullptr);
  /// Builds a scene from JSON text already in memory (tests), replacing the current one.
  bool LoadSceneFromJson(const std::string& name, const std::string& text, std::string* error = nullptr);
  /// Starts a background load; the scene replaces the current one when it is ready.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  /// The operation under way, if any.
  std::shared_ptr<SceneLoadOperation> pendingLoad() const { return pending_; }

  Scene* activeScene() const { return active_.get(); }
  Scene* persistentScene() const { return persistent_.get(); }
  /// Makes an empty scene active (tests and tools that build objects in code).
  Scene& CreateEmptyScene(const std::string& name);

  /// Every loaded scene: the active one and the persistent one.
  std::vector<Scene*> loadedScenes() const;

  /// Components of a kind in the loaded scenes (objects active in hierarchy unless asked).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  Component* FindObjectOfType(const TypeInfo& type, bool includeInactive = false) const;
  std::vector<Component*> FindObjectsOfType(const TypeInfo& type, bool includeInactive = false) const;
  /// Object by path of names from a root of a loaded scene.
  GameObject* FindByPath(const std::string& path) const;

  /// Runs from the main loop at the start of a frame: advances a background load.
  void Tick();
  /// Runs at the end of a frame: a headless load that became ready this frame switches now.
  void FinishFrame();

  /// Moves a root object into the persistent scene.
  void MakePersistent(GameObject* object);
  /// Unloads the active and the persistent scene (engine shutdown).
  void UnloadAll();

 private:
  void Activate(std::unique_ptr<Scene> scene);
  void ActivatePending();
  void FailPending(const std::string& error);
  void UnloadActive();

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::shared_ptr<SceneLoadOperation> pending_;
  std::vector<std::string> sceneList_;
  bool sceneListRead_ = false;
};

}  // namespace engine

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

template <class T>
T* engine::SceneManager::FindObjectOfType(bool includeInactive) const {
  for (Scene* s : loadedScenes())
    for (auto& o : s->objects())
      if (!o->isTemplate() && !o->IsBeingDestroyed() && (includeInactive || o->activeInHierarchy()))
        if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> engine::SceneManager::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Scene* s : loadedScenes())
    for (auto& o : s->objects())
      if (!o->isTemplate() && !o->IsBeingDestroyed() && (includeInactive || o->activeInHierarchy()))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
  return out;
}
