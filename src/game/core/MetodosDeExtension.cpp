/*
 * Collects tagged transforms by walking the tree depth first, with one output list handed down
 * through the recursion.
 */
#include "game/core/MetodosDeExtension.h"

#include "platform/core/GameObject.h"

std::vector<engine::Transform*> MetodosDeExtension::ObtenerHijosPorTag(engine::Transform& transform,
                                                                      const std::string& tag) {
  std::vector<engine::Transform*> out;
  AlgoritmoRecursivo(out, transform, tag);
  return out;
}

void MetodosDeExtension::AlgoritmoRecursivo(std::vector<engine::Transform*>& contenedor, engine::Transform& transform,
                                           const std::string& tag) {
  // Children go before the node itself: a tagged root with tagged children A and B gives A, B,
  // root.
  for (engine::Transform* child : transform.children()) AlgoritmoRecursivo(contenedor, *child, tag);
  if (transform.gameObject()->tag == tag) contenedor.push_back(&transform);
}
