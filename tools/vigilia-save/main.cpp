// vigilia-save: looks at and edits the game's save files (datos.dat, anuncios_personalizados.dat)
// from the command line, through the same store code the game uses.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ES_Anuncios_Personalizados.h"
#include "game/core/ES_Datos.h"
#include "game/core/ST_Datos.h"
#include "game/core/ST_Volcado.h"
#include "platform/core/DataDirectory.h"

namespace {

// Printed to stdout when help is asked for, and to stderr by Usage after the problem. Its last
// promise rests on Set, which writes only once every assignment has been accepted.
const char* const kUsage =
    "usage:\n"
    "  vigilia-save dump FILE                  print the record a save file holds\n"
    "  vigilia-save new datos FILE             write a fresh progress record (ES_Datos)\n"
    "  vigilia-save new anuncios FILE          write a fresh consent record (ES_Anuncios_Personalizados)\n"
    "  vigilia-save set FILE member=value ...  change members and write the file back\n"
    "  vigilia-save --help\n"
    "\n"
    "dump prints the record's class, then member=value per member in declared order; a flag\n"
    "array prints as member[LENGTH]= and one 1 or 0 per element, a boolean as true or false.\n"
    "set takes values in the same form: an integer, true/false, or a 0/1 string as long as the\n"
    "array. Files are replaced atomically; on any error the file is left as it was.\n";

// For trouble with a file or its contents. The 1 it returns becomes the exit status, so a script
// can tell this from the 2 that Usage returns for a mistyped command line.
int Fail(const std::string& file, const std::string& problem) {
  std::fprintf(stderr, "vigilia-save: %s: %s\n", file.c_str(), problem.c_str());
  return 1;
}

int Usage(const char* problem) {
  std::fprintf(stderr, "vigilia-save: %s\n%s", problem, kUsage);
  return 2;
}

// Empty bytes count as a failed serialization and are refused before the write, so a bad record
// never replaces a good file with an empty one. On false, callers pass error on to Fail.
bool WriteFile(const std::string& file, const std::string& bytes, std::string& error) {
  if (bytes.empty()) {
    error = "the record could not be written as a stream";
    return false;
  }
  return engine::DataDirectory::WriteFileAtomic(file, bytes, &error);
}

template <class T>
int Dump(const std::string& file, const std::string& bytes) {
  std::string error;
  std::optional<T> record = ST_Datos::Deserializar<T>(bytes, error);
  if (!record) return Fail(file, error);
  std::fputs(ST_Volcado::Volcar(*record).c_str(), stdout);
  return 0;
}

// Edits a copy in memory and writes it once at the end. Assignments apply in command-line order
// and the first one refused returns early: if the second of three fails, the first is dropped with
// the record and the file is not touched.
template <class T>
int Set(const std::string& file, const std::string& bytes, const std::vector<std::string>& assignments) {
  std::string error, library;
  std::optional<T> record = ST_Datos::Deserializar<T>(bytes, error, &library);
  if (!record) return Fail(file, error);
  for (const std::string& a : assignments)
    if (!ST_Volcado::Asignar(*record, a, error)) return Fail(file, error);
  // The file keeps the library name it was written with.
  if (!WriteFile(file, ST_Datos::Serializar(*record, library), error)) return Fail(file, error);
  return 0;
}

// Starts from a value-initialized T, so the defaults are whatever the record class gives its
// members. No library name is passed, unlike in Set, because there is no earlier file to take one
// from.
template <class T>
int New(const std::string& file) {
  std::string error;
  if (!WriteFile(file, ST_Datos::Serializar(T{}), error)) return Fail(file, error);
  return 0;
}

// Reads FILE and hands it to the command for the kind of record it holds.
template <class Command>
int WithRecord(const std::string& file, Command command) {
  std::optional<std::string> bytes = engine::DataDirectory::ReadFile(file);
  std::error_code ec;
  // The error_code overload returns false instead of throwing when the path cannot be examined.
  if (!bytes || !std::filesystem::is_regular_file(file, ec)) return Fail(file, "cannot be opened");
  std::string error;
  std::optional<std::string> kind = ST_Datos::ClaseDelDato(*bytes, error);
  if (!kind) return Fail(file, "not a readable save file: " + error);
  // The empty record only carries its type: the command's generic lambda reads it through
  // decltype(kind) to pick Dump<T> or Set<T>. A new record class needs a line here and a branch
  // under "new" in main.
  if (*kind == ES_Datos::nombreClase) return command(ES_Datos{}, *bytes);
  if (*kind == ES_Anuncios_Personalizados::nombreClase) return command(ES_Anuncios_Personalizados{}, *bytes);
  return Fail(file, "holds a record of class " + *kind + ", which this tool does not know");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command given");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "dump") {
    if (args.size() != 2) return Usage("dump takes one FILE");
    const std::string& file = args[1];
    return WithRecord(file, [&](auto kind, const std::string& bytes) { return Dump<decltype(kind)>(file, bytes); });
  }
  if (command == "new") {
    if (args.size() != 3) return Usage("new takes a record kind (datos or anuncios) and a FILE");
    if (args[1] == "datos") return New<ES_Datos>(args[2]);
    if (args[1] == "anuncios") return New<ES_Anuncios_Personalizados>(args[2]);
    // The joined string is a temporary that lives until the end of the full expression, so the
    // pointer stays valid while Usage prints it.
    return Usage(("unknown record kind '" + args[1] + "' (datos or anuncios)").c_str());
  }
  if (command == "set") {
    if (args.size() < 3) return Usage("set takes a FILE and at least one member=value");
    const std::string& file = args[1];
    // For "set FILE a=1 b=2" args holds four strings, and the assignments are the last two.
    std::vector<std::string> assignments(args.begin() + 2, args.end());
    return WithRecord(file, [&](auto kind, const std::string& bytes) {
      return Set<decltype(kind)>(file, bytes, assignments);
    });
  }
  return Usage(("unknown command '" + command + "'").c_str());
}
