// project.json and the stored settings: the same bytes read as each, from the files the game
// reads them from.
#include "fuzz/FuzzSupport.h"
#include "platform/core/DataDirectory.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static const bool once = [] {
    engine::Resources::SetRoot(fuzz::Scratch());
    engine::DataDirectory::SetPath(fuzz::Scratch());
    return true;
  }();
  (void)once;
  const std::string_view bytes = fuzz::Bytes(data, size);
  fuzz::WriteScratch("project.json", bytes);
  engine::ProjectSettings::Load();
  for (const std::string& scene : engine::ProjectSettings::sceneList()) (void)scene;
  engine::ProjectSettings::GetMask({"Default", "Suelo"});
  engine::ProjectSettings::LayersCollide(0, 31);

  fuzz::WriteScratch("settings.json", bytes);
  engine::Settings::Reload();
  engine::Settings::GetString("prefsLanguage");
  engine::Settings::HasKey("");
  return 0;
}
