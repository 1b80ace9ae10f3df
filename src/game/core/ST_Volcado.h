// The text form of a saved record that the save tool prints and edits: the class name on the
// first line, then one line per member in declared order ("skinsPorObjeto=10",
// "activado=true", "cartas_Desbloqueado[300]=0100..."), and "member=value" assignments.
#pragma once

#include <string>
#include <string_view>

class ST_Volcado {
 public:
  /// The record as text, every line ending in a newline.
  template <class T>
  static std::string Volcar(const T& registro) {
    std::string texto = std::string(T::nombreClase) + "\n";
    for (const auto& campo : T::Campos()) texto += campo.Linea(registro) + "\n";
    return texto;
  }

  /// Applies one "member=value" to `registro`; false with `error` for an unknown member or a
  /// value that does not fit it (the record is then unchanged).
  template <class T>
  static bool Asignar(T& registro, std::string_view asignacion, std::string& error) {
    size_t igual = asignacion.find('=');
    if (igual == std::string_view::npos) {
      error = "'" + std::string(asignacion) + "' is not of the form member=value";
      return false;
    }
    std::string_view miembro = asignacion.substr(0, igual);
    // "member[LENGTH]" as the dump prints it is accepted too, when LENGTH is the array's.
    std::string_view longitud;
    if (size_t corchete = miembro.find('['); corchete != std::string_view::npos && miembro.back() == ']') {
      longitud = miembro.substr(corchete + 1, miembro.size() - corchete - 2);
      miembro = miembro.substr(0, corchete);
    }
    for (const auto& campo : T::Campos()) {
      if (campo.Nombre() != miembro) continue;
      if (!longitud.empty() && longitud != std::to_string(campo.Longitud(registro))) {
        error = campo.Nombre() + " is not an array of " + std::string(longitud) + " flags";
        return false;
      }
      return campo.Asignar(registro, asignacion.substr(igual + 1), error);
    }
    error = std::string(T::nombreClase) + " has no member '" + std::string(miembro) + "'";
    return false;
  }
};
