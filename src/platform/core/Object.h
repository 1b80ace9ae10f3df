// The base of everything a handle can refer to: game objects and components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Slot index plus generation. Index 0 is "no object". A slot reused by a new object gets a new
/// generation, so an id kept from a destroyed object never reaches the new one.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

/// Anything addressable by an ObjectId. Registers itself on construction, unregisters on
/// destruction.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  /// The live object with this id, or null when it has been destroyed.
  static Object* Resolve(ObjectId id);
  /// Number of live objects (diagnostics and tests).
  static size_t LiveCount();

 private:
  ObjectId id_;
};

/// A reference to an object or component that reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
  static Ref FromId(ObjectId id) {
    Ref r;
    r.id_ = id;
    return r;
  }

  T* Get() const {
    if (!id_) return nullptr;
    return static_cast<T*>(Object::Resolve(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  ObjectId id_;
};

}  // namespace engine
