// Searches of an object's tree by tag.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Transform.h"

struct MetodosDeExtension {
  /// Every descendant of `transform`, and `transform` itself, whose tag is `tag`, deeper objects
  /// before their parents and earlier children before later ones.
  static std::vector<engine::Transform*> ObtenerHijosPorTag(engine::Transform& transform, const std::string& tag);
  static void AlgoritmoRecursivo(std::vector<engine::Transform*>& contenedor, engine::Transform& transform,
                                 const std::string& tag);
};
