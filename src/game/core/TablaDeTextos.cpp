#include "game/core/TablaDeTextos.h"

#include <cstdint>

#include "game/core/LanguageOverText.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SystemInfo.h"

namespace {

// The lower-case partner of a capital letter, for the alphabets the texts can be written in:
// Latin (ASCII, the accented letters and ñ, the rest of Latin Extended-A), Greek and Cyrillic.
// Anything else is its own partner.
uint32_t Minuscula(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À..Þ, not ×
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x178) return 0xFF;  // Ÿ
    if (c == 0x17F) return 's';   // long s
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149) return c;  // İ ı ĸ ŉ have no simple partner
    const bool parEnPar = (c < 0x138) || (c >= 0x14A && c < 0x178);  // capitals on even code points
    if (parEnPar ? c % 2 == 0 : c % 2 == 1) return c + 1;
    return c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

void AnadirUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Keys compare ordinally without case: each capital of UTF-8 text becomes its lower-case
// letter. Bytes that are not UTF-8 and letters without a partner stay as written.
std::string Fold(const std::string& key) {
  std::string out;
  out.reserve(key.size());
  auto continuation = [&](size_t at) { return at < key.size() && (static_cast<unsigned char>(key[at]) & 0xC0) == 0x80; };
  for (size_t i = 0; i < key.size();) {
    const auto b = static_cast<unsigned char>(key[i]);
    uint32_t c = 0;
    size_t length = 0;
    if (b < 0x80) {
      c = b;
      length = 1;
    } else if ((b & 0xE0) == 0xC0 && continuation(i + 1)) {
      c = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(key[i + 1]) & 0x3Fu);
      length = 2;
    } else if ((b & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
      c = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(key[i + 1]) & 0x3Fu) << 6) |
          (static_cast<unsigned char>(key[i + 2]) & 0x3Fu);
      length = 3;
    }
    const uint32_t lower = length ? Minuscula(c) : c;
    if (length && lower != c) {
      AnadirUtf8(out, lower);
    } else {
      if (!length) length = 1;
      out.append(key, i, length);
    }
    i += length;
  }
  return out;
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

std::optional<size_t> TablaDeTextos::AddEntries(const std::string& text, const std::string& origin,
                                               size_t* skippedCount) {
  if (skippedCount) *skippedCount = 0;
  readFrom_.clear();
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return 0;
  std::string error;
  std::vector<std::string> skipped;
  auto parsed = LanguageOverText::Parse(text, origin, &error, &skipped);
  for (const std::string& s : skipped) engine::Log::Error("Text resource " + s);
  if (skippedCount) *skippedCount = skipped.size();
  if (!parsed) {
    engine::Log::Error("Text resource " + error);
    return std::nullopt;
  }
  for (LanguageOverLine& e : parsed->lines) lines_[Fold(e.key)] = std::move(e.line);
  return parsed->lines.size();
}

std::vector<std::string> TablaDeTextos::Candidates(const std::string& language) const {
  const std::string first = language.empty() ? engine::SystemInfo::LanguageCode() : language;
  std::vector<std::string> candidates;
  for (const std::string& code : {first, defaultlanguage})
    if (IsLanguageCode(code) && (candidates.empty() || candidates[0] != code)) candidates.push_back(code);
  return candidates;
}

void TablaDeTextos::loadLanguage(const std::string& language) {
  lang = language;
  LoadFrom(Candidates(language), {});  // the default's resource is read only when needed
}

void TablaDeTextos::ReloadLanguage(const std::string& language) {
  lang = language;
  const std::vector<std::string> candidates = Candidates(language);
  std::vector<std::optional<std::string>> texts;
  std::string from;
  for (const std::string& code : candidates) {
    const std::string name = resourceFile + "." + code;
    texts.push_back(engine::Resources::LoadText(name));
    from += name + (texts.back() ? '+' + *texts.back() : std::string("-")) + '\0';
  }
  if (!readFrom_.empty() && from == readFrom_) return;
  Clear();
  LoadFrom(candidates, texts);
  readFrom_ = std::move(from);
}

void TablaDeTextos::LoadFrom(const std::vector<std::string>& candidates,
                             const std::vector<std::optional<std::string>>& texts) {
  readFrom_.clear();
  for (size_t i = 0; i < candidates.size(); ++i) {
    const std::string name = resourceFile + "." + candidates[i];
    auto text = i < texts.size() ? texts[i] : engine::Resources::LoadText(name);
    if (!text) continue;
    const std::string origin = "text/" + name;
    size_t skipped = 0;
    const std::optional<size_t> added = AddEntries(*text, origin, &skipped);
    if (added && *added > 0) return;
    // A language whose resource is there but gives no text would show nothing but
    // missing-text markers: the default language's resource is read instead.
    const bool more = i + 1 < candidates.size();
    const std::string instead = "text/" + resourceFile + "." + (more ? candidates[i + 1] : "");
    if (added && skipped == 0)
      engine::Log::Error("Text resource " + origin + " holds no text entries" +
                         (more ? "; reading " + instead + " instead" : ""));
    else if (more)
      engine::Log::Info("Text resource " + origin + " gave no usable entry; reading " + instead + " instead");
  }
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
