// The wrapper at the root of every save file: its one member dato, typed as a general object,
// holds the saved record.
#pragma once

#include <cstdint>
#include <string>

#include "platform/serialization/NrbfDocument.h"

class Archivo {
 public:
  static constexpr const char* nombreClase = "Archivo";
  static constexpr const char* miembroDato = "dato";

  /// Makes a new Archivo whose dato refers to `datoId` the root of `doc`.
  static void Envolver(engine::NrbfDocument& doc, int32_t libreria, int32_t datoId);
  /// The record held by the root Archivo's dato; null, with `error` saying why, when the root is
  /// not an Archivo or dato is missing or empty.
  static const engine::NrbfObject* Dato(const engine::NrbfDocument& doc, std::string& error);
};
