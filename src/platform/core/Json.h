// The JSON type used by scene files, text resources, settings and the script runner.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
/// Keeps members in file order, so dumps read like the files they came from.
using Json = nlohmann::ordered_json;
}  // namespace engine
