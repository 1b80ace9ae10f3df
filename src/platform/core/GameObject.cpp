/*
 * Creates, activates, copies and destroys the objects of a scene. The scene owns each object, and
 * an object owns its components through owned_, while components_ lists the same ones as plain
 * pointers. Whether an object is active is worked out from its ancestors; a change goes down the
 * subtree through HierarchyActiveChanged to RefreshComponents, which calls Awake on components
 * that have not had it. While loading_ is set those steps do nothing, so CopyOf can build and fill
 * a whole tree before FinishLoading lets the call-backs run. Destroy only marks and queues.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/core/HookGuard.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject::GameObject() = default;

GameObject::~GameObject() {
  // Components go first: their destructors may still look at the object.
  components_.clear();
  // components_ is already empty here, so a component's destructor that calls GetComponent finds
  // nothing instead of a sibling that may be gone.
  owned_.clear();
}

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
  Engine* e = Engine::Current();
  // The scene is the one given, else the active one, else a new empty one. Without a current
  // Engine the caller must pass a scene, since it is dereferenced below.
  if (!scene && e) scene = e->scenes().activeScene();
  if (!scene && e) scene = &e->scenes().CreateEmptyScene("Untitled");
  std::unique_ptr<GameObject> o(new GameObject());
  o->name = name;
  GameObject* raw = scene->Adopt(std::move(o));
  // A new object is in no list yet: AddRoot's search for it would make a scene of n objects
  // cost n * n to build.
  scene->roots_.push_back(raw);
  return raw;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    const GameObject* g = t->gameObject();
    // A template anywhere up the chain makes everything beneath it inactive, whatever the objects'
    // own flags say.
    if (!g->activeSelf_ || g->template_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The old state must be taken before the flag changes, because it is what the new one is
  // compared with. Under an inactive parent both are false, and no component is refreshed.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  HierarchyActiveChanged(was);
}

void GameObject::SetLayer(int layer) {
  // Clamping comes before the comparison, so asking for layer 40 on an object already at 31 sends
  // no notice.
  const int clamped = std::clamp(layer, 0, 31);
  if (clamped == layer_) return;
  layer_ = clamped;
  transform_.NotifyLayerChanged();
}

int GameObject::ReadLayer(const Json& v) {
  if (v.is_string()) {
    int l = ProjectSettings::NameToLayer(v.get<std::string>());
    if (l < 0) throw FieldError("unknown layer '" + v.get<std::string>() + "'");
    return l;
  }
  // Negative numbers and fractions are not of the unsigned kind and reach the error below.
  if (v.is_number_unsigned() && v.get<unsigned long long>() < ProjectSettings::kLayerCount)
    return static_cast<int>(v.get<unsigned long long>());
  throw FieldError("expected a layer name or a number 0..31");
}

const TypeInfo& GameObject::StaticType() {
  // Built on the first call and never freed, so the returned reference stays good for the rest of
  // the run.
  static const TypeInfo* info = [] {
    auto* t = new TypeInfo("GameObject", nullptr);
    auto self = [](void* o) { return static_cast<GameObject*>(o); };
    // Wraps a typed reader and writer in the untyped functions of a FieldInfo. The stored lambdas
    // capture by value because they outlive this initialiser; `field` itself captures by reference
    // and is used only inside it.
    auto field = [&](const char* name, FieldKind kind, auto read, auto write) {
      FieldInfo f;
      f.name = name;
      f.kind = kind;
      f.read = [self, read](void* o, const Json& v, ReadContext&) { read(self(o), v); };
      f.write = [write](const void* o, WriteContext&) { return Json(write(static_cast<const GameObject*>(o))); };
      // Copying does nothing here because CloneTree carries these five fields over itself, and
      // none of them holds a reference to remap.
      f.copy = [](void*, const void*) {};
      f.remap = [](void*, const RemapContext&) {};
      t->AddField(std::move(f));
    };
    field("name", FieldKind::String, [](GameObject* o, const Json& v) {
      if (!v.is_string()) throw FieldError("expected a string");
      o->name = v.get<std::string>();
    }, [](const GameObject* o) { return o->name; });
    field("tag", FieldKind::String, [](GameObject* o, const Json& v) {
      if (!v.is_string()) throw FieldError("expected a string");
      if (!ProjectSettings::IsTag(v.get<std::string>()))
        throw FieldError("tag '" + v.get<std::string>() + "' is not declared in project.json");
      o->tag = v.get<std::string>();
    }, [](const GameObject* o) { return o->tag; });
    // Goes through SetLayer so that the transform hears of the change. "active" uses its setter
    // for the same reason: the components must be refreshed.
    field("layer", FieldKind::Int, [](GameObject* o, const Json& v) { o->SetLayer(ReadLayer(v)); },
          [](const GameObject* o) { return o->layer(); });
    field("active", FieldKind::Bool, [](GameObject* o, const Json& v) {
      if (!v.is_boolean()) throw FieldError("expected true or false");
      o->SetActive(v.get<bool>());
    }, [](const GameObject* o) { return o->activeSelf(); });
    field("static", FieldKind::Bool, [](GameObject* o, const Json& v) {
      if (!v.is_boolean()) throw FieldError("expected true or false");
      o->SetStatic(v.get<bool>());
    }, [](const GameObject* o) { return o->IsStatic(); });
    return t;
  }();
  return *info;
}

void GameObject::HierarchyActiveChanged(bool wasActive) {
  // Nothing is lost by returning: FinishLoading refreshes the active objects once the whole tree
  // is in place.
  if (loading_) return;
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  // Walk the subtree; children hidden by their own flag were not affected.
  std::function<void(GameObject*, bool)> visit = [&](GameObject* o, bool isRoot) {
    if (!isRoot && (!o->activeSelf_ || o->template_)) return;
    o->RefreshComponents();
    // The child list is copied because a call-back may add or move children while the loop runs.
    for (Transform* c : std::vector<Transform*>(o->transform_.children())) visit(c->gameObject(), false);
  };
  visit(this, true);
}

void GameObject::RefreshComponents() {
  if (loading_) return;
  bool active = activeInHierarchy();
  Engine* e = Engine::Current();
  // Copy: a call-back may add components.
  std::vector<Component*> comps = components_;
  for (Component* c : comps) {
    // Awake may remove its own component, so this reference is tested before c is used again.
    Ref<Component> alive(c);
    if (active && !c->awoken_ && !c->destroying_) {
      // Set before the call, so that an Awake that switches its object off and on again does not
      // get a second Awake.
      c->awoken_ = true;
      HookGuard::Call(*c, "Awake", [c] { c->Awake(); });
      if (!alive) continue;
    }
    // Sequences do not wait for the object to come back: going inactive ends them for good, and a
    // later activation does not resume them here.
    if (!active && e) e->sequences().StopAllOwnedBy(c->Id());
    c->UpdateLiveState();
  }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  Component* c = type.Create();
  if (!c) {
    Log::Error("Cannot add a " + type.Name() + " to '" + name + "': the class cannot be created");
    return nullptr;
  }
  return AddComponent(std::unique_ptr<Component>(c));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner and both lists are filled in before Awake runs, so the component can already be
  // found through GetComponent.
  c->owner_ = this;
  owned_.push_back(std::move(component));
  components_.push_back(c);
  // On an inactive or loading object Awake is put off until RefreshComponents runs with the object
  // active.
  if (!loading_ && activeInHierarchy()) {
    Ref<Component> alive(c);
    c->awoken_ = true;
    HookGuard::Call(*c, "Awake", [c] { c->Awake(); });
    if (alive) c->UpdateLiveState();
  }
  return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (Component* c : components_)
    if (c->Type().IsA(type)) return c;
  return nullptr;
}

void GameObject::RemoveComponent(Component* c) {
  // The pointer leaves components_ before the erase below deletes the component, so a lookup made
  // from its destructor no longer finds it. The caller must not use c afterwards.
  std::erase(components_, c);
  auto it = std::find_if(owned_.begin(), owned_.end(), [c](auto& p) { return p.get() == c; });
  if (it != owned_.end()) owned_.erase(it);
}

std::string GameObject::Path() const {
  std::string p = name;
  // Walks upwards and puts each ancestor's name in front: "Wheel" under "Car" under "Garage" gives
  // "Garage/Car/Wheel".
  for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
  return p;
}

int GameObject::RootIndex() const {
  if (!scene_) return 0;
  auto& r = scene_->roots_;
  // An object that is not in the list, such as a child, gets the number of roots, one past the
  // last valid index.
  return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SetRootIndex(int index) {
  if (!scene_) return;
  // The object is taken out first, so `index` counts places among the other roots.
  scene_->RemoveRoot(this);
  scene_->AddRoot(this, index);
}

void GameObject::DetachFromScene() {
  if (!transform_.parent() && scene_) scene_->RemoveRoot(this);
}

void GameObject::AttachToScene(Scene* scene) {
  if (scene && scene != scene_ && scene_) {
    // Move ownership of the whole subtree.
    std::function<void(GameObject*)> move = [&](GameObject* o) {
      Scene* from = o->scene_;
      // The scene owns each object singly, not by subtree, so descendants must be handed over one
      // by one. An object that Release does not give up is left alone, but its children are still
      // visited.
      auto owned = from->Release(o);
      if (owned) scene->Adopt(std::move(owned));
      for (Transform* c : o->transform_.children()) move(c->gameObject());
    };
    move(this);
  }
  // Only objects without a parent belong in a scene's list of roots.
  if (!transform_.parent() && scene_) scene_->AddRoot(this);
}

// ------------------------------------------------------------------ destruction

void GameObject::Destroy(Object* target) {
  if (!target) return;
  Engine* e = Engine::Current();
  if (auto* o = dynamic_cast<GameObject*>(target)) {
    // A second Destroy on the same object does nothing, so its subtree is not queued again from
    // here.
    if (o->destroying_) return;
    // Each marked object is queued, not only the top one: a child taken out of the tree before
    // the end of the frame is still on its way out and must not linger half-destroyed.
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
      g->destroying_ = true;
      if (e) e->QueueDestroy(g);
      for (Component* c : g->components_)
        if (e) e->sequences().StopAllOwnedBy(c->Id());
      for (Transform* c : g->transform_.children()) mark(c->gameObject());
    };
    mark(o);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (c->destroying_) return;
    if (e) {
      e->sequences().StopAllOwnedBy(c->Id());
      e->QueueDestroy(c);
    }
  }
}

void GameObject::KeepAcrossScenes(GameObject* object) {
  if (!object) return;
  if (Engine* e = Engine::Current()) e->scenes().MakePersistent(object);
}

GameObject* GameObject::Find(const std::string& path) {
  Engine* e = Engine::Current();
  return e ? e->scenes().FindByPath(path) : nullptr;
}

// ------------------------------------------------------------------ copies

struct CopyMap : RemapContext {
  std::unordered_map<uint32_t, ObjectId> map;  // original index -> copy id (generation checked)
  std::unordered_map<uint32_t, uint32_t> gen;
  void Add(ObjectId from, ObjectId to) {
    // The slot index is the key and the generation is kept beside it, because an index alone does
    // not identify an object.
    map[from.index] = to;
    gen[from.index] = from.generation;
  }
  ObjectId Map(ObjectId original) const override {
    // If index 7 was added with generation 2, an id with index 7 and generation 1 names something
    // else and comes back unchanged. So do ids from outside the copied tree, which keep pointing
    // at the original.
    auto it = map.find(original.index);
    if (it != map.end() && gen.at(original.index) == original.generation) return it->second;
    return original;
  }
};

// Copies the object and then its children, so `created` lists parents before children, the order
// FinishLoading relies on. Component fields are not copied yet: `pairs` records which component
// goes with which, for when the map is complete.
GameObject* CloneTree(GameObject* src, Scene* scene, CopyMap& map, std::vector<GameObject*>& created,
                      std::vector<std::pair<Component*, Component*>>& pairs) {
  GameObject* copy = GameObject::CreateForLoading(src->name, scene);
  created.push_back(copy);
  map.Add(src->Id(), copy->Id());
  copy->tag = src->tag;
  copy->SetStatic(src->IsStatic());
  copy->SetLayer(src->layer());
  // The flag is set directly, and FinishLoading acts on it later. The template_ mark is not
  // carried over from the source.
  copy->activeSelf_ = src->activeSelf();
  copy->transform().SetLocalPosition(src->transform().localPosition());
  copy->transform().SetLocalRotation(src->transform().localRotation());
  copy->transform().SetLocalScale(src->transform().localScale());
  for (Component* c : src->Components()) {
    Component* nc = c->Type().Create();
    if (!nc) {
      Log::Error("Cannot copy a " + c->Type().Name() + " of '" + src->name + "': the class cannot be created");
      // The copy goes on without this component. It gets no entry in the map, so references to it
      // still name the original.
      continue;
    }
    // The copy is still loading, so this adds the component without calling Awake.
    copy->AddComponent(std::unique_ptr<Component>(nc));
    nc->SetEnabled(c->enabled());
    map.Add(c->Id(), nc->Id());
    pairs.emplace_back(c, nc);
  }
  for (Transform* child : src->transform().children()) {
    GameObject* cc = CloneTree(child->gameObject(), scene, map, created, pairs);
    cc->transform().SetParent(&copy->transform(), false);
  }
  return copy;
}

// Needs a scene, and whoever calls it must pass the object to FinishLoading afterwards: until then
// loading_ holds back Awake and the refreshing of components.
GameObject* GameObject::CreateForLoading(const std::string& name, Scene* scene) {
  std::unique_ptr<GameObject> o(new GameObject());
  o->name = name;
  o->loading_ = true;
  GameObject* raw = scene->Adopt(std::move(o));
  // A new object is in no list yet: AddRoot's search for it would make a scene of n objects
  // cost n * n to build.
  scene->roots_.push_back(raw);
  return raw;
}

void GameObject::FinishLoading(const std::vector<GameObject*>& objects) {
  // All flags are cleared before the first refresh. Otherwise an Awake that activates a later
  // object of the list would find it still loading, and the change would be passed over.
  for (GameObject* o : objects) o->loading_ = false;
  // Parents before children: the list is in creation (pre-)order.
  for (GameObject* o : objects)
    if (o->activeInHierarchy() && !o->destroying_) o->RefreshComponents();
}

void CopyFields(Component& dst, const Component& src) {
  // The copy functions take untyped pointers, so dst must be of the same type as src. CloneTree
  // sees to that by creating each copy from its source's Type().
  for (const FieldInfo* f : src.Type().AllFields()) f->copy(&dst, &src);
}

GameObject* GameObject::CopyOf(GameObject* original, Transform* parent, const std::function<void(GameObject*)>& place) {
  if (!original) return nullptr;
  Engine* e = Engine::Current();
  // The copy goes to the parent's scene, else to the active one, else to the scene of the
  // original.
  Scene* scene = parent ? parent->gameObject()->scene() : (e ? e->scenes().activeScene() : nullptr);
  if (!scene) scene = original->scene();
  CopyMap map;
  std::vector<GameObject*> created;
  std::vector<std::pair<Component*, Component*>> pairs;
  // Everything is copied before any call-back runs, so Awake sees every field in place.
  GameObject* root = CloneTree(original, scene, map, created, pairs);
  // This must wait until CloneTree has finished, since a field may refer to an object copied later
  // than its own. Copying comes first and brings the original's ids with it; remapping then turns
  // those inside the tree into ids of the copies.
  for (auto& [from, to] : pairs) {
    CopyFields(*to, *from);
    for (const FieldInfo* f : to->Type().AllFields()) f->remap(to, map);
  }
  if (parent) root->transform().SetParent(parent, false);
  // Placing comes after the parent is set, so that the position is worked out under the final
  // parent, and before FinishLoading, so that Awake sees the object where it will stand.
  if (place) place(root);
  FinishLoading(created);
  return root;
}

// The empty function skips placing, so the copy keeps the original's local position, rotation and
// scale under the new parent.
GameObject* GameObject::Instantiate(GameObject* original, Transform* parent) { return CopyOf(original, parent, {}); }

GameObject* GameObject::Instantiate(GameObject* original, const Vec3& position, const Quat& rotation,
                                    Transform* parent) {
  // Capturing by reference holds because CopyOf calls the function before it returns and does not
  // keep it.
  return CopyOf(original, parent, [&](GameObject* root) { root->transform().SetPositionAndRotation(position, rotation); });
}

}  // namespace engine
