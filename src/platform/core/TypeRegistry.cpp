/*
 * Keeps a process-wide map from type name to type table. Registration runs during static
 * initialisation, so the map is built on first use, whatever order the callers start in.
 */
#include "platform/core/TypeRegistry.h"

#include <map>

#include "platform/core/TypeInfo.h"

namespace engine {

namespace {
std::map<std::string, const TypeInfo*>& Types() {
  static std::map<std::string, const TypeInfo*> types;
  return types;
}
}  // namespace

// Stores only the address, so the table must outlive the registry; a repeated name replaces the
// earlier entry.
void TypeRegistry::Register(const TypeInfo& type) { Types()[type.Name()] = &type; }

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> all;
  for (auto& [name, t] : Types()) all.push_back(t);
  return all;
}

}  // namespace engine
