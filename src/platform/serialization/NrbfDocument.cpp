/*
 * Keeps objects and libraries in two maps that share one id space, so an id taken in either is
 * refused in the other. Reading adds entries under the ids found in the stream, while building
 * draws fresh ids from a counter that both paths advance. Lookups return pointers into the maps.
 */
#include "platform/serialization/NrbfDocument.h"

#include <algorithm>

namespace engine {

const NrbfObject* NrbfDocument::Find(int32_t id) const {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : &it->second;
}

NrbfObject* NrbfDocument::Find(int32_t id) {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : &it->second;
}

const NrbfObject* NrbfDocument::Resolve(const NrbfValue& value) const {
  return value.IsReference() ? Find(value.ReferenceId()) : nullptr;
}

const std::string* NrbfDocument::FindLibrary(int32_t id) const {
  auto it = libraries_.find(id);
  return it == libraries_.end() ? nullptr : &it->second;
}

bool NrbfDocument::AddObject(NrbfObject object) {
  int32_t id = object.Id();
  if (objects_.count(id) || libraries_.count(id)) return false;
  // Keeps the counter at the highest id seen: after ids 3 and 7 are added, NextId gives 8.
  lastId_ = std::max(lastId_, id);
  objects_.emplace(id, std::move(object));
  return true;
}

bool NrbfDocument::AddLibrary(int32_t id, std::string name) {
  if (objects_.count(id) || libraries_.count(id)) return false;
  lastId_ = std::max(lastId_, id);
  libraries_.emplace(id, std::move(name));
  return true;
}

int32_t NrbfDocument::NextId() { return ++lastId_; }

int32_t NrbfDocument::NewLibrary(std::string name) {
  int32_t id = NextId();
  libraries_.emplace(id, std::move(name));
  return id;
}

// The returned reference stays valid while more objects are added, since std::map does not move
// its nodes.
NrbfObject& NrbfDocument::NewClass(std::string className, int32_t libraryId) {
  int32_t id = NextId();
  return objects_.emplace(id, NrbfObject::MakeClass(id, std::move(className), libraryId)).first->second;
}

NrbfObject& NrbfDocument::NewArray(NrbfTypeInfo elementType, std::vector<int32_t> lengths) {
  int32_t id = NextId();
  return objects_.emplace(id, NrbfObject::MakeArray(id, std::move(elementType), std::move(lengths))).first->second;
}

NrbfObject& NrbfDocument::NewPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements) {
  // The array starts with the right number of nulls and then takes over the given values; their
  // count is read before the move.
  NrbfObject& array = NewArray(NrbfTypeInfo::Primitive(type), {static_cast<int32_t>(elements.size())});
  array.Elements() = std::move(elements);
  return array;
}

int32_t NrbfDocument::NewString(std::string text) {
  int32_t id = NextId();
  objects_.emplace(id, NrbfObject::MakeString(id, std::move(text)));
  return id;
}

}  // namespace engine
