/*
 * Holds the parts of the save store that do not depend on the record type: file access, stream
 * building and the handling of unreadable files. The templates Guardar and Cargar sit on top,
 * turning records into bytes and back and passing those through EscribirFichero and LeerFichero.
 * Two function-local statics carry state between calls: the library name set for new files, and
 * the name last read for each key. Failures are logged or returned as a reason, not thrown by this
 * code.
 */
#include "game/core/ST_Datos.h"

#include <filesystem>
#include <map>
#include <vector>
#include <system_error>

#include "platform/core/DataDirectory.h"
#include "platform/core/Log.h"
#include "platform/serialization/NrbfWriter.h"

std::string ST_Datos::Ruta() { return engine::DataDirectory::Path().string(); }

namespace {
std::string& LibreriaDelAlmacen() {
  // Copied from the default at the first call and changed afterwards only through AsignarLibreria,
  // where an empty name brings the default back.
  static std::string nombre = ST_Datos::libreriaPorDefecto;
  return nombre;
}
}  // namespace

const std::string& ST_Datos::libreria() { return LibreriaDelAlmacen(); }

void ST_Datos::AsignarLibreria(const std::string& nombre) {
  LibreriaDelAlmacen() = nombre.empty() ? libreriaPorDefecto : nombre;
}

std::string& ST_Datos::LibreriaLeida(const std::string& llave) {
  static std::map<std::string, std::string> leidas;
  // An unknown key gets an empty entry, which Guardar takes as "nothing was read". References into
  // a std::map survive later insertions, so Guardar can hold one while other keys are added.
  return leidas[llave];
}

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
    // The empty string stands for failure; Guardar checks for it and leaves the existing file
    // alone.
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
  // The file exists but gave no bytes, so it is moved out of the way here; Cargar sets aside only
  // files whose bytes it could not decode.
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
  const std::filesystem::path fichero = engine::DataDirectory::FilePath(Fichero(llave));
  auto copia = [&](int i) {
    std::filesystem::path p = fichero;
    p += i == 0 ? std::string(".damaged") : ".damaged." + std::to_string(i);
    return p;
  };
  // The copies already kept, oldest first. Every damaged file is worth keeping (it may be the
  // player's only progress), but not without end: past the bound the oldest goes.
  std::error_code ec;
  std::vector<std::filesystem::path> guardadas;
  // Gaps are allowed: if only .damaged and .damaged.2 exist, the list holds those two, the second
  // is renamed to .damaged.1 and the new file becomes .damaged.2.
  for (int i = 0; i < copiasDañadas; ++i)
    if (std::filesystem::exists(copia(i), ec)) guardadas.push_back(copia(i));
  std::string descartada;
  // With all five kept, .damaged is removed, .1 to .4 each move down one number and the new file
  // takes .damaged.4. If the removal fails, ec stays set and stops every later step, so nothing is
  // renamed.
  if (static_cast<int>(guardadas.size()) == copiasDañadas) {
    std::filesystem::remove(guardadas.front(), ec);
    if (!ec) descartada = "; the oldest damaged copy " + guardadas.front().string() + " was dropped";
    guardadas.erase(guardadas.begin());
  }
  // Closed up from .damaged on, so the numbers keep the order in which the files went bad.
  for (size_t i = 0; i < guardadas.size() && !ec; ++i)
    if (guardadas[i] != copia(static_cast<int>(i))) std::filesystem::rename(guardadas[i], copia(static_cast<int>(i)), ec);
  const std::filesystem::path apartado = copia(static_cast<int>(guardadas.size()));
  // A rename replaces its target: never move the file onto a copy that is still there.
  if (!ec && std::filesystem::exists(apartado, ec)) ec = std::make_error_code(std::errc::file_exists);
  if (!ec) std::filesystem::rename(fichero, apartado, ec);
  // On failure the unreadable file stays under its own name, where the next successful save
  // replaces it.
  if (ec) {
    engine::Log::Error("Save file " + fichero.string() + " cannot be read (" + motivo +
                       ") nor moved aside (" + ec.message() + "); going on with a fresh record");
    return;
  }
  engine::Log::Error("Save file " + fichero.string() + " cannot be read (" + motivo + "); moved aside to " +
                     apartado.string() + descartada + ", going on with a fresh record");
}
