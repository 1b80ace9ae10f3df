// Builds and registers a class's table: VG_REGISTER_COMPONENT and VG_REGISTER_RECORD, used in
// the class's .cpp file beside its Reflect.
#pragma once

#include <type_traits>

#include "platform/core/TypeBuilder.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

namespace detail {
template <class C>
const TypeInfo* BaseTypeOf() {
  if constexpr (requires { C::Super::StaticType(); }) return &C::Super::StaticType();
  else return nullptr;
}
/// The factory of a component class, or null for a class that cannot be made (abstract ones):
/// a template, so the `new` of an abstract class is never compiled.
template <class C>
Component* (*FactoryFor())() {
  if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
    return []() -> Component* { return new C(); };
  else
    return nullptr;
}
struct AutoRegister {
  explicit AutoRegister(const TypeInfo& t) { TypeRegistry::Register(t); }
};
}  // namespace detail

}  // namespace engine

/// In the component's .cpp file: builds the table and registers the class by name.
#define VG_REGISTER_COMPONENT(Class)                                                  \
  const ::engine::TypeInfo& Class::StaticType() {                                     \
    static const ::engine::TypeInfo* info = [] {                                      \
      auto* t = new ::engine::TypeInfo(#Class, ::engine::detail::BaseTypeOf<Class>()); \
      t->MakeComponent(::engine::detail::FactoryFor<Class>());                        \
      ::engine::TypeBuilder<Class> b(*t);                                             \
      Class::Reflect(b);                                                              \
      return t;                                                                       \
    }();                                                                              \
    return *info;                                                                     \
  }                                                                                   \
  static ::engine::detail::AutoRegister vg_register_##Class(Class::StaticType())

/// In the record's .cpp file (or a header, inline): builds the record's table.
#define VG_REGISTER_RECORD(Class)                                               \
  const ::engine::TypeInfo& Class::StaticType() {                               \
    static const ::engine::TypeInfo* info = [] {                                \
      auto* t = new ::engine::TypeInfo(#Class, nullptr);                        \
      ::engine::TypeBuilder<Class> b(*t);                                       \
      Class::Reflect(b);                                                        \
      return t;                                                                 \
    }();                                                                        \
    return *info;                                                               \
  }
