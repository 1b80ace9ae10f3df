/*
 * Finds classes, fields and operations by name at run time, so callers need not include the
 * headers of the classes they reach. A failed lookup ends in null, false, an empty optional or the
 * caller's fallback, not in an error. Values travel as JSON through each field's own write and
 * read functions, and a special write context catches the object behind a reference.
 */
#include "game/player/ST_EnlaceTardio.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace {

/// Writes references as the object itself, so a reference field can be followed.
struct Objetos : engine::WriteContext {
  engine::GameObject* visto = nullptr;
  engine::Json NameOf(engine::GameObject* object) override {
    visto = object;
    return object ? engine::Json("objeto") : engine::Json();
  }
};

}  // namespace

bool ST_EnlaceTardio::EsDeClase(const engine::Component* c, const char* nombreClase) {
  if (!c) return false;
  const engine::TypeInfo* clase = engine::TypeRegistry::Find(nombreClase);
  return clase && c->Type().IsA(*clase);
}

// Compares the type's own name, so a derived class fails here although it passes EsDeClase.
bool ST_EnlaceTardio::EsExactamente(const engine::Component* c, const char* nombreClase) {
  return c && c->Type().Name() == nombreClase;
}

engine::Component* ST_EnlaceTardio::BuscarEn(engine::GameObject* objeto, const char* nombreClase) {
  if (!objeto) return nullptr;
  for (engine::Component* c : objeto->GetComponentsInChildren<engine::Component>(true))
    if (EsDeClase(c, nombreClase)) return c;
  return nullptr;
}

engine::Component* ST_EnlaceTardio::Buscar(const char* nombreClase) {
  const engine::TypeInfo* clase = engine::TypeRegistry::Find(nombreClase);
  engine::Engine* engine = engine::Engine::Current();
  if (!clase || !engine) return nullptr;
  return engine->scenes().FindObjectOfType(*clase, true);
}

std::optional<engine::Json> ST_EnlaceTardio::Leer(const engine::Component* c, const char* campo) {
  if (!c) return std::nullopt;
  const engine::FieldInfo* f = c->Type().FindField(campo);
  if (!f) return std::nullopt;
  Objetos ctx;
  return f->write(c, ctx);
}

// The fallback also covers a null component and a field whose value is not a boolean.
bool ST_EnlaceTardio::LeerBandera(const engine::Component* c, const char* campo, bool siFalta) {
  std::optional<engine::Json> v = Leer(c, campo);
  return v && v->is_boolean() ? v->get<bool>() : siFalta;
}

bool ST_EnlaceTardio::AsignarBandera(engine::Component* c, const char* campo, bool valor) {
  if (!c) return false;
  const engine::FieldInfo* f = c->Type().FindField(campo);
  // The kind is checked first so that a JSON boolean is not fed to a field of another type.
  if (!f || f->kind != engine::FieldKind::Bool) return false;
  f->read(c, engine::Json(valor), engine::NullContext::Instance());
  return true;
}

engine::GameObject* ST_EnlaceTardio::LeerObjetoReferido(const engine::Component* c, const char* campo) {
  if (!c) return nullptr;
  const engine::FieldInfo* f = c->Type().FindField(campo);
  if (!f || (f->kind != engine::FieldKind::ObjectRef && f->kind != engine::FieldKind::ComponentRef)) return nullptr;
  Objetos ctx;
  // The JSON is discarded; the write is run only so that NameOf leaves the object in `visto`.
  f->write(c, ctx);
  return ctx.visto;
}

bool ST_EnlaceTardio::Llamar(engine::Component* c, const char* operacion) {
  if (!c) return false;
  const engine::OperationInfo* op = c->Type().FindOperation(operacion);
  // The call below passes an empty argument list, so operations that expect arguments are refused.
  if (!op || op->arity != 0) return false;
  op->call(c, {});
  return true;
}
