// Reaching classes of the house by their registered name: the player and its buttons test what
// they look at or hold against kinds (the duct opening, the drone, the mirror...) and read or set
// their flags, and the link holds as soon as such a class is registered.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Json.h"

struct ST_EnlaceTardio {
  /// Whether `c` is of the class registered as `nombreClase` or one derived from it; false when
  /// no such class is registered.
  static bool EsDeClase(const engine::Component* c, const char* nombreClase);
  /// Whether `c`'s class is exactly the one registered as `nombreClase`.
  static bool EsExactamente(const engine::Component* c, const char* nombreClase);
  /// The first component of that class on `objeto` or below it (inactive ones included).
  static engine::Component* BuscarEn(engine::GameObject* objeto, const char* nombreClase);
  /// The first component of that class in the loaded scenes.
  static engine::Component* Buscar(const char* nombreClase);
  /// A field's value, or nothing when the class has no such field.
  static std::optional<engine::Json> Leer(const engine::Component* c, const char* campo);
  /// A boolean field; `siFalta` when there is no such field.
  static bool LeerBandera(const engine::Component* c, const char* campo, bool siFalta);
  /// Writes a boolean field; false when there is no such field.
  static bool AsignarBandera(engine::Component* c, const char* campo, bool valor);
  /// The object a reference field (to an object or a component) points at, or null.
  static engine::GameObject* LeerObjetoReferido(const engine::Component* c, const char* campo);
  /// Calls an operation without arguments; false when the class has none of that name.
  static bool Llamar(engine::Component* c, const char* operacion);
};
