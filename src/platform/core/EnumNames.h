// Names of an enumeration's values, for files and scripts.
#pragma once

#include <utility>
#include <vector>

/// Declared at global scope so that lookups of VgEnumValues also search the global namespace.
struct VgEnumTag {};

namespace engine {

/// Declare the names with VG_ENUM at global scope or in the namespace of the enumeration.
template <class E>
struct EnumNames {
  static constexpr bool defined = requires { VgEnumValues(static_cast<E*>(nullptr), VgEnumTag{}); };
  static const std::vector<std::pair<int, const char*>>& Values() {
    return VgEnumValues(static_cast<E*>(nullptr), VgEnumTag{});
  }
};

}  // namespace engine

/// VG_ENUM(Door::State, {{0, "Closed"}, {1, "Open"}}); found by argument-dependent lookup, in
/// the enumeration's namespace or the global one (the tag argument brings the global one in).
#define VG_ENUM(EnumType, ...)                                                          \
  [[maybe_unused]] inline const std::vector<std::pair<int, const char*>>& VgEnumValues(EnumType*, VgEnumTag) { \
    static const std::vector<std::pair<int, const char*>> values = __VA_ARGS__;         \
    return values;                                                                      \
  }
