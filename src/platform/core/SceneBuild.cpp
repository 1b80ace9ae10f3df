/*
 * Turns a parsed scene document into a staged Scene in two passes. The first creates objects,
 * nests children, records ids and attaches components whose fields are still unread. The second,
 * run once all objects exist, reads those fields, so a reference may name an object that comes
 * later in the document. SceneBuild drives SceneBuilder through this in budgeted steps, and
 * Guarded turns the first fault into a stored message that ends the build. Callers repeat Step
 * until it returns true, then call Take.
 */
#include "platform/core/SceneBuild.h"

#include <cassert>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

/// A fault in the file, already worded with its place.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Positions and scales past this many metres are a slip of the pen; physics and the
/// navigation bake would lose all precision on them long before.
constexpr float kMaxPlacement = 1.0e6f;

// The limit applies to each axis and either sign: 1e6 itself passes, 1000001 does not. The
// FieldError carries no place; BuildObject's catch adds the object and field.
Vec3 ReadPlacement(const Json& v, ReadContext& ctx) {
  Vec3 p;
  FieldCodec<Vec3>::Read(p, v, ctx);
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i]) > kMaxPlacement)
      throw FieldError("expected numbers from -1e6 to 1e6, found " + v.dump());
  return p;
}

// A component attached but not yet filled in. json points into the caller's document, which is why
// that document must stay alive and unchanged until ReadFields has run. objectId is kept only for
// error messages.
struct PendingComponent {
  Component* component;
  const Json* json;
  GameObject* object;
  std::string objectId;
};

}  // namespace

class SceneBuilder : public ReadContext {
 public:
  SceneBuilder(Scene& scene, std::string file) : scene_(scene), file_(std::move(file)) {}

  // Called back by field readers that were given the builder as their context. It answers fully
  // only in the second pass, when the id table is complete.
  GameObject* ResolveObject(const std::string& key) override {
    auto it = ids_.find(key);
    return it == ids_.end() ? nullptr : it->second;
  }

  std::string Where(GameObject* o, const std::string& id) const {
    std::string w = "Scene file '" + file_ + "': object '" + (o ? o->Path() : std::string("?")) + "'";
    if (!id.empty()) w += " (id '" + id + "')";
    return w;
  }

