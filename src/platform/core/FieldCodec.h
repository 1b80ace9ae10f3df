// How each kind of field value is read from JSON, written to JSON and remapped in a template
// copy: one FieldCodec per C++ type a field may have.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Tracked.h"
#include "platform/core/TypeInfo.h"

namespace engine {

class GameObject;

// Declared without a definition, so a field type that no specialisation covers fails to compile.
// The second parameter is a slot for enable_if_t, which lets one specialisation serve a whole
// family of types.
template <class T, class = void>
struct FieldCodec;

// The return type must be exactly const TypeInfo&. The record codec at the end uses this to
// recognise its types, and excludes components there.
template <class T>
concept Reflected = requires { { T::StaticType() } -> std::same_as<const TypeInfo&>; };

namespace detail {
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
    // Integers count as booleans: 0 is false and other values are true. A fraction such as 1.0 or
    // the string "true" is refused.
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
    // The value is widened first and narrowed after the check. For an 8-bit unsigned field, 300
    // gives an error naming the range 0 to 255, as does -1, while 3.0 arrives here as 3.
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
    // Parts gather in a local vector, so [1, "x", 3] throws at the second part without having
    // changed `out`.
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
    // The angles take the Vec3 codec's checks: exactly three finite numbers. A failure there
    // throws before the rotation is assigned.
    Vec3 e;
    FieldCodec<Vec3>::Read(e, v, ctx);
    out = math::FromEulerDegrees(e);
  }
  // One rotation has more than one set of Euler angles, so the angles written need not be the ones
  // that were read.
  static Json Write(const Quat& q, WriteContext& ctx) { return FieldCodec<Vec3>::Write(math::ToEulerDegrees(q), ctx); }
  static void Remap(Quat&, const RemapContext&) {}
};

