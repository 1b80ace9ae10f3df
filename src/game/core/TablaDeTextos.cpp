#include "game/core/TablaDeTextos.h"

#include <cctype>

#include "game/core/LanguageOverText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SystemInfo.h"

namespace {
// Ordinal comparison without case: the keys are ASCII words and hyphens.
std::string Fold(const std::string& key) {
  std::string k = key;
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return k;
}
}  // namespace

std::string TablaDeTextos::Marker(const std::string& key) {
  return "<color=#ff00ff>MISSING TEXT FOR '" + key + "'</color>";
}

namespace {
// A language code comes from the stored settings, which a player can edit: only letters are
// taken, so it can never lead the resource name out of the texts folder.
bool IsLanguageCode(const std::string& code) {
  if (code.empty() || code.size() > 8) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}
}  // namespace

std::string TablaDeTextos::LoadScriptFile(const std::string& language) const {
  std::string first = language.empty() ? engine::SystemInfo::LanguageCode() : language;
  for (const std::string& code : {first, defaultlanguage}) {
    if (!IsLanguageCode(code)) continue;
    if (auto text = engine::Resources::LoadText(resourceFile + "." + code)) return *text;
  }
  return "";
}

void TablaDeTextos::AddEntries(const std::string& text, const std::string& origin) {
  if (text.empty()) return;
  std::string error;
  auto parsed = LanguageOverText::Parse(text, origin, &error);
  if (!parsed) {
    engine::Log::Error("Text resource " + error);
    return;
  }
  for (LanguageOverLine& e : parsed->lines) lines_[Fold(e.key)] = std::move(e.line);
}

void TablaDeTextos::loadLanguage(const std::string& language) {
  lang = language;
  std::string code = language.empty() ? engine::SystemInfo::LanguageCode() : language;
  std::string origin = "text/" + resourceFile + "." + code;
  if (!IsLanguageCode(code) || !engine::Resources::Exists(origin)) origin = "text/" + resourceFile + "." + defaultlanguage;
  AddEntries(LoadScriptFile(language), origin);
}

std::vector<std::string> TablaDeTextos::GetText(const std::string& textKey) const {
  auto it = lines_.find(Fold(textKey));
  if (it == lines_.end()) return {Marker(textKey)};
  return it->second;
}

std::string TablaDeTextos::GetLine(const std::string& textKey) const {
  auto lines = GetText(textKey);
  return lines.empty() ? std::string() : lines[0];
}

bool TablaDeTextos::Contains(const std::string& textKey) const { return lines_.contains(Fold(textKey)); }
