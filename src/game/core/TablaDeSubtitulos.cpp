/*
 * Fills the subtitle table only when the stored language is English, and asks Contains before each
 * lookup, because the inner table would answer an unknown clip with its visible missing-text
 * marker instead of "-1".
 */
#include "game/core/TablaDeSubtitulos.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Settings.h"

void TablaDeSubtitulos::Cargar() {
  tabla_.Clear();
  if (engine::Settings::GetString("prefsLanguage", "es") != "en") return;
  auto text = engine::Resources::LoadText("subtitl.en");
  if (!text) return;
  size_t skipped = 0;
  // AddEntries logs damaged texts and bad entries itself, so only a text that yields nothing
  // without any such message is reported here.
  if (tabla_.AddEntries(*text, "text/subtitl.en", &skipped) == size_t{0} && skipped == 0)
    engine::Log::Error("Text resource text/subtitl.en holds no subtitles");
}

std::vector<std::string> TablaDeSubtitulos::GetText(const std::string& clipName) const {
  if (!tabla_.Contains(clipName)) return {"-1"};
  return tabla_.GetText(clipName);
}