/// Colours are [r, g, b] or [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static void Read(Color& out, const Json& v, ReadContext&);
  // Four numbers are written whatever form was read: "#ff0000" comes back as [1, 0, 0, 1].
  static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void Remap(Color&, const RemapContext&) {}
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr FieldKind kind = FieldKind::Enum;
  static void Read(E& out, const Json& v, ReadContext&) {
    if (v.is_number_integer()) {
      long long n = v.get<long long>();
      // With a name table, a number must match one of its entries. Without one there is nothing to
      // compare against, and the integer is cast as it is.
      if constexpr (EnumNames<E>::defined) {
        bool known = false;
        for (auto& entry : EnumNames<E>::Values()) known = known || entry.first == n;
        if (!known) throw FieldError("unknown value " + std::to_string(n));
      }
      out = static_cast<E>(n);
      return;
    }
    if constexpr (EnumNames<E>::defined) {
      // Names are matched exactly, including case. An enum without a table has no such branch, so
      // a string falls through to the error at the end.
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
      // The first entry with this value wins when two names share it. An enum without a table is
      // written as its number.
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
  // Works on the id alone and never looks up the object. With CopyMap, an id from inside the
  // copied tree becomes the id of its copy, and one from outside stays as it is.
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
    // The lookup tests each component's type against C's, which is what permits the static_cast
    // below. A missing object and a missing component give different errors, so the author can
    // tell which one to mend.
    Component* c = detail::FindComponentOfType(o, C::StaticType());
    if (!c) throw FieldError("object '" + v.get<std::string>() + "' has no " + C::StaticType().Name());
    out = Ref<C>(static_cast<C*>(c));
  }
  static Json Write(const Ref<C>& r, WriteContext& ctx) {
    C* c = r.Get();
    if (!c) return nullptr;
    // Only the owning object is named. Read finds the component again from that object by its
    // type.
    return ctx.NameOf(detail::OwnerOf(c));
  }
  // Component ids are mapped in their own right, not through the object. CloneTree enters each
  // copied component in the map, so a reference to the second component of a kind moves to the
  // copy of that second one.
  static void Remap(Ref<C>& r, const RemapContext& ctx) { r = Ref<C>::FromId(ctx.Map(r.Id())); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr FieldKind kind = FieldKind::Array;
  static void Read(std::vector<T>& out, const Json& v, ReadContext& ctx) {
    if (!v.is_array()) throw FieldError("expected an array");
    // Reading replaces the whole list: elements start from their defaults and nothing of the old
    // contents is merged in. `out` is touched only after the last element has been read.
    std::vector<T> result(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      try {
        FieldCodec<T>::Read(result[i], v[i], ctx);
      } catch (const FieldError& e) {
        // Each level puts its own position in front as the error travels outwards. For a vector of
        // vectors of floats, [[1], [2], ["x"]] gives "element 2: element 0: expected a number,
        // found a string".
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
  // Ids inside the value are not looked for, so they stay as written when a template is copied.
  static void Remap(Json&, const RemapContext&) {}
};

/// An optional value: null when unset.
template <class T>
struct FieldCodec<std::optional<T>> {
  // Tools that look at the kind see that of the inner type; being optional shows only in the null
  // that Read accepts and Write gives.
  static constexpr FieldKind kind = FieldCodec<T>::kind;
  static void Read(std::optional<T>& out, const Json& v, ReadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    // Decoding starts from a fresh T, not from the value held before. An optional record that
    // names only some of its fields therefore gets defaults for the rest.
    T value{};
    FieldCodec<T>::Read(value, v, ctx);
    out = std::move(value);
  }
  static Json Write(const std::optional<T>& v, WriteContext& ctx) { return v ? FieldCodec<T>::Write(*v, ctx) : Json(nullptr); }
  static void Remap(std::optional<T>& v, const RemapContext& ctx) {
    if (v) FieldCodec<T>::Remap(*v, ctx);
  }
};

/// A tracked value reads and writes as the value it holds; every read and remap tells its owner.
template <class T>
struct FieldCodec<Tracked<T>> {
  static constexpr FieldKind kind = FieldCodec<T>::kind;
  static void Read(Tracked<T>& out, const Json& v, ReadContext& ctx) {
    // The inner codec fills the T that Edit hands over instead of a new one, so a record naming
    // only some of its fields leaves the others as they were.
    out.Edit([&](T& value) { FieldCodec<T>::Read(value, v, ctx); });
  }
  static Json Write(const Tracked<T>& v, WriteContext& ctx) { return FieldCodec<T>::Write(v.get(), ctx); }
  static void Remap(Tracked<T>& v, const RemapContext& ctx) {
    v.Edit([&](T& value) { FieldCodec<T>::Remap(value, ctx); });
  }
};

/// std::vector<bool> needs its own codec: its elements are proxies.
template <>
struct FieldCodec<std::vector<bool>> {
  static constexpr FieldKind kind = FieldKind::Array;
  static void Read(std::vector<bool>& out, const Json& v, ReadContext& ctx);
  static Json Write(const std::vector<bool>& v, WriteContext&) {
    Json a = Json::array();
    // Taking each element as a plain bool makes push_back store a JSON boolean and not a proxy
    // object.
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
    // Elements are read straight into `out`, unlike in the vector codec: a failure at element 2
    // leaves elements 0 and 1 already replaced.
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
    // The loop follows the JSON and not the type's table, so a field the JSON leaves out keeps its
    // present value. A key the table does not know is an error, which brings spelling mistakes to
    // light.
    for (auto it = v.begin(); it != v.end(); ++it) {
      const FieldInfo* f = t.FindField(it.key());
      if (!f) throw FieldError("unknown field '" + it.key() + "' of " + t.Name());
      try {
        f->read(&out, it.value(), ctx);
      } catch (const FieldError& e) {
        // The field name goes in front of the inner message, so nested records spell out the path:
        // "limits: high: expected a number, found a string".
        throw FieldError(it.key() + ": " + e.what());
      }
    }
    // A record whose fields only make sense together says so once they are all read.
    if constexpr (requires(const R& r) { { r.Validate() } -> std::convertible_to<std::string>; }) {
      // An empty string means the record is sound. The fields are already stored in `out` by now,
      // so a caller that catches this error holds the new values. Records without a matching const
      // Validate() skip the step at compile time.
      std::string fault = out.Validate();
      if (!fault.empty()) throw FieldError(fault);
    }
  }
  static Json Write(const R& r, WriteContext& ctx) {
    Json o = Json::object();
    // The whole table is written, fields at their defaults included, so reading the result back
    // leaves no field to its earlier value.
    for (const FieldInfo* f : R::StaticType().AllFields()) o[f->name] = f->write(&r, ctx);
    return o;
  }
  static void Remap(R& r, const RemapContext& ctx) {
    // Each field goes through its own codec's Remap, so references deep inside nested records and
    // arrays are reached as well.
    for (const FieldInfo* f : R::StaticType().AllFields()) f->remap(&r, ctx);
  }
};

}  // namespace engine
