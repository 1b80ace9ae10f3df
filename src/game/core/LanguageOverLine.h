// One entry of a text resource: a key and its lines.
#pragma once

#include <string>
#include <vector>

#include "platform/core/TypeInfo.h"

struct LanguageOverLine {
  VG_RECORD(LanguageOverLine)
  static void Reflect(engine::TypeBuilder<LanguageOverLine>& t);
  std::string key;
  std::vector<std::string> line;
};
