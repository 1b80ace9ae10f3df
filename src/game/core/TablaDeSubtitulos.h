// English subtitles of the recorded voices, keyed by the name of the clip being played.
#pragma once

#include <string>
#include <vector>

#include "game/core/TablaDeTextos.h"

/// Filled only when the stored language is "en", from "subtitl.en" (no other language). An
/// absent key answers "-1", which means: show no subtitle.
class TablaDeSubtitulos {
 public:
  /// Reads "subtitl.en" when the stored setting "prefsLanguage" is "en"; otherwise stays empty.
  void Cargar();
  std::vector<std::string> GetText(const std::string& clipName) const;
  bool empty() const { return tabla_.size() == 0; }

 private:
  TablaDeTextos tabla_;
};
