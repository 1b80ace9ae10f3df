#include "platform/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/core/GameObject.h"

namespace engine {

Scene::~Scene() {
  // Children first would not matter: objects never delete each other, the scene owns them all.
  roots_.clear();
  objects_.clear();
}

GameObject* Scene::FindRoot(const std::string& name) const {
  for (GameObject* o : roots_)
    if (o->name == name && !o->IsBeingDestroyed()) return o;
  return nullptr;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  raw->scene_ = this;
  objects_.push_back(std::move(object));
  return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [object](auto& p) { return p.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  objects_.erase(it);
  RemoveRoot(object);
  return out;
}

void Scene::AddRoot(GameObject* o, int index) {
  if (std::find(roots_.begin(), roots_.end(), o) != roots_.end()) return;
  if (index < 0 || index >= static_cast<int>(roots_.size())) roots_.push_back(o);
  else roots_.insert(roots_.begin() + index, o);
}

void Scene::RemoveRoot(GameObject* o) {
  // A root is listed once; the one removed is most often the newest (an object just built and
  // then placed under its parent), so the search starts from the end.
  auto it = std::find(roots_.rbegin(), roots_.rend(), o);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

}  // namespace engine
