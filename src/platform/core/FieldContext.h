// What reading and writing field values needs from outside: resolving references, naming
// objects, mapping template ids to copies; and the error a value that does not fit raises.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/JsonFwd.h"
#include "platform/core/Object.h"

namespace engine {

class GameObject;

/// A field value that does not fit its field; the loader adds the file, object and field names.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Resolves references while reading values (scene ids in files, object paths in scripts).
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  /// The object named by `key`, or null when there is none.
  virtual GameObject* ResolveObject(const std::string& key) = 0;
};

/// Names referenced objects while writing values.
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  virtual Json NameOf(GameObject* object) = 0;
};

/// Maps ids of originals to ids of their copies while copying a template.
class RemapContext {
 public:
  virtual ~RemapContext() = default;
  virtual ObjectId Map(ObjectId original) const = 0;
};

/// For values with no objects around them (operation arguments, assets, animation values):
/// every reference reads as missing and every object is written as null.
class NullContext final : public ReadContext, public WriteContext {
 public:
  GameObject* ResolveObject(const std::string&) override { return nullptr; }
  Json NameOf(GameObject*) override;
  /// One shared instance: it holds nothing.
  static NullContext& Instance();
};

}  // namespace engine
