// The JSON type used by scene files, text resources, settings and the script runner.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/JsonFwd.h"
