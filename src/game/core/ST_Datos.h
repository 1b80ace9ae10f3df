// The save-file store: each record in its own file NAME.dat of the application's private data
// directory, as an MS-NRBF stream whose root Archivo holds the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Archivo.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/NrbfReader.h"

class ST_Datos {
 public:
  enum class ERROR : int32_t { FicheroInexistente = 0 };

  static inline const std::string Extension = ".dat";
  /// The code library the record classes are said to belong to, unless the game sets another.
  static inline const std::string libreriaPorDefecto = "Juego, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  /// How many damaged copies of one file are kept: NAME.dat.damaged, NAME.dat.damaged.1 .. .4.
  static constexpr int copiasDañadas = 5;

  /// The library name written into files that were not read from disk (a setting of the store).
  /// Readers bind by class name, so it matters only to the programs that read the files.
  static const std::string& libreria();
  static void AsignarLibreria(const std::string& nombre);

  /// The application's private data directory.
  static std::string Ruta();
  /// Writes `valor` inside a new Archivo to Ruta/llave.dat, naming the library the loaded file
  /// named (so a file another build wrote stays readable by it), else libreria(). The file is
  /// replaced atomically, so a cut write leaves the previous one whole. False (and an error line)
  /// when it cannot be written.
  template <class T>
  static bool Guardar(const std::string& llave, const T& valor);
  /// The record saved under `llave`. A missing file logs FicheroInexistente; a file that cannot be
  /// read as a T is moved aside to the next free llave.dat.damaged[.N] (the oldest copy dropped
  /// when copiasDañadas are kept) with an error line naming both. Both give no record.
  template <class T>
  static std::optional<T> Cargar(const std::string& llave);
  /// True when Ruta/nombreFichero.dat exists. `extension` is ignored: the name is always
  /// completed with Extension.
  static bool Existe(const std::string& nombreFichero, const std::string& extension);
  static void Error(ERROR error, const std::string& llave);

  // The stream itself, shared with the save tool, which edits files anywhere.
  /// The whole stream for `valor`.
  template <class T>
  static std::string Serializar(const T& valor, const std::string& nombreLibreria = libreria());
  /// The T a stream holds; on failure the reason is in `error`. `nombreLibreria`, when given,
  /// receives the library name the record's class came from.
  template <class T>
  static std::optional<T> Deserializar(std::string_view bytes, std::string& error,
                                       std::string* nombreLibreria = nullptr);
  /// The class name of the record in a stream, or nothing with `error`.
  static std::optional<std::string> ClaseDelDato(std::string_view bytes, std::string& error);

 private:
  static std::string Fichero(const std::string& llave) { return llave + Extension; }
  static std::string Escribir(const engine::NrbfDocument& doc);
  static bool EscribirFichero(const std::string& llave, const std::string& bytes);
  /// The file's bytes; nothing when it is missing (logged) or cannot be opened (set aside).
  static std::optional<std::string> LeerFichero(const std::string& llave);
  /// The record object of a stream, or null with `error`.
  static const engine::NrbfObject* LeerDato(const engine::NrbfReadResult& lectura, std::string& error);
  /// Moves an unreadable save file aside, so that it can be looked at later and the next save
  /// starts clean.
  static void Apartar(const std::string& llave, const std::string& motivo);
  /// The library name read with the file of `llave` (empty: none), kept for its next save.
  static std::string& LibreriaLeida(const std::string& llave);
};

template <class T>
bool ST_Datos::Guardar(const std::string& llave, const T& valor) {
  // Replacing a file that was read keeps its library name; a new file gets the setting's.
  const std::string& leida = LibreriaLeida(llave);
  const bool reemplaza = !leida.empty() && Existe(llave, Extension);
  std::string bytes = Serializar(valor, reemplaza ? leida : libreria());
  return !bytes.empty() && EscribirFichero(llave, bytes);
}

template <class T>
std::optional<T> ST_Datos::Cargar(const std::string& llave) {
  LibreriaLeida(llave).clear();
  std::optional<std::string> bytes = LeerFichero(llave);
  if (!bytes) return std::nullopt;
  std::string error, nombreLibreria;
  std::optional<T> valor = Deserializar<T>(*bytes, error, &nombreLibreria);
  if (valor)
    LibreriaLeida(llave) = nombreLibreria;
  else
    Apartar(llave, error);
  return valor;
}

template <class T>
std::string ST_Datos::Serializar(const T& valor, const std::string& nombreLibreria) {
  engine::NrbfDocument doc;
  int32_t lib = doc.NewLibrary(nombreLibreria);
  engine::NrbfObject& registro = doc.NewClass(T::nombreClase, lib);
  for (const auto& campo : T::Campos()) campo.Escribir(doc, registro, valor);
  Archivo::Envolver(doc, lib, registro.Id());
  return Escribir(doc);
}

template <class T>
std::optional<T> ST_Datos::Deserializar(std::string_view bytes, std::string& error, std::string* nombreLibreria) {
  engine::NrbfReadResult lectura = engine::NrbfReader::Read(bytes);
  const engine::NrbfObject* dato = LeerDato(lectura, error);
  if (!dato) return std::nullopt;
  if (dato->ShortClassName() != T::nombreClase) {
    error = "it holds a " + dato->ClassName() + " where a " + T::nombreClase + " belongs";
    return std::nullopt;
  }
  T valor;
  for (const auto& campo : T::Campos()) {
    std::string motivo;
    if (!campo.Leer(lectura.document, *dato, valor, motivo)) {
      error = std::string(T::nombreClase) + ": " + motivo;
      return std::nullopt;
    }
  }
  if (nombreLibreria) {
    const std::string* nombre = lectura.document.FindLibrary(dato->LibraryId());
    *nombreLibreria = nombre ? *nombre : libreria();
  }
  return valor;
}
