// Every registered component class by name, for scene files and scripts.
#pragma once

#include <string>
#include <vector>

namespace engine {

class TypeInfo;

class TypeRegistry {
 public:
  static void Register(const TypeInfo& type);
  static const TypeInfo* Find(const std::string& name);
  static std::vector<const TypeInfo*> All();
};

}  // namespace engine
