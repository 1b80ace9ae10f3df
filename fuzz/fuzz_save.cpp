// Save files: the stream reader, the record readers of both save files and a write of what was
// read, which must read back as the same record.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/ES_Datos.h"
#include "game/core/ST_Datos.h"
#include "platform/serialization/NrbfReader.h"

namespace {

template <class T>
void ReadAndRewrite(std::string_view bytes) {
  std::string error, library;
  std::optional<T> record = ST_Datos::Deserializar<T>(bytes, error, &library);
  if (!record) return;
  std::string written = ST_Datos::Serializar(*record, library);
  std::optional<T> again = ST_Datos::Deserializar<T>(written, error);
  if (!again || !(*again == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view bytes = fuzz::Bytes(data, size);
  engine::NrbfReader::Read(bytes);
  std::string error;
  ST_Datos::ClaseDelDato(bytes, error);
  ReadAndRewrite<ES_Datos>(bytes);
  ReadAndRewrite<ES_Anuncios_Personalizados>(bytes);
  return 0;
}
