/*
 * Builds the root object that wraps a saved record and finds the record again on reading; both
 * directions share the same class and member names, so a change to either constant affects both.
 */
#include "game/core/Archivo.h"

void Archivo::Envolver(engine::NrbfDocument& doc, int32_t libreria, int32_t datoId) {
  engine::NrbfObject& archivo = doc.NewClass(nombreClase, libreria);
  archivo.AddMember(miembroDato, engine::NrbfTypeInfo::Object(), engine::NrbfValue::Reference(datoId));
  doc.SetRootId(archivo.Id());
}

const engine::NrbfObject* Archivo::Dato(const engine::NrbfDocument& doc, std::string& error) {
  const engine::NrbfObject* root = doc.Root();
  if (!root || !root->IsClass() || root->ShortClassName() != nombreClase) {
    error = "the stream's root is " + (root ? root->Describe() : std::string("missing")) + ", not an Archivo";
    return nullptr;
  }
  const engine::NrbfObject::Member* dato = root->FindMember(miembroDato);
  if (!dato) {
    error = "the Archivo has no member dato";
    return nullptr;
  }
  if (dato->value.IsNull()) {
    error = "the Archivo's dato is empty";
    return nullptr;
  }
  // A value that resolves to no object is described from the value itself in the message, since
  // there is no object to ask.
  const engine::NrbfObject* record = doc.Resolve(dato->value);
  if (!record || !record->IsClass()) {
    error = "the Archivo's dato holds " + (record ? record->Describe() : dato->value.Describe()) + ", not a record";
    return nullptr;
  }
  return record;
}
