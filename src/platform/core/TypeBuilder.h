// Fills a class's table from its static Reflect(TypeBuilder<Class>&): fields by member
// pointer, operations by member function.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace engine {

namespace detail {
template <class A>
std::decay_t<A> ArgFromJson(const Json& j) {
  std::decay_t<A> value{};
  FieldCodec<std::decay_t<A>>::Read(value, j, NullContext::Instance());
  return value;
}

/// The parts of a member function type an operation needs, const or not.
template <class Fn>
struct MemberFunction;
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...)> {
  using Object = C;
  using Result = R;
  static constexpr size_t arity = sizeof...(A);
  template <size_t I>
  using Arg = std::tuple_element_t<I, std::tuple<A...>>;
};
template <class C, class R, class... A>
struct MemberFunction<R (C::*)(A...) const> : MemberFunction<R (C::*)(A...)> {
  using Object = const C;
};
}  // namespace detail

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
    info_.AddField(std::move(f));
    return *this;
  }

  /// Marks the class for an engine service that treats a kind of component alike (the
  /// interface's "widget" parts); subclasses inherit the mark.
  TypeBuilder& Trait(const char* name) {
    info_.AddTrait(name);
    return *this;
  }

  /// A member function (const or not) callable by name; arguments arrive as JSON values
  /// (numbers, strings...) and must be exactly as many as it takes.
  template <class Fn>
  TypeBuilder& Operation(const char* name, Fn fn) {
    using Sig = detail::MemberFunction<Fn>;
    OperationInfo op;
    op.name = name;
    op.arity = Sig::arity;
    op.call = [fn](void* o, const std::vector<Json>& args) -> Json {
      if (args.size() != Sig::arity)
        throw FieldError("expected " + std::to_string(Sig::arity) + " arguments, given " + std::to_string(args.size()));
      return Invoke(static_cast<typename Sig::Object*>(static_cast<C*>(o)), fn, args, std::make_index_sequence<Sig::arity>{});
    };
    info_.AddOperation(std::move(op));
    return *this;
  }

 private:
  template <class Object, class Fn, size_t... I>
  static Json Invoke(Object* o, Fn fn, const std::vector<Json>& args, std::index_sequence<I...>) {
    using Sig = detail::MemberFunction<Fn>;
    if constexpr (std::is_void_v<typename Sig::Result>) {
      (o->*fn)(detail::ArgFromJson<typename Sig::template Arg<I>>(args[I])...);
      return nullptr;
    } else {
      using R = std::decay_t<typename Sig::Result>;
      return FieldCodec<R>::Write((o->*fn)(detail::ArgFromJson<typename Sig::template Arg<I>>(args[I])...),
                                  NullContext::Instance());
    }
  }

  TypeInfo& info_;
};

}  // namespace engine
