/*
 * Fills the names and remarks of the scene's objects from the text table in the stored language.
 * One field list, IdiomaEscenaJuegoCampos.h, is included several times with a different TEXTO
 * macro, and yields the reflected fields, the name-to-member map and the table of rows.
 * CambiarIdioma walks those rows, finds the object and its component, and writes each text through
 * the class's field table.
 */
#include "game/core/IdiomaEscenaJuego.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/TypeRegistration.h"

void IdiomaEscenaJuego::Reflect(engine::TypeBuilder<IdiomaEscenaJuego>& t) {
  // Each TEXTO entry expands to one more Field call in this chain, so the statement may only end
  // after the include.
  t.Field("resourceFile", &IdiomaEscenaJuego::resourceFile)
      .Field("defaultlanguage", &IdiomaEscenaJuego::defaultlanguage)
      .Field("lang", &IdiomaEscenaJuego::lang)
#define TEXTO(campo, clase, nombre, o1, o2, o3) .Field(#campo, &IdiomaEscenaJuego::campo)
#include "game/core/IdiomaEscenaJuegoCampos.h"
#undef TEXTO
      .Operation("CambiarIdioma", &IdiomaEscenaJuego::CambiarIdioma);
}
VG_REGISTER_COMPONENT(IdiomaEscenaJuego);

namespace {

using Miembro = engine::Ref<engine::GameObject> IdiomaEscenaJuego::*;

// Ties a row's campo string to the member of the same name. Both come from the same list, so a new
// entry there reaches the map and the table together.
const std::map<std::string, Miembro>& Miembros() {
  static const std::map<std::string, Miembro> m = {
#define TEXTO(campo, clase, nombre, o1, o2, o3) {#campo, &IdiomaEscenaJuego::campo},
#include "game/core/IdiomaEscenaJuegoCampos.h"
#undef TEXTO
  };
  return m;
}

// Writes a text field of `c` through its class table; false when the class has no such field.
bool Asignar(engine::Component& c, const char* campo, const std::string& texto) {
  // The field is found by name at run time, so this code needs no header of the class it writes
  // to.
  const engine::FieldInfo* f = c.Type().FindField(campo);
  if (!f || f->kind != engine::FieldKind::String) return false;
  f->read(&c, engine::Json(texto), engine::NullContext::Instance());
  return true;
}

}  // namespace

// Unused keys in a row must be empty strings, not null, because CambiarIdioma reads their first
// character.
const std::vector<IdiomaEscenaJuego::Texto>& IdiomaEscenaJuego::Tabla() {
  static const std::vector<Texto> tabla = {
#define TEXTO(campo, clase, nombre, o1, o2, o3) {#campo, clase, nombre, {o1, o2, o3}},
#include "game/core/IdiomaEscenaJuegoCampos.h"
#undef TEXTO
  };
  return tabla;
}

// Null means either that no member has the row's name or that the reference is empty; the caller
// treats both alike.
engine::GameObject* IdiomaEscenaJuego::Objeto(const Texto& fila) const {
  auto it = Miembros().find(fila.campo);
  return it == Miembros().end() ? nullptr : (this->*(it->second)).Get();
}

// Returns the first match in component order, so a second component of the same class on the
// object is not reached.
engine::Component* IdiomaEscenaJuego::Componente(engine::GameObject& objeto, const char* clase) {
  const engine::TypeInfo* tipo = engine::TypeRegistry::Find(clase);
  if (!tipo) return nullptr;
  for (engine::Component* c : objeto.Components())
    if (c->Type().IsA(*tipo)) return c;
  return nullptr;
}

void IdiomaEscenaJuego::CambiarIdioma() {
  lines.resourceFile = resourceFile;
  lines.defaultlanguage = defaultlanguage;
  lang = engine::Settings::GetString("prefsLanguage", "es");
  lines.loadLanguage(lang);
  const std::string yo = gameObject()->Path();
  for (const Texto& fila : Tabla()) {
    engine::GameObject* objeto = Objeto(fila);
    // A missing reference costs only its own row; the remaining texts are still set.
    if (!objeto) {
      engine::Log::Error(yo + ": IdiomaEscenaJuego." + fila.campo + " names no object; its texts are not set");
      continue;
    }
    // A class of a part of the house still to come is not registered yet: its texts go to the
    // interactive component standing in for it, if the object has one. A registered class missing
    // from its object is a fault of the scene.
    const bool registrada = engine::TypeRegistry::Find(fila.clase) != nullptr;
    // If the class is not registered and the object has no claseBase component either, the row is
    // skipped without an error line.
    engine::Component* c = Componente(*objeto, registrada ? fila.clase : claseBase);
    if (!c) {
      if (registrada)
        engine::Log::Error(yo + ": '" + objeto->Path() + "' (IdiomaEscenaJuego." + fila.campo + ") has no " +
                           fila.clase + "; its texts are not set");
      continue;
    }
    if (*fila.nombre) Asignar(*c, "Nombre", lines.GetLine(fila.nombre));
    // Key and field share the index: i = 1 writes the second remark key's text to observacion_2.
    // An empty key stops the condition early, so that field is neither written nor reported.
    for (int i = 0; i < 3; ++i)
      if (*fila.observaciones[i] && !Asignar(*c, camposObservacion[i], lines.GetLine(fila.observaciones[i])))
        engine::Log::Error(yo + ": " + fila.clase + " on '" + objeto->Path() + "' has no text field " +
                           camposObservacion[i]);
  }
}
