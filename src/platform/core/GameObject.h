// A named node of a scene: tag, layer, active flag, a transform and its components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class Component;
class Scene;
struct CopyMap;
GameObject* CloneTree(GameObject* src, Scene* scene, CopyMap& map, std::vector<GameObject*>& created,
                      std::vector<std::pair<Component*, Component*>>& pairs);

/// Copies every registered field of `src` into `dst` (both of the same class).
void CopyFields(Component& dst, const Component& src);

class GameObject : public Object {
 public:
  /// Creates an active object at the root of `scene` (the active scene when null).
  static GameObject* Create(const std::string& name, Scene* scene = nullptr);
  /// Copies `original` and its children, every registered field of every component included;
  /// references that point inside the original point inside the copy.
  static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
  static GameObject* Instantiate(GameObject* original, const Vec3& position, const Quat& rotation,
                                 Transform* parent = nullptr);
  /// Destroys an object (with its children) or a component at the end of the frame.
  static void Destroy(Object* target);
  /// Moves a root object to the scene that survives scene changes.
  static void KeepAcrossScenes(GameObject* object);
  /// An object of a loaded scene by its path of names from the root ("Casa/Cocina/Puerta").
  static GameObject* Find(const std::string& path);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  bool CompareTag(const std::string& t) const { return tag == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  /// The layer a file or a script names: a layer name of the project or a number 0..31.
  /// Throws FieldError for anything else (a number is read whole, never narrowed).
  static int ReadLayer(const Json& value);

  /// Marked by the scene tools for an object that never moves: the renderer merges its meshes
  /// and lights them from the lights prepared for the merged piece (docs/rendering.md).
  bool IsStatic() const { return static_; }
  void SetStatic(bool on) { static_ = on; }

  /// The object's own fields as scripts see them (`PATH:GameObject.layer`): name, tag, layer,
  /// active and static, each written through its setter.
  static const TypeInfo& StaticType();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool isTemplate() const { return template_; }
  bool IsBeingDestroyed() const { return destroying_; }
  /// Path of names from the scene root, joined by '/'.
  std::string Path() const;

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  Component* AddComponent(const TypeInfo& type);
  /// Adds an already constructed component (for classes without a registered factory).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  Component* GetComponent(const TypeInfo& type) const;
  const std::vector<Component*>& Components() const { return components_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class SceneLoader;
  friend class SceneBuilder;
  friend class SceneManager;
  friend class Component;
  GameObject();
  /// An object whose components get no call-backs until FinishLoading (loader and copies).
  static GameObject* CreateForLoading(const std::string& name, Scene* scene);
  /// Ends loading of `objects` (in creation order) and delivers Awake and OnEnable.
  static void FinishLoading(const std::vector<GameObject*>& objects);
  /// Copies `original` under `parent` (or at the root of the active scene); `place` may move
  /// the copy before any of its call-backs run.
  static GameObject* CopyOf(GameObject* original, Transform* parent, const std::function<void(GameObject*)>& place);
  friend GameObject* CloneTree(GameObject*, Scene*, CopyMap&, std::vector<GameObject*>&,
                               std::vector<std::pair<Component*, Component*>>&);
  friend struct CopyMap;

  void DetachFromScene();
  void AttachToScene(Scene* scene);
  int RootIndex() const;
  void SetRootIndex(int index);
  /// Delivers Awake/OnEnable/OnDisable after activeInHierarchy may have changed.
  void HierarchyActiveChanged(bool wasActive);
  void RefreshComponents();
  void RemoveComponent(Component* c);

  Transform transform_{this};
  std::vector<Component*> components_;
  std::vector<std::unique_ptr<Component>> owned_;
  Scene* scene_ = nullptr;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool static_ = false;
  bool template_ = false;
  bool destroying_ = false;
  bool loading_ = false;  // under construction by the loader: no call-backs yet
  bool pendingDelete_ = false;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.children())
    if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : transform_.children())
    for (T* t : c->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace engine
