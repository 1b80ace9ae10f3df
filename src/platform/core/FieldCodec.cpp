/*
 * Reads and checks the JSON forms of colours, object references and boolean arrays, and supplies
 * the number readers and component lookup that the codec templates share. A value passes from its
 * codec to a helper, which tests the JSON kind before converting it and throws a FieldError on a
 * misfit. The codecs here assign `out` only after the whole value has passed, so a failed read
 * leaves the old value in place. References depend on the context: ResolveObject turns text into
 * an object, and NameOf turns the object back into JSON.
 */
#include "platform/core/FieldCodec.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace detail {

// Signed, unsigned and floating numbers all reach the default case. The text comes back as Json,
// hence the get<std::string>() in the callers.
Json DescribeKind(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a number";
  }
}

float ReadFloat(const Json& v) {
  if (!v.is_number()) throw FieldError("expected a number, found " + DescribeKind(v).get<std::string>());
  // 1e308 is a double but no float: it would become infinity and spread through every sum.
  double d = v.get<double>();
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
    throw FieldError("expected a finite number within the range of a float, found " + v.dump());
  return static_cast<float>(d);
}

long long ReadInteger(const Json& v) {
  // Unsigned values are tested first because is_number_integer() holds for them too:
  // 9223372036854775808 would pass below and come out of get<long long>() negative.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
    throw FieldError("expected a whole number, found " + std::to_string(v.get<unsigned long long>()) + ", too large");
  if (v.is_number_integer()) return v.get<long long>();
  if (v.is_number_float()) {
    // 3.0 is accepted as 3, while 3.5 fails the trunc comparison and 1e19 fails the range test.
    double d = v.get<double>();
    // Only a whole value well inside the range converts; anything else would be undefined.
    if (std::isfinite(d) && std::abs(d) < 9.0e18 && d == std::trunc(d)) return static_cast<long long>(d);
    throw FieldError("expected a whole number, found " + std::to_string(d));
  }
  throw FieldError("expected a whole number, found " + DescribeKind(v).get<std::string>());
}

Component* FindComponentOfType(GameObject* object, const TypeInfo& type) {
  for (Component* c : object->Components())
    if (c->Type().IsA(type)) return c;
  return nullptr;
}

GameObject* OwnerOf(Component* component) { return component ? component->gameObject() : nullptr; }

}  // namespace detail

void FieldCodec<Color>::Read(Color& out, const Json& v, ReadContext&) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    int n = 0;
    // Each %2x takes two hex digits: "#ff8000" gives 255, 128 and 0, and `a` keeps 255, so the
    // colour is opaque. A string of another length leaves n at 0 and is refused below.
    if (s.size() == 7 && s[0] == '#') n = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
    else if (s.size() == 9 && s[0] == '#') n = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a);
    if (n < 3) throw FieldError("expected a colour \"#rrggbb\", found \"" + s + "\"");
    out = Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    return;
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw FieldError("expected a colour [r, g, b, a]");
  // The fourth part starts at 1, so a three-element array gives an opaque colour.
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    parts[i] = detail::ReadFloat(v[i]);
    if (parts[i] < 0.0f || parts[i] > 1.0f) throw FieldError("expected colour parts from 0 to 1, found " + v[i].dump());
  }
  out = Color(parts[0], parts[1], parts[2], parts[3]);
}

void FieldCodec<Ref<GameObject>>::Read(Ref<GameObject>& out, const Json& v, ReadContext& ctx) {
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  if (!v.is_string()) throw FieldError("expected the id of an object");
  GameObject* o = ctx.ResolveObject(v.get<std::string>());
  if (!o) throw FieldError("reference to a missing object '" + v.get<std::string>() + "'");
  out = Ref<GameObject>(o);
}

Json FieldCodec<Ref<GameObject>>::Write(const Ref<GameObject>& r, WriteContext& ctx) {
  GameObject* o = r.Get();
  // Null is written when Get() gives no object, and Read turns that null back into an empty
  // reference.
  return o ? ctx.NameOf(o) : Json(nullptr);
}

void FieldCodec<std::vector<bool>>::Read(std::vector<bool>& out, const Json& v, ReadContext& ctx) {
  if (!v.is_array()) throw FieldError("expected an array");
  std::vector<bool> result(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // A bool& cannot bind to an element of the vector, so the value is read into a local and then
    // stored.
    bool b = false;
    FieldCodec<bool>::Read(b, v[i], ctx);
    result[i] = b;
  }
  out = std::move(result);
}

}  // namespace engine