  // Builds one object and, by recursion, its children, parents before children. The where text
  // locates the object in the document for faults found before it exists; after that, messages use
  // its path in the scene.
  void BuildObject(const Json& j, GameObject* parent, bool asTemplate, const std::string& where) {
    if (!j.is_object()) throw LoadError("Scene file '" + file_ + "': " + where + " is not an object");
    std::string name = "GameObject";
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) throw LoadError("Scene file '" + file_ + "': " + where + ", field 'name': expected a string");
      name = it->get<std::string>();
    }
    GameObject* o = GameObject::CreateForLoading(name, &scene_);
    created_.push_back(o);
    // Parented before its position, rotation and scale are read, since those are local values
    // relative to the parent.
    if (parent) o->transform().SetParent(&parent->transform(), false);
    // Children are passed the same asTemplate but have a parent, so only the top object of a
    // template is marked.
    o->template_ = asTemplate && !parent;
    std::string id;
    if (j.contains("id")) {
      if (!j["id"].is_string()) throw LoadError(Where(o, "") + ": field 'id': expected a string");
      id = j["id"].get<std::string>();
      // Ids share one table across objects, templates and their children, so a repeat anywhere in
      // the document is a fault.
      if (ids_.contains(id)) throw LoadError(Where(o, id) + ": field 'id': the id is used twice");
      ids_[id] = o;
    }
    auto fieldError = [&](const std::string& field, const std::string& msg) {
      return LoadError(Where(o, id) + ", field '" + field + "': " + msg);
    };
    // Fields of the object itself are read without the builder as context, because the id table is
    // still incomplete at this point.
    NullContext& noRefs = NullContext::Instance();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      const Json& v = it.value();
      try {
        // These are handled before or after the loop, or are plain notes; passing over them here
        // keeps them from being refused as unknown.
        if (key == "name" || key == "id" || key == "components" || key == "children" || key == "comment") continue;
        if (key == "tag" || key == "layer" || key == "static") {
          // Checked as a script's write is: an undeclared tag, a layer number that is not one, a
          // static flag that is not true or false.
          GameObject::StaticType().FindField(key)->read(o, v, noRefs);
        } else if (key == "active") {
          if (!v.is_boolean()) throw FieldError("expected true or false, found " + detail::DescribeKind(v).get<std::string>());
          o->activeSelf_ = v.get<bool>();
        } else if (key == "position") {
          o->transform().SetLocalPosition(ReadPlacement(v, noRefs));
        } else if (key == "rotation") {
          Quat q;
          FieldCodec<Quat>::Read(q, v, noRefs);
          o->transform().SetLocalRotation(q);
        } else if (key == "scale") {
          o->transform().SetLocalScale(ReadPlacement(v, noRefs));
        } else {
          throw FieldError("unknown field");
        }
      } catch (const FieldError& e) {
        throw fieldError(key, e.what());
      }
    }
    if (j.contains("components")) {
      const Json& comps = j["components"];
      if (!comps.is_array()) throw fieldError("components", "expected an array");
      for (size_t i = 0; i < comps.size(); ++i) {
        const Json& c = comps[i];
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          throw fieldError("components[" + std::to_string(i) + "]", "expected an object with a \"type\"");
        std::string type = c["type"].get<std::string>();
        const TypeInfo* t = TypeRegistry::Find(type);
        if (!t || !t->IsComponent()) throw fieldError("components[" + std::to_string(i) + "]", "unknown component '" + type + "'");
        Component* comp = t->Create();
        if (!comp) throw fieldError("components[" + std::to_string(i) + "]", "component '" + type + "' cannot be created");
        o->AddComponent(std::unique_ptr<Component>(comp));
        // The object now owns the component; the plain pointer is kept so the second pass can fill
        // it in.
        pending_.push_back({comp, &c, o, id});
      }
    }
    if (j.contains("children")) {
      const Json& kids = j["children"];
      if (!kids.is_array()) throw fieldError("children", "expected an array");
      for (size_t i = 0; i < kids.size(); ++i) BuildObject(kids[i], o, asTemplate, where + ".children[" + std::to_string(i) + "]");
    }
  }

  // Runs after both lists are built. Components are filled in the order they were attached, and
  // the first bad field ends the pass.
  void ReadFields() {
    for (PendingComponent& p : pending_) {
      const TypeInfo& t = p.component->Type();
      for (auto it = p.json->begin(); it != p.json->end(); ++it) {
        const std::string& key = it.key();
        if (key == "type" || key == "comment") continue;
        try {
          // Goes through SetEnabled instead of the type's field table, so it works the same for
          // each component type.
          if (key == "enabled") {
            bool b = true;
            FieldCodec<bool>::Read(b, it.value(), *this);
            p.component->SetEnabled(b);
            continue;
          }
          const FieldInfo* f = t.FindField(key);
          if (!f) throw FieldError("unknown field");
          f->read(p.component, it.value(), *this);
        } catch (const FieldError& e) {
          throw LoadError(Where(p.object, p.objectId) + ", field '" + t.Name() + "." + key + "': " + e.what());
        }
      }
    }
  }

  std::vector<GameObject*>& created() { return created_; }
  void SetSettings(const Json& settings) { scene_.settings_ = settings; }

 private:
  Scene& scene_;
  std::string file_;
  std::unordered_map<std::string, GameObject*> ids_;
  std::vector<PendingComponent> pending_;
  std::vector<GameObject*> created_;
};

