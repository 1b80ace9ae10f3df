// The house's textures: each a recipe that paints one 512 x 512 tile, meant to cover 2 m x 2 m
// and to repeat without a seam on both axes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace texgen {

constexpr int kTileSize = 512;

struct TextureRecipe {
  std::string name;
  uint32_t seed;  // fixed, so every build paints the same pixels
  void (*paint)(Canvas&, uint32_t seed);
};

/// Every texture the generator writes, in a fixed order.
const std::vector<TextureRecipe>& Recipes();

}  // namespace texgen
