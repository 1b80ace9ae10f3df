#include "game/core/LanguageOverText.h"

#include "platform/core/Json.h"

void LanguageOverLine::Reflect(engine::TypeBuilder<LanguageOverLine>& t) {
  t.Field("key", &LanguageOverLine::key).Field("line", &LanguageOverLine::line);
}
VG_REGISTER_RECORD(LanguageOverLine)

std::optional<LanguageOverText> LanguageOverText::Parse(const std::string& text, const std::string& origin,
                                                        std::string* error) {
  engine::Json j = engine::Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    *error = origin + ": bad JSON";
    return std::nullopt;
  }
  if (!j.is_object() || !j.contains("lines") || !j["lines"].is_array()) {
    *error = origin + ": expected an object with an array \"lines\"";
    return std::nullopt;
  }
  LanguageOverText out;
  const engine::Json& lines = j["lines"];
  for (size_t i = 0; i < lines.size(); ++i) {
    const engine::Json& e = lines[i];
    std::string where = origin + ": entry " + std::to_string(i);
    if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) {
      *error = where + ": expected an object with a string \"key\"";
      return std::nullopt;
    }
    LanguageOverLine entry;
    entry.key = e["key"].get<std::string>();
    if (e.contains("line")) {
      if (!e["line"].is_array()) {
        *error = where + " ('" + entry.key + "'): \"line\" must be an array of strings";
        return std::nullopt;
      }
      for (auto& l : e["line"]) {
        if (!l.is_string()) {
          *error = where + " ('" + entry.key + "'): \"line\" must be an array of strings";
          return std::nullopt;
        }
        entry.line.push_back(l.get<std::string>());
      }
    }
    out.lines.push_back(std::move(entry));
  }
  return out;
}
