// Text tables: the stored resource format, a table filled from it and read back by key.
#include "fuzz/FuzzSupport.h"
#include "game/core/LanguageOverText.h"
#include "game/core/TablaDeTextos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string text(fuzz::Bytes(data, size));
  std::string error;
  std::vector<std::string> skipped;
  auto parsed = LanguageOverText::Parse(text, "fuzz.txt", &error, &skipped);
  TablaDeTextos table;
  size_t skippedCount = 0;
  table.AddEntries(text, "fuzz.txt", &skippedCount);
  if (parsed)
    for (const auto& line : parsed->lines) {
      table.GetText(line.key);
      table.GetLine(line.key);
    }
  table.GetLine("");
  return 0;
}
