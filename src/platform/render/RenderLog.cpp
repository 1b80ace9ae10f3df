/*
 * Logs each distinct error line once per run.
 */
#include "platform/render/RenderLog.h"

#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace engine {

void LogRenderErrorOnce(const std::string& line) {
  static std::mutex mutex;
  static std::set<std::string> logged;
  {
    // Released before Log::Error, so the log call runs outside it.
    std::lock_guard<std::mutex> lock(mutex);
    if (!logged.insert(line).second) return;
  }
  Log::Error(line);
}

}  // namespace engine
