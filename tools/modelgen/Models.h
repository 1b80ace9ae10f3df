// The house's props: each recipe builds its model and, where the prop needs a second look (glass,
// a screen, a shade, a crown of leaves), a second model written as NAME_2.
#pragma once

#include <string>
#include <vector>

#include "MeshBuilder.h"

namespace modelgen {

struct PropRecipe {
  std::string name;
  void (*build)(MeshBuilder& body, MeshBuilder& second);
};

/// Every prop the generator writes, in a fixed order.
const std::vector<PropRecipe>& Recipes();

}  // namespace modelgen
