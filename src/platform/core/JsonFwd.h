// The name of the JSON type without the library's whole header, for declarations that only
// pass JSON values along (field tables, component headers).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {
/// Keeps members in file order, so dumps read like the files they came from.
using Json = nlohmann::ordered_json;
}  // namespace engine
