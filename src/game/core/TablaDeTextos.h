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
  /// The text of the first resource found among "resourceFile.lang" (the system language when
  /// `lang` is empty) and "resourceFile.defaultlanguage"; empty when neither exists.
  std::string LoadScriptFile(const std::string& language) const;
  /// The lines of `textKey`, or the magenta missing-text marker as the only line.
  std::vector<std::string> GetText(const std::string& textKey) const;
  /// Element 0 of GetText, for callers that show one line.
  std::string GetLine(const std::string& textKey) const;
  bool Contains(const std::string& textKey) const;
  size_t size() const { return lines_.size(); }
  void Clear() { lines_.clear(); }
  /// Adds the entries of a resource text directly (the subtitle table). Returns how many were
  /// added (0 for an empty text), or nothing for a text that is not a text resource; faults are
  /// logged naming `origin`, and `skippedCount` receives the number of bad entries left out.
  std::optional<size_t> AddEntries(const std::string& text, const std::string& origin, size_t* skippedCount = nullptr);

  static std::string Marker(const std::string& key);

 private:
  /// Name of the resource that was read last (for messages).
  std::string loadedFrom_;
  std::unordered_map<std::string, std::vector<std::string>> lines_;
};
