#include "game/core/TablaDeSubtitulos.h"

#include "platform/core/Resources.h"
#include "platform/core/Settings.h"

void TablaDeSubtitulos::Cargar() {
  tabla_.Clear();
  if (engine::Settings::GetString("prefsLanguage", "es") != "en") return;
  if (auto text = engine::Resources::LoadText("subtitl.en")) tabla_.AddEntries(*text, "text/subtitl.en");
}

std::vector<std::string> TablaDeSubtitulos::GetText(const std::string& clipName) const {
  if (!tabla_.Contains(clipName)) return {"-1"};
  return tabla_.GetText(clipName);
}
