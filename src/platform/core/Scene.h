// One loaded scene: the objects it owns, its root order and its settings block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();

  const std::string& name() const { return name_; }
  /// Index in the scene list, or -1 for the scene that survives scene changes.
  int buildIndex = -1;

  const std::vector<GameObject*>& roots() const { return roots_; }
  /// Every object of the scene, templates included, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  /// The "settings" object of the scene file: each service reads its own member ("navigation",
  /// "render", "physics"...).
  const Json& settings() const { return settings_; }
  /// Changing the settings through this raises settingsRevision(), so services that read them
  /// once know to read them again.
  Json& mutableSettings() {
    ++settingsRevision_;
    return settings_;
  }
  uint64_t settingsRevision() const { return settingsRevision_; }

  /// Root object by name, or null.
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Transform;
  friend class SceneLoader;
  friend class SceneBuilder;
  friend class SceneManager;
  friend class Engine;

  GameObject* Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(GameObject* o, int index = -1);
  void RemoveRoot(GameObject* o);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  Json settings_ = Json::object();
  uint64_t settingsRevision_ = 0;
};

}  // namespace engine
