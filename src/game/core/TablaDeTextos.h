// The text table embedded in every component that shows text: keys (compared without case) to
// lines, loaded from the text resource of a language.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TablaDeTextos {
 public:
  std::string resourceFile = "script";
  std::string defaultlanguage = "es";
  /// The language last loaded.
  std::string lang;

  /// Reads the resource LoadScriptFile(lang) finds and adds its entries; an entry whose key is
  /// already there replaces it. A damaged resource is logged with its name and adds nothing; a
  /// bad entry is logged with its key and left out. When the resource of `lang` gives no entry
  /// at all (empty, damaged), the default language's is read instead.
  void loadLanguage(const std::string& language);
  /// Clear() then loadLanguage(language), unless the table already holds what that would give:
  /// the same resources, read again and found as this table last read them through here, and
  /// nothing cleared or added since. A refresh every second then costs the reads, not a parse,
  /// and a damaged resource is reported when it is read anew, not at every refresh.
  void ReloadLanguage(const std::string& language);
  /// The text of the first resource found among "resourceFile.lang" (the system language when
  /// `lang` is empty) and "resourceFile.defaultlanguage"; empty when neither exists.
  std::string LoadScriptFile(const std::string& language) const;
  /// The lines of `textKey`, or the magenta missing-text marker as the only line.
  std::vector<std::string> GetText(const std::string& textKey) const;
  /// Element 0 of GetText, for callers that show one line.
  std::string GetLine(const std::string& textKey) const;
  bool Contains(const std::string& textKey) const;
  size_t size() const { return lines_.size(); }
  void Clear() {
    lines_.clear();
    readFrom_.clear();
  }
  /// Adds the entries of a resource text directly (the subtitle table). Returns how many were
  /// added (0 for an empty text), or nothing for a text that is not a text resource; faults are
  /// logged naming `origin`, and `skippedCount` receives the number of bad entries left out.
  std::optional<size_t> AddEntries(const std::string& text, const std::string& origin, size_t* skippedCount = nullptr);

  static std::string Marker(const std::string& key);

 private:
  /// The languages tried in order: `language` (the system's when empty), then the default.
  std::vector<std::string> Candidates(const std::string& language) const;
  /// Adds the entries of the first candidate whose resource gives any, as loadLanguage says.
  /// `texts` holds the candidates' resources already read (nothing where one is missing); when
  /// it is empty each resource is read as it is reached.
  void LoadFrom(const std::vector<std::string>& candidates, const std::vector<std::optional<std::string>>& texts);

  /// Name of the resource that was read last (for messages).
  std::string loadedFrom_;
  /// The names and texts of the resources the entries came from through ReloadLanguage; empty
  /// when they came some other way.
  std::string readFrom_;
  std::unordered_map<std::string, std::vector<std::string>> lines_;
};
