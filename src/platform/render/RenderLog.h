// Errors the renderer meets every frame (a bad setting, a failing effect) are logged once.
#pragma once

#include <string>

namespace engine {

/// Logs `line` as an error the first time it is given; later calls with the same text are quiet.
void LogRenderErrorOnce(const std::string& line);

}  // namespace engine
