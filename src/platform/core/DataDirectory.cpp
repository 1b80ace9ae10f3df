/*
 * Finds the directory for saved data and reads and writes whole files there. The path sits in one
 * static, filled either by SetPath or by the first call of Path, and the file-name methods build
 * on it. Each of them forwards to a full-path version that does the work.
 */
#include "platform/core/DataDirectory.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace engine {
namespace {

std::filesystem::path& Dir() {
  static std::filesystem::path dir;
  return dir;
}

}  // namespace

// A path given earlier through SetPath wins, and SDL is then not asked. When SDL has no answer, a
// folder under the system's temporary directory is used.
const std::filesystem::path& DataDirectory::Path() {
  std::filesystem::path& dir = Dir();
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Vigilia", "Vigilia");
    if (pref) {
      dir = pref;
      SDL_free(pref);
    } else {
      dir = std::filesystem::temp_directory_path() / "vigilia";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
  }
  return dir;
}

void DataDirectory::SetPath(const std::filesystem::path& dir) {
  Dir() = dir;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Error("Cannot create the data directory " + dir.string() + ": " + ec.message());
  // Comes after the path has changed, so a reload that asks for Path() gets the new directory.
  Settings::Reload();
}

std::filesystem::path DataDirectory::FilePath(const std::string& fileName) { return Path() / fileName; }

bool DataDirectory::Exists(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(FilePath(fileName), ec);
}

std::optional<std::string> DataDirectory::Read(const std::string& fileName) { return ReadFile(FilePath(fileName)); }

// An empty file gives an empty string, not nullopt: inserting no characters marks only `ss` as
// failed, and `ss` is not tested.
std::optional<std::string> DataDirectory::ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool DataDirectory::WriteAtomic(const std::string& fileName, const std::string& bytes, std::string* error) {
  return WriteFileAtomic(FilePath(fileName), bytes, error);
}

bool DataDirectory::WriteFileAtomic(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
  // Placed beside the target, so the rename stays within one directory.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot create " + tmp.string();
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Each call stands before `&& ok`, so it runs even after an earlier failure; otherwise a short
  // write would leave the file open.
  ok = std::fflush(f) == 0 && ok;
  // The bytes must reach the disk before the rename, or a power cut could leave the new name on
  // incomplete data.
  ok = ::fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    if (error) *error = "cannot write " + tmp.string();
    std::remove(tmp.c_str());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
