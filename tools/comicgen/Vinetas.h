// The comic's six panels, painted at any size in one style: night colours, ink outlines,
// halftone shading, a vignette and a printed frame.
#pragma once

#include <string>
#include <vector>

#include "Lienzo.h"

namespace comicgen {

struct Vineta {
  std::string nombre;
  void (*pintar)(Lienzo&);
};

const std::vector<Vineta>& Vinetas();
/// The finish every panel gets: halftone dots in the shadows, paper grain, vignette, frame.
void Acabado(Lienzo& l, uint32_t semilla);

}  // namespace comicgen
