/*
 * Finds the assets folder and reads files below it as text or JSON. The root is worked out on
 * first need and then kept, and names are joined to it. Exists and the reads first pass the name
 * through Admit, so a refused name is logged and never reaches the file system. Failures come back
 * as empty optionals, not exceptions, with ReadJson adding a log line of its own.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "platform/core/DataDirectory.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// An empty path means not chosen yet, which is what Root tests for.
std::filesystem::path& RootRef() {
  static std::filesystem::path root;
  return root;
}

// Follows Linux's link to the running program; gives an empty path when the link cannot be read.
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : p.parent_path();
}

}  // namespace

const std::filesystem::path& Resources::Root() {
  std::filesystem::path& root = RootRef();
  if (root.empty()) {
    std::error_code ec;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VIGILIA_ASSETS"); env && *env) {
      root = env;
    } else if (auto beside = ExecutableDir() / "assets"; std::filesystem::is_directory(beside / "scenes", ec)) {
      root = beside;
    } else {
      root = std::filesystem::path(VIGILIA_SOURCE_DIR) / "assets";
    }
  }
  return root;
}

void Resources::SetRoot(const std::filesystem::path& dir) { RootRef() = dir; }

std::filesystem::path Resources::Path(const std::string& relative) { return Root() / relative; }

bool Resources::IsInside(const std::string& relative) {
  std::filesystem::path p(relative);
  // Joining an absolute path to the root with / would discard the root, so such names are turned
  // down here.
  if (relative.empty() || p.has_root_path()) return false;
  // Compares whole parts, not characters: "a/../b" is refused although it would end up inside,
  // while "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

namespace {
/// Every read of an asset passes here: a name that climbs out of the assets folder (from a
/// scene file, a script or the command line) reads nothing.
bool Admit(const std::string& relative) {
  if (Resources::IsInside(relative)) return true;
  Log::Error("Resource name '" + relative + "' leaves the assets folder; refused");
  return false;
}
}  // namespace

bool Resources::Exists(const std::string& relative) {
  if (!Admit(relative)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(Path(relative), ec);
}

std::optional<std::string> Resources::ReadText(const std::string& relative) {
  if (!Admit(relative)) return std::nullopt;
  return DataDirectory::ReadFile(Path(relative));
}

std::optional<std::string> Resources::ReadText(const std::string& relative,
                                              const std::function<void(size_t, size_t)>& progress) {
  if (!Admit(relative)) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path path = Path(relative);
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const size_t size = static_cast<size_t>(std::filesystem::file_size(path, ec));
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  constexpr size_t kPiece = 256 * 1024;
  std::string text;
  text.reserve(size);
  char piece[4096];
  size_t sinceReport = 0;
  // The last read usually comes up short and sets the fail state, yet its bytes still count, hence
  // the gcount test. A 5000-byte file gives 4096, then 904, then 0, which ends the loop.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<size_t>(in.gcount()));
    sinceReport += static_cast<size_t>(in.gcount());
    if (sinceReport >= kPiece) {
      sinceReport = 0;
      // The size was taken before reading; the larger of the two keeps the bytes read from
      // exceeding the total if the file has grown since.
      progress(text.size(), std::max(size, text.size()));
    }
  }
  if (in.bad()) return std::nullopt;
  // A closing report with both numbers equal, so even a small or empty file reports completion
  // once.
  progress(text.size(), text.size());
  return text;
}

std::optional<Json> Resources::ReadJson(const std::string& relative, const std::string& what) {
  auto text = ReadText(relative);
  if (!text) {
    Log::Error(what + " not found (" + relative + ")");
    return std::nullopt;
  }
  std::string error;
  auto j = JsonReader::Parse(*text, relative, &error);
  if (!j) Log::Error(error);
  return j;
}

// The prefix is added before the check, so a ".." in the name is still refused.
std::optional<std::string> Resources::LoadText(const std::string& name) { return ReadText("text/" + name); }

}  // namespace engine
