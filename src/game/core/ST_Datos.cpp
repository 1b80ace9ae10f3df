#include "game/core/ST_Datos.h"

#include <filesystem>
#include <system_error>

#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"
#include "platform/serialization/NrbfWriter.h"

std::string ST_Datos::Ruta() { return engine::DataDirectory::Path().string(); }

bool ST_Datos::Existe(const std::string& nombreFichero, const std::string& extension) {
  (void)extension;
  return engine::DataDirectory::Exists(Fichero(nombreFichero));
}

void ST_Datos::Error(ERROR error, const std::string& llave) {
  switch (error) {
    case ERROR::FicheroInexistente: engine::Log::Error("¡El archivo " + llave + ".dat no existe!"); break;
  }
}

std::optional<std::string> ST_Datos::ClaseDelDato(std::string_view bytes, std::string& error) {
  engine::NrbfReadResult lectura = engine::NrbfReader::Read(bytes);
  const engine::NrbfObject* dato = LeerDato(lectura, error);
  if (!dato) return std::nullopt;
  return std::string(dato->ShortClassName());
}

std::string ST_Datos::Escribir(const engine::NrbfDocument& doc) {
  std::string bytes, error;
  if (!engine::NrbfWriter::Write(doc, bytes, error)) {
    engine::Log::Error("A save stream could not be built: " + error);
    return {};
  }
  return bytes;
}

bool ST_Datos::EscribirFichero(const std::string& llave, const std::string& bytes) {
  std::string error;
  if (engine::DataDirectory::WriteAtomic(Fichero(llave), bytes, &error)) return true;
  engine::Log::Error("Save file " + engine::DataDirectory::FilePath(Fichero(llave)).string() +
                     " could not be written: " + error);
  return false;
}

std::optional<std::string> ST_Datos::LeerFichero(const std::string& llave) {
  if (!Existe(llave, Extension)) {
    Error(ERROR::FicheroInexistente, llave);
    return std::nullopt;
  }
  std::optional<std::string> bytes = engine::DataDirectory::Read(Fichero(llave));
  if (!bytes) Apartar(llave, "it cannot be opened");
  return bytes;
}

const engine::NrbfObject* ST_Datos::LeerDato(const engine::NrbfReadResult& lectura, std::string& error) {
  if (!lectura.Ok()) {
    error = lectura.error;
    return nullptr;
  }
  return Archivo::Dato(lectura.document, error);
}

void ST_Datos::Apartar(const std::string& llave, const std::string& motivo) {
  std::filesystem::path fichero = engine::DataDirectory::FilePath(Fichero(llave));
  std::filesystem::path apartado = fichero;
  apartado += ".damaged";
  std::error_code ec;
  std::filesystem::rename(fichero, apartado, ec);
  if (ec) {
    engine::Log::Error("Save file " + fichero.string() + " cannot be read (" + motivo +
                       ") nor moved aside (" + ec.message() + "); going on with a fresh record");
    return;
  }
  engine::Log::Error("Save file " + fichero.string() + " cannot be read (" + motivo + "); moved aside to " +
                     apartado.string() + ", going on with a fresh record");
}
