/*
 * Picks the game's language code and opens web addresses through SDL. LanguageCode takes the
 * override if one is set, else SDL's first preferred locale, else the locale environment
 * variables, and passes what the device gave through CodeForLocale. The override skips that
 * mapping and comes back exactly as it was set.
 */
#include "platform/core/SystemInfo.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::string& Override() {
  static std::string code;
  return code;
}

// ISO 639-1 codes of the languages the game names, to the code it uses for each. A few differ
// from the ISO code (Hebrew "iw", Indonesian "in", Belarusian "by", Serbo-Croatian "sh").
const std::map<std::string, std::string>& Codes() {
  static const std::map<std::string, std::string> codes = {
      {"af", "af"}, {"ar", "ar"}, {"eu", "eu"}, {"be", "by"}, {"bg", "bg"}, {"ca", "ca"},
      {"zh", "zh"}, {"cs", "cs"}, {"da", "da"}, {"nl", "nl"}, {"en", "en"}, {"et", "et"},
      {"fo", "fo"}, {"fi", "fi"}, {"fr", "fr"}, {"de", "de"}, {"el", "el"}, {"he", "iw"},
      {"iw", "iw"}, {"hu", "hu"}, {"is", "is"}, {"id", "in"}, {"in", "in"}, {"it", "it"},
      {"ja", "ja"}, {"ko", "ko"}, {"lv", "lv"}, {"lt", "lt"}, {"no", "no"}, {"nb", "no"},
      {"nn", "no"}, {"pl", "pl"}, {"pt", "pt"}, {"ro", "ro"}, {"ru", "ru"}, {"sh", "sh"},
      {"sr", "sh"}, {"hr", "sh"}, {"bs", "sh"}, {"sk", "sk"}, {"sl", "sl"}, {"es", "es"},
      {"sv", "sv"}, {"th", "th"}, {"tr", "tr"}, {"uk", "uk"}, {"vi", "vi"}};
  return codes;
}

}  // namespace

// Takes the leading letters as the language, so "sr_RS" gives "sr", which the table turns into
// "sh". An empty locale has no entry and gives "en".
std::string SystemInfo::CodeForLocale(const std::string& locale) {
  std::string lang;
  for (char c : locale) {
    // The cast matters: isalpha is undefined for a negative char, which a UTF-8 byte can be.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // Chinese reported as simplified or traditional is not an identified language here.
  std::string lower = locale;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Plain "zh", or a region not listed here such as "zh-HK", goes on to the table and gives "zh".
  if (lang == "zh" && (lower.find("hans") != std::string::npos || lower.find("hant") != std::string::npos ||
                       lower.find("_cn") != std::string::npos || lower.find("-cn") != std::string::npos ||
                       lower.find("_tw") != std::string::npos || lower.find("-tw") != std::string::npos))
    return "en";
  auto it = Codes().find(lang);
  return it == Codes().end() ? "en" : it->second;
}

std::string SystemInfo::LanguageCode() {
  if (!Override().empty()) return Override();
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string found;
  if (locales && locales[0].language) found = locales[0].language;
  // SDL hands the list over to the caller to free; the language has been copied out by now.
  if (locales) SDL_free(locales);
  if (found.empty()) {
    // Unset, empty, "C" and "POSIX" values name no language, so the next variable is tried.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
      if (const char* v = std::getenv(var); v && *v && std::string(v) != "C" && std::string(v) != "POSIX") {
        found = v;
        break;
      }
  }
  return CodeForLocale(found);
}

void SystemInfo::OverrideLanguage(const std::string& code) { Override() = code; }

bool SystemInfo::OpenUrl(const std::string& url) {
  // SDL_OpenURL returns 0 on success.
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
