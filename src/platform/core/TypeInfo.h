// Reflection: one table per component or record class listing the fields a scene may set and
// the operations scripts and animation events may call. The scene loader, template copies,
// field-by-field copies, the script runner and the dump all work from these tables.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

/// Declared at global scope so that lookups of VgEnumValues also search the global namespace.
struct VgEnumTag {};

namespace engine {

class Component;
class GameObject;
class TypeInfo;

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

enum class FieldKind {
  Bool, Int, Float, String, Vector, Rotation, Color, Enum, ObjectRef, ComponentRef, Array, Record
};

/// Names of an enumeration's values, for files and scripts. Declare them with VG_ENUM at global
/// scope or in the namespace of the enumeration.
template <class E>
struct EnumNames {
  static constexpr bool defined = requires { VgEnumValues(static_cast<E*>(nullptr), VgEnumTag{}); };
  static const std::vector<std::pair<int, const char*>>& Values() {
    return VgEnumValues(static_cast<E*>(nullptr), VgEnumTag{});
  }
};

/// VG_ENUM(Door::State, {{0, "Closed"}, {1, "Open"}}); found by argument-dependent lookup, in
/// the enumeration's namespace or the global one (the tag argument brings the global one in).
#define VG_ENUM(EnumType, ...)                                                          \
  [[maybe_unused]] inline const std::vector<std::pair<int, const char*>>& VgEnumValues(EnumType*, VgEnumTag) { \
    static const std::vector<std::pair<int, const char*>> values = __VA_ARGS__;         \
    return values;                                                                      \
  }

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

  // Written by TypeBuilder and the registration macros.
  std::vector<FieldInfo> fields_;
  std::vector<std::string> traits_;
  std::vector<OperationInfo> operations_;
  std::function<Component*()> factory_;
  bool isComponent_ = false;
  /// Keeps AllFields() cheap: filled on first use.
  mutable std::vector<const FieldInfo*> allFieldsCache_;

 private:
  std::string name_;
  const TypeInfo* base_;
};

/// Every registered component class by name.
class TypeRegistry {
 public:
  static void Register(const TypeInfo& type);
  static const TypeInfo* Find(const std::string& name);
  static std::vector<const TypeInfo*> All();
};

// ---------------------------------------------------------------------------- value codecs

template <class T, class = void>
struct FieldCodec;

template <class T>
concept Reflected = requires { { T::StaticType() } -> std::same_as<const TypeInfo&>; };

