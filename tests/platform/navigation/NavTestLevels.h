// Small levels built from boxes for the navigation tests and benchmark.
#pragma once

#include "platform/navigation/NavMeshSourceGeometry.h"

namespace engine::navtest {

/// A floor slab whose top is at `y`.
inline void Floor(NavMeshSourceGeometry& g, float x0, float z0, float x1, float z1, float y = 0.0f, uint8_t area = 0) {
  g.AddBox({x0, y - 0.2f, z0}, {x1, y, z1}, area);
}

/// A wall (or any block) standing on `y`.
inline void Block(NavMeshSourceGeometry& g, float x0, float z0, float x1, float z1, float height, float y = 0.0f) {
  g.AddBox({x0, y, z0}, {x1, y + height, z1});
}

/// Steps along +z from (x0..x1, z0) rising from `y` to `y + count * rise`.
inline void Stairs(NavMeshSourceGeometry& g, float x0, float x1, float z0, int count, float run, float rise, float y = 0.0f) {
  for (int i = 0; i < count; ++i)
    g.AddBox({x0, y, z0 + run * i}, {x1, y + rise * (i + 1), z0 + run * (i + 1)});
}

/// 20 x 20 floor with a 2 x 1.5 x 2 block in the middle.
inline NavMeshSourceGeometry BlockRoom() {
  NavMeshSourceGeometry g;
  Floor(g, -10, -10, 10, 10);
  Block(g, -1, -1, 1, 1, 1.5f);
  return g;
}

/// Two floors with a three-metre gap: x in [-10, 0] and x in [3, 8].
inline NavMeshSourceGeometry Islands() {
  NavMeshSourceGeometry g;
  Floor(g, -10, -5, 0, 5);
  Floor(g, 3, -5, 8, 5);
  return g;
}

/// 20 x 20 floor with a 4 x 4 shaft in the middle whose bottom lies 10 m down.
inline NavMeshSourceGeometry Shaft() {
  NavMeshSourceGeometry g;
  Floor(g, -10, -10, 10, -2);
  Floor(g, -10, 2, 10, 10);
  Floor(g, -10, -2, -2, 2);
  Floor(g, 2, -2, 10, 2);
  Floor(g, -2, -2, 2, 2, -10.0f);
  return g;
}

/// Ground floor 10 x 10; upper floor at 3 m over z in [6, 10]; fifteen steps of 0.2 m up
/// along z from 1.5 to 6 at x in [4, 5.5].
inline NavMeshSourceGeometry TwoStoreys() {
  NavMeshSourceGeometry g;
  Floor(g, 0, 0, 10, 10);
  Floor(g, 0, 6, 10, 10, 3.0f);
  Stairs(g, 4, 5.5f, 1.5f, 15, 0.3f, 0.2f);
  return g;
}

/// Ground floor over z in [-10, 0] at y 0, a 2 m wide ramp (x 4..6) from 0.2 m at z 0 up along z to 2.9 m at z 8,
/// and an upper floor over z in [8, 12] at y 3.05; x from 0 to 10.
inline NavMeshSourceGeometry Ramp() {
  NavMeshSourceGeometry g;
  Floor(g, 0, -10, 10, 0);
  Floor(g, 0, 8, 10, 12, 3.05f);
  g.AddTriangle({4, 0.2f, 0}, {6, 0.2f, 0}, {6, 2.9f, 8});
  g.AddTriangle({4, 0.2f, 0}, {6, 2.9f, 8}, {4, 2.9f, 8});
  return g;
}

/// Rooms A (x 0..6) and B (x 10..16), z 0..10, joined by a short corridor (z 4..6) and a long
/// one looping round by z 12..14.
inline NavMeshSourceGeometry TwoCorridors() {
  NavMeshSourceGeometry g;
  Floor(g, 0, 0, 6, 10);
  Floor(g, 10, 0, 16, 10);
  Floor(g, 6, 4, 10, 6);
  Floor(g, 0, 10, 2, 14);
  Floor(g, 2, 12, 14, 14);
  Floor(g, 14, 10, 16, 14);
  return g;
}

/// A house of two storeys: 24 x 16 m, eight rooms a floor divided by walls with doorways,
/// furniture, a staircase, and a stairwell through the upper floor.
inline NavMeshSourceGeometry House() {
  NavMeshSourceGeometry g;
  const float w = 24, d = 16, h = 2.8f, t = 0.15f;
  for (int storey = 0; storey < 2; ++storey) {
    const float y = storey * 3.0f;
    if (storey == 0) {
      Floor(g, 0, 0, w, d, y);
    } else {
      // Upper floor with the stairwell (x 10..11.5, z 1.5..6) left open.
      Floor(g, 0, 0, 10, d, y);
      Floor(g, 11.5f, 0, w, d, y);
      Floor(g, 10, 6, 11.5f, d, y);
    }
    // Outer walls.
    Block(g, 0, 0, w, t, h, y);
    Block(g, 0, d - t, w, d, h, y);
    Block(g, 0, 0, t, d, h, y);
    Block(g, w - t, 0, w, d, h, y);
    // Inner walls: three across (x = 6, 12, 18) and one along (z = 8), each with a 1 m doorway.
    for (int i = 1; i < 4; ++i) {
      const float x = i * 6.0f;
      Block(g, x, t, x + t, 3.0f, h, y);
      Block(g, x, 4.0f, x + t, 11.0f, h, y);
      Block(g, x, 12.0f, x + t, d - t, h, y);
    }
    for (int i = 0; i < 4; ++i) {
      const float x0 = i * 6.0f + t, x1 = (i + 1) * 6.0f;
      Block(g, x0, 8.0f, x0 + 2.0f, 8.0f + t, h, y);
      Block(g, x0 + 3.0f, 8.0f, x1, 8.0f + t, h, y);
    }
    // Furniture: a table and a wardrobe in each room.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j) {
        const float x = i * 6.0f + 1.5f, z = j * 8.0f + 2.0f;
        if (storey == 1 && i == 1 && j == 0) continue;  // the stairwell room
        Block(g, x + 1.0f, z + 1.0f, x + 2.2f, z + 2.0f, 0.75f, y);
        Block(g, x + 3.2f, z + 4.0f, x + 4.2f, z + 4.6f, 2.0f, y);
      }
  }
  // Staircase in the second ground-floor room, rising along z under the stairwell.
  Stairs(g, 10, 11.5f, 1.5f, 15, 0.3f, 0.2f);
  return g;
}

}  // namespace engine::navtest
