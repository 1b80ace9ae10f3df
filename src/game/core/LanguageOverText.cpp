/*
 * Registers the fields of a text entry and turns JSON text into a list of such entries. Parse
 * first checks the shape of the whole document, where a mismatch ends the read, and then judges
 * the entries one at a time, so the result may hold fewer entries than the text, or none.
 */
#include "game/core/LanguageOverText.h"

#include "platform/core/JsonReader.h"
#include "platform/core/TypeRegistration.h"

void LanguageOverLine::Reflect(engine::TypeBuilder<LanguageOverLine>& t) {
  t.Field("key", &LanguageOverLine::key).Field("line", &LanguageOverLine::line);
}
VG_REGISTER_RECORD(LanguageOverLine)

std::optional<LanguageOverText> LanguageOverText::Parse(const std::string& text, const std::string& origin,
                                                        std::string* error, std::vector<std::string>* skipped) {
  auto parsed = engine::JsonReader::Parse(text, origin, error);
  if (!parsed) return std::nullopt;
  const engine::Json& j = *parsed;
  // The caller must pass a non-null error, since a wrong shape is reported through it.
  if (!j.is_object() || !j.contains("lines") || !j["lines"].is_array()) {
    *error = origin + ": expected an object with an array \"lines\"";
    return std::nullopt;
  }
  // One bad entry costs only itself: the rest of the language still shows.
  auto skip = [&](std::string why) {
    if (skipped) skipped->push_back(std::move(why) + "; entry skipped");
  };
  LanguageOverText out;
  const engine::Json& lines = j["lines"];
  for (size_t i = 0; i < lines.size(); ++i) {
    const engine::Json& e = lines[i];
    std::string where = origin + ": entry " + std::to_string(i);
    if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) {
      skip(where + ": expected an object with a string \"key\"");
      continue;
    }
    LanguageOverLine entry;
    entry.key = e["key"].get<std::string>();
    bool good = true;
    // A missing "line" is accepted and leaves the entry with a key and no lines.
    if (e.contains("line")) {
      good = e["line"].is_array();
      // Stops at the first element that is not a string: ["a", 5, "b"] copies "a", fails at 5, and
      // the half-filled entry is then dropped.
      for (size_t k = 0; good && k < e["line"].size(); ++k) {
        good = e["line"][k].is_string();
        if (good) entry.line.push_back(e["line"][k].get<std::string>());
      }
    }
    if (!good) {
      skip(where + " ('" + entry.key + "'): \"line\" must be an array of strings");
      continue;
    }
    out.lines.push_back(std::move(entry));
  }
  return out;
}