namespace detail {
Json ReadJsonNumber(const Json& v, const char* what);
float ReadFloat(const Json& v);
long long ReadInteger(const Json& v);
Component* FindComponentOfType(GameObject* object, const TypeInfo& type);
GameObject* OwnerOf(Component* component);
Json DescribeKind(const Json& v);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static void Read(bool& out, const Json& v, ReadContext&) {
    if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number_integer()) out = v.get<long long>() != 0;
    else throw FieldError("expected a boolean, found " + detail::DescribeKind(v).get<std::string>());
  }
  static Json Write(const bool& v, WriteContext&) { return v; }
  static void Remap(bool&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr FieldKind kind = FieldKind::Int;
  static void Read(T& out, const Json& v, ReadContext&) {
    long long n = detail::ReadInteger(v);
    // A number that does not fit would wrap round to some other value without a word.
    if (!std::in_range<T>(n))
      throw FieldError("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                       std::to_string(std::numeric_limits<T>::max()) + ", found " + std::to_string(n));
    out = static_cast<T>(n);
  }
  static Json Write(const T& v, WriteContext&) { return v; }
  static void Remap(T&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr FieldKind kind = FieldKind::Float;
  static void Read(T& out, const Json& v, ReadContext&) { out = static_cast<T>(detail::ReadFloat(v)); }
  static Json Write(const T& v, WriteContext&) { return v; }
  static void Remap(T&, const RemapContext&) {}
};

template <>
struct FieldCodec<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static void Read(std::string& out, const Json& v, ReadContext&) {
    if (!v.is_string()) throw FieldError("expected a string, found " + detail::DescribeKind(v).get<std::string>());
    out = v.get<std::string>();
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
  static void Remap(std::string&, const RemapContext&) {}
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static constexpr FieldKind kind = FieldKind::Vector;
  static void Read(V& out, const Json& v, ReadContext&) {
    if (!v.is_array() || v.size() != N)
      throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    V read;
    for (glm::length_t i = 0; i < N; ++i) read[i] = detail::ReadFloat(v[i]);
    out = read;
  }
  static Json Write(const V& v, WriteContext&) {
    Json a = Json::array();
    for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
  static void Remap(V&, const RemapContext&) {}
};

/// Rotations are Euler angles in degrees in files.
template <>
struct FieldCodec<Quat> {
  static constexpr FieldKind kind = FieldKind::Rotation;
  static void Read(Quat& out, const Json& v, ReadContext& ctx) {
    Vec3 e;
    FieldCodec<Vec3>::Read(e, v, ctx);
    out = math::FromEulerDegrees(e);
  }
  static Json Write(const Quat& q, WriteContext& ctx) { return FieldCodec<Vec3>::Write(math::ToEulerDegrees(q), ctx); }
  static void Remap(Quat&, const RemapContext&) {}
};

/// Colours are [r, g, b] or [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static void Read(Color& out, const Json& v, ReadContext&);
  static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void Remap(Color&, const RemapContext&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static void Read(E& out, const Json& v, ReadContext&) {
    if (v.is_number_integer()) {
      long long n = v.get<long long>();
      if constexpr (EnumNames<E>::defined) {
        bool known = false;
        for (auto& entry : EnumNames<E>::Values()) known = known || entry.first == n;
        if (!known) throw FieldError("unknown value " + std::to_string(n));
      }
      out = static_cast<E>(n);
      return;
    }
    if constexpr (EnumNames<E>::defined) {
      if (v.is_string()) {
        for (auto& [value, name] : EnumNames<E>::Values())
          if (v.get<std::string>() == name) {
            out = static_cast<E>(value);
            return;
          }
        throw FieldError("unknown value '" + v.get<std::string>() + "'");
      }
    }
    throw FieldError("expected an enumeration name or number");
  }
  static Json Write(const E& e, WriteContext&) {
    if constexpr (EnumNames<E>::defined) {
      for (auto& [value, name] : EnumNames<E>::Values())
        if (value == static_cast<int>(e)) return name;
    }
    return static_cast<long long>(e);
  }
  static void Remap(E&, const RemapContext&) {}
};

/// A reference to an object: the object's id in a scene file, its path in a script, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
  static constexpr FieldKind kind = FieldKind::ObjectRef;
  static void Read(Ref<GameObject>& out, const Json& v, ReadContext& ctx);
  static Json Write(const Ref<GameObject>& r, WriteContext& ctx);
  static void Remap(Ref<GameObject>& r, const RemapContext& ctx) { r = Ref<GameObject>::FromId(ctx.Map(r.Id())); }
};

/// A reference to a component: names its object; the object's first component of the kind is
/// taken. {"object": id, "index": n} picks the n-th component of that kind.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr FieldKind kind = FieldKind::ComponentRef;
  static void Read(Ref<C>& out, const Json& v, ReadContext& ctx) {
    if (v.is_null()) {
      out = nullptr;
      return;
    }
    if (!v.is_string()) throw FieldError("expected the id of an object holding a " + C::StaticType().Name());
    GameObject* o = ctx.ResolveObject(v.get<std::string>());
    if (!o) throw FieldError("reference to a missing object '" + v.get<std::string>() + "'");
    Component* c = detail::FindComponentOfType(o, C::StaticType());
    if (!c) throw FieldError("object '" + v.get<std::string>() + "' has no " + C::StaticType().Name());
    out = Ref<C>(static_cast<C*>(c));
  }
  static Json Write(const Ref<C>& r, WriteContext& ctx) {
    C* c = r.Get();
    if (!c) return nullptr;
    return ctx.NameOf(detail::OwnerOf(c));
  }
  static void Remap(Ref<C>& r, const RemapContext& ctx) { r = Ref<C>::FromId(ctx.Map(r.Id())); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr FieldKind kind = FieldKind::Array;
  static void Read(std::vector<T>& out, const Json& v, ReadContext& ctx) {
    if (!v.is_array()) throw FieldError("expected an array");
    std::vector<T> result(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      try {
        FieldCodec<T>::Read(result[i], v[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("element " + std::to_string(i) + ": " + e.what());
      }
    }
    out = std::move(result);
  }
  static Json Write(const std::vector<T>& v, WriteContext& ctx) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(FieldCodec<T>::Write(e, ctx));
    return a;
  }
  static void Remap(std::vector<T>& v, const RemapContext& ctx) {
    for (T& e : v) FieldCodec<T>::Remap(e, ctx);
  }
};

/// Any JSON value, kept as written (arguments of authored calls).
template <>
struct FieldCodec<Json> {
  static constexpr FieldKind kind = FieldKind::String;
  static void Read(Json& out, const Json& v, ReadContext&) { out = v; }
  static Json Write(const Json& v, WriteContext&) { return v; }
  static void Remap(Json&, const RemapContext&) {}
};

/// An optional value: null when unset.
template <class T>
struct FieldCodec<std::optional<T>> {
  static constexpr FieldKind kind = FieldCodec<T>::kind;
  static void Read(std::optional<T>& out, const Json& v, ReadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    T value{};
    FieldCodec<T>::Read(value, v, ctx);
    out = std::move(value);
  }
  static Json Write(const std::optional<T>& v, WriteContext& ctx) { return v ? FieldCodec<T>::Write(*v, ctx) : Json(nullptr); }
  static void Remap(std::optional<T>& v, const RemapContext& ctx) {
    if (v) FieldCodec<T>::Remap(*v, ctx);
  }
};

/// std::vector<bool> needs its own codec: its elements are proxies.
template <>
struct FieldCodec<std::vector<bool>> {
  static constexpr FieldKind kind = FieldKind::Array;
  static void Read(std::vector<bool>& out, const Json& v, ReadContext& ctx);
  static Json Write(const std::vector<bool>& v, WriteContext&) {
    Json a = Json::array();
    for (bool b : v) a.push_back(b);
    return a;
  }
  static void Remap(std::vector<bool>&, const RemapContext&) {}
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static constexpr FieldKind kind = FieldKind::Array;
  static void Read(std::array<T, N>& out, const Json& v, ReadContext& ctx) {
    if (!v.is_array() || v.size() != N) throw FieldError("expected an array of " + std::to_string(N) + " elements");
    for (size_t i = 0; i < N; ++i) FieldCodec<T>::Read(out[i], v[i], ctx);
  }
  static Json Write(const std::array<T, N>& v, WriteContext& ctx) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(FieldCodec<T>::Write(e, ctx));
    return a;
  }
  static void Remap(std::array<T, N>& v, const RemapContext& ctx) {
    for (T& e : v) FieldCodec<T>::Remap(e, ctx);
  }
};

/// Plain records nested in a component, with a table of their own (VG_RECORD).
template <class R>
struct FieldCodec<R, std::enable_if_t<Reflected<R> && !std::is_base_of_v<Component, R>>> {
  static constexpr FieldKind kind = FieldKind::Record;
  static void Read(R& out, const Json& v, ReadContext& ctx) {
    if (!v.is_object()) throw FieldError("expected an object for a " + R::StaticType().Name());
    const TypeInfo& t = R::StaticType();
    for (auto it = v.begin(); it != v.end(); ++it) {
      const FieldInfo* f = t.FindField(it.key());
      if (!f) throw FieldError("unknown field '" + it.key() + "' of " + t.Name());
      try {
        f->read(&out, it.value(), ctx);
      } catch (const FieldError& e) {
        throw FieldError(it.key() + ": " + e.what());
      }
    }
    // A record whose fields only make sense together says so once they are all read.
    if constexpr (requires(const R& r) { { r.Validate() } -> std::convertible_to<std::string>; }) {
      std::string fault = out.Validate();
      if (!fault.empty()) throw FieldError(fault);
    }
  }
  static Json Write(const R& r, WriteContext& ctx) {
    Json o = Json::object();
    for (const FieldInfo* f : R::StaticType().AllFields()) o[f->name] = f->write(&r, ctx);
    return o;
  }
  static void Remap(R& r, const RemapContext& ctx) {
    for (const FieldInfo* f : R::StaticType().AllFields()) f->remap(&r, ctx);
  }
};

// ---------------------------------------------------------------------------- builder

namespace detail {
template <class A>
std::decay_t<A> ArgFromJson(const Json& j) {
  struct NoRefs : ReadContext {
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
  } ctx;
  std::decay_t<A> value{};
  FieldCodec<std::decay_t<A>>::Read(value, j, ctx);
  return value;
}
template <class R>
Json ResultToJson(const R& r) {
  struct Names : WriteContext {
    Json NameOf(GameObject*) override { return "<object>"; }
  } ctx;
  return FieldCodec<R>::Write(r, ctx);
}
}  // namespace detail

/// Fills a TypeInfo from a class's static Reflect(TypeBuilder<Class>&).
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class T>
  TypeBuilder& Field(const char* name, T C::*member) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldCodec<T>::kind;
    f.read = [member](void* o, const Json& v, ReadContext& ctx) { FieldCodec<T>::Read(static_cast<C*>(o)->*member, v, ctx); };
    f.write = [member](const void* o, WriteContext& ctx) { return FieldCodec<T>::Write(static_cast<const C*>(o)->*member, ctx); };
    f.copy = [member](void* d, const void* s) { static_cast<C*>(d)->*member = static_cast<const C*>(s)->*member; };
    f.remap = [member](void* o, const RemapContext& ctx) { FieldCodec<T>::Remap(static_cast<C*>(o)->*member, ctx); };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  /// Marks the class for an engine service that treats a kind of component alike (the
  /// interface's "widget" parts); subclasses inherit the mark.
  TypeBuilder& Trait(const char* name) {
    info_.traits_.emplace_back(name);
    return *this;
  }

  /// A member function callable by name; arguments arrive as JSON values (numbers, strings...).
  template <class R, class... A>
  TypeBuilder& Operation(const char* name, R (C::*fn)(A...)) {
    OperationInfo op;
    op.name = name;
    op.arity = sizeof...(A);
    op.call = [fn](void* o, const std::vector<Json>& args) -> Json {
      if (args.size() != sizeof...(A))
        throw FieldError("expected " + std::to_string(sizeof...(A)) + " arguments, given " + std::to_string(args.size()));
      return Invoke(static_cast<C*>(o), fn, args, std::index_sequence_for<A...>{});
    };
    info_.operations_.push_back(std::move(op));
    return *this;
  }

  template <class R, class... A>
  TypeBuilder& Operation(const char* name, R (C::*fn)(A...) const) {
    OperationInfo op;
    op.name = name;
    op.arity = sizeof...(A);
    op.call = [fn](void* o, const std::vector<Json>& args) -> Json {
      if (args.size() != sizeof...(A))
        throw FieldError("expected " + std::to_string(sizeof...(A)) + " arguments, given " + std::to_string(args.size()));
      return InvokeConst(static_cast<const C*>(o), fn, args, std::index_sequence_for<A...>{});
    };
    info_.operations_.push_back(std::move(op));
    return *this;
  }

 private:
  template <class R, class... A, size_t... I>
  static Json InvokeConst(const C* o, R (C::*fn)(A...) const, const std::vector<Json>& args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (o->*fn)(detail::ArgFromJson<A>(args[I])...);
      return nullptr;
    } else {
      return detail::ResultToJson<std::decay_t<R>>((o->*fn)(detail::ArgFromJson<A>(args[I])...));
    }
  }
  template <class R, class... A, size_t... I>
  static Json Invoke(C* o, R (C::*fn)(A...), const std::vector<Json>& args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (o->*fn)(detail::ArgFromJson<A>(args[I])...);
      return nullptr;
    } else {
      return detail::ResultToJson<std::decay_t<R>>((o->*fn)(detail::ArgFromJson<A>(args[I])...));
    }
  }

  TypeInfo& info_;
};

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

/// In a component class body: declares its table. `Base` is the class it derives from.
/// The class also declares `static void Reflect(engine::TypeBuilder<Class>& t);`.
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

/// In the component's .cpp file: builds the table and registers the class by name.
#define VG_REGISTER_COMPONENT(Class)                                                  \
  const ::engine::TypeInfo& Class::StaticType() {                                     \
    static const ::engine::TypeInfo* info = [] {                                      \
      auto* t = new ::engine::TypeInfo(#Class, ::engine::detail::BaseTypeOf<Class>()); \
      t->isComponent_ = true;                                                         \
      if (auto make = ::engine::detail::FactoryFor<Class>()) t->factory_ = make;        \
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