// Members are initialised in the order the header declares them, and the builder needs scene_ and
// file_ ready. The label has been moved from by then, so the body uses file_.
SceneBuild::SceneBuild(const std::string& sceneName, const Json& doc, std::string fileLabel)
    : doc_(doc), file_(std::move(fileLabel)), scene_(std::make_unique<Scene>(sceneName)),
      builder_(std::make_unique<SceneBuilder>(*scene_, file_)) {
  Guarded([&] {
    if (!doc.is_object()) throw LoadError("Scene file '" + file_ + "': expected an object at the top");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      const std::string& k = it.key();
      if (k != "name" && k != "objects" && k != "templates" && k != "settings" && k != "comment")
        throw LoadError("Scene file '" + file_ + "': unknown top-level field '" + k + "'");
    }
    if (doc.contains("settings")) {
      if (!doc["settings"].is_object()) throw LoadError("Scene file '" + file_ + "': field 'settings': expected an object");
      builder_->SetSettings(doc["settings"]);
    }
    for (const char* list : {"objects", "templates"}) {
      if (!doc.contains(list)) continue;
      if (!doc[list].is_array()) throw LoadError("Scene file '" + file_ + "': field '" + list + "': expected an array");
      // Counts top-level entries only; an object with fifty children is still one unit of progress
      // and of budget.
      total_ += doc[list].size();
    }
  });
}

// Defined here because destroying the unique_ptr members needs the full types of Scene and
// SceneBuilder, which the header only declares.
SceneBuild::~SceneBuild() = default;

template <class F>
void SceneBuild::Guarded(F&& step) {
  // After a fault later steps do nothing, so the first message is the one kept.
  if (!error_.empty()) return;
  try {
    step();
  } catch (const LoadError& e) {
    error_ = e.what();
  } catch (const Json::exception& e) {
    // A reader above that missed a kind check; the file is still refused with its name.
    error_ = "Scene file '" + file_ + "': " + e.what();
  }
  // A failed build counts as over, which lets a caller looping on Step come to an end.
  if (!error_.empty()) done_ = true;
}

// list_ and index_ remember the place between calls. With 3 objects, 1 template and a budget of 2,
// the first call builds two objects, the second builds the third object and the template, and the
// third call finds nothing left and reads the fields.
bool SceneBuild::Step(size_t budget) {
  Guarded([&] {
    for (; budget > 0 && list_ < 2; --budget) {
      const char* list = list_ == 0 ? "objects" : "templates";
      if (!doc_.contains(list) || index_ >= doc_[list].size()) {
        ++list_;
        index_ = 0;
        // Cancels the loop's own --budget. With SIZE_MAX it wraps to 0 and the decrement brings it
        // back, which is well defined for unsigned numbers.
        ++budget;  // moving to the next list builds nothing
        continue;
      }
      builder_->BuildObject(doc_[list][index_], nullptr, list_ == 1, std::string(list) + "[" + std::to_string(index_) + "]");
      ++index_;
      ++built_;
    }
    if (list_ < 2) return;
    builder_->ReadFields();
    done_ = true;
  });
  return done_;
}

float SceneBuild::fraction() const {
  if (done_) return 1.0f;
  // The extra 1 stands for the pass that reads the fields: with 4 entries all built but fields
  // unread this gives 4 / 5 = 0.8, so 1 is left for a finished build.
  return total_ == 0 ? 0.0f : static_cast<float>(built_) / static_cast<float>(total_ + 1);
}

std::unique_ptr<Scene> SceneBuild::Take(std::string* error) {
  assert(done_ && "a build is taken once it is done");
  // The builder holds a reference to the scene and pointers to its objects, so it goes before the
  // scene is handed over or destroyed.
  builder_.reset();
  if (!error_.empty()) {
    if (error) *error = error_;
    return nullptr;  // the staging scene and its objects go with it; no call-back has run
  }
  return std::move(scene_);
}

}  // namespace engine
