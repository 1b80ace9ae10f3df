// Reflection: one table per component or record class listing the fields a scene may set and
// the operations scripts and animation events may call. The scene loader, template copies,
// field-by-field copies, the script runner and the dump all work from these tables.
// This header declares the tables only; TypeBuilder.h fills them and TypeRegistration.h
// registers a class, so a component's header needs neither the JSON library nor the codecs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/FieldContext.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

class Component;
template <class C>
class TypeBuilder;

enum class FieldKind {
  Bool, Int, Float, String, Vector, Rotation, Color, Enum, ObjectRef, ComponentRef, Array, Record
};

/// Member of a class table.
struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  std::function<void(void* object, const Json& value, ReadContext& ctx)> read;
  std::function<Json(const void* object, WriteContext& ctx)> write;
  std::function<void(void* dst, const void* src)> copy;
  std::function<void(void* object, const RemapContext& ctx)> remap;
};

/// An operation exposed to scripts, delayed calls and animation events.
struct OperationInfo {
  std::string name;
  size_t arity = 0;
  std::function<Json(void* object, const std::vector<Json>& args)> call;
};

/// The table of one class.
class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  bool IsA(const TypeInfo& other) const;

  /// Fields of this class and its bases, bases first.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(const std::string& name) const;
  const OperationInfo* FindOperation(const std::string& name) const;

  /// Creates a component of this class (null for abstract classes and records).
  Component* Create() const { return factory_ ? factory_() : nullptr; }
  bool IsComponent() const { return isComponent_; }
  /// Whether this class or one of its bases was marked with `trait` (TypeBuilder::Trait).
  bool HasTrait(const std::string& trait) const {
    for (const TypeInfo* t = this; t; t = t->base_)
      for (const std::string& s : t->traits_)
        if (s == trait) return true;
    return false;
  }

  /// Written while the table is built, before anyone reads it.
  void AddField(FieldInfo field) { fields_.push_back(std::move(field)); }
  void AddOperation(OperationInfo operation) { operations_.push_back(std::move(operation)); }
  void AddTrait(std::string trait) { traits_.push_back(std::move(trait)); }
  /// Marks the table as a component class's, made by `factory` (null for an abstract class).
  void MakeComponent(Component* (*factory)()) {
    isComponent_ = true;
    if (factory) factory_ = factory;
  }

 private:
  std::string name_;
  const TypeInfo* base_;
  std::vector<FieldInfo> fields_;
  std::vector<std::string> traits_;
  std::vector<OperationInfo> operations_;
  std::function<Component*()> factory_;
  bool isComponent_ = false;
  /// Keeps AllFields() cheap: filled on first use.
  mutable std::vector<const FieldInfo*> allFieldsCache_;
};

}  // namespace engine

/// In a component class body: declares its table. `Base` is the class it derives from.
/// The class also declares `static void Reflect(engine::TypeBuilder<Class>& t);`, defined in
/// its .cpp file beside VG_REGISTER_COMPONENT (TypeRegistration.h).
#define VG_COMPONENT(Class, Base)                                            \
 public:                                                                     \
  using Super = Base;                                                        \
  static const ::engine::TypeInfo& StaticType();                             \
  const ::engine::TypeInfo& Type() const override { return StaticType(); }  \
                                                                             \
 private:

/// In a record struct body: declares its table (the struct also declares Reflect).
#define VG_RECORD(Class)                         \
  static const ::engine::TypeInfo& StaticType();
