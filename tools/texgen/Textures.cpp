#include "Textures.h"

#include <cmath>

#include "Noise.h"

namespace texgen {
namespace {

constexpr int N = kTileSize;

float PosMod(float a, float n) {
  float r = std::fmod(a, n);
  return r < 0 ? r + n : r;
}

/// Averages a sharp pattern over four points of the pixel, so its edges do not stair-step.
template <class Fn>
Rgb Supersample(Fn fn, int x, int y) {
  Rgb sum;
  for (float oy : {0.25f, 0.75f})
    for (float ox : {0.25f, 0.75f}) sum = sum + fn(x + ox, y + oy);
  return sum * 0.25f;
}

/// Per-pixel speckle in -0.5..0.5.
float Speckle(int x, int y, uint32_t seed) { return HashUnit(x, y, seed) - 0.5f; }

/// Blotches of damp: a darker, yellower body with a darker tide-line at its rim.
Rgb Stains(Rgb c, float u, float v, uint32_t seed, float threshold, float strength) {
  const float s = Fbm(u, v, 2, 2, 5, seed);
  const float body = SmoothStep(threshold, threshold + 0.08f, s);
  const float rim = std::exp(-std::pow((s - threshold - 0.02f) / 0.025f, 2.0f));
  const Rgb tint{0.90f, 0.86f, 0.76f};
  c = Mix(c, c * tint, body * strength);
  return c * (1 - 0.18f * strength * rim);
}

// ---------------------------------------------------------------- wallpapers

// Dark green damask in bands of pointed ovals, each band beside a plain stripe with two gilt lines.
void Damask(Canvas& c, uint32_t seed) {
  const Rgb ground{0.25f, 0.30f, 0.26f}, sheen{0.37f, 0.41f, 0.33f};
  const Rgb gilt{0.50f, 0.44f, 0.29f}, stripe{0.19f, 0.23f, 0.20f};
  const float repeat = 64, band = 44, motifHeight = 128;
  auto pattern = [&](float fx, float fy) -> Rgb {
    fx = PosMod(fx, N);
    fy = PosMod(fy, N);
    const int column = static_cast<int>(fx / repeat);
    const float lx = fx - column * repeat;
    if (lx >= band) {
      const bool line = (lx >= 47 && lx < 49) || (lx >= 59 && lx < 61);
      return line ? gilt * 0.85f : stripe;
    }
    // Half-drop: odd bands are shifted by half a motif.
    const float ly = PosMod(fy + (column % 2) * motifHeight / 2, motifHeight);
    const float X = std::fabs(lx - band / 2) / (band / 2), Y = (ly - motifHeight / 2) / (motifHeight / 2);
    const float frame = 0.92f * std::pow(std::cos(Y * kPi / 2), 0.7f);
    if (std::fabs(X - frame) < 0.08f) return sheen;
    if (X < 0.12f && std::fabs(Y) > 0.72f && std::fabs(Y) < 0.9f) return gilt;
    const float r = std::sqrt(X * X + Y * Y * 2.0f), a = std::atan2(Y, X);
    if (r < 0.1f) return gilt;
    if (r < 0.42f * (0.55f + 0.45f * std::fabs(std::cos(3 * a)))) return sheen;
    for (float side : {-1.0f, 1.0f}) {
      const float ex = (X - 0.3f) / 0.13f, ey = (Y - side * 0.5f) / 0.2f;
      if (ex * ex + ey * ey < 1) return sheen * 0.95f;
    }
    return ground;
  };
  c.Paint([&](int x, int y, float u, float v) {
    Rgb col = Supersample(pattern, x, y);
    col = col * (1 + 0.10f * Fbm(u, v, 3, 3, 4, seed));
    col = Stains(col, u, v, seed + 7, 0.38f, 0.6f);
    return col * (1 + 0.05f * Speckle(x, y, seed));
  });
}

// Faded floral: dusty roses with two leaves on a climbing stem, over a pale ground.
void Floral(Canvas& c, uint32_t seed) {
  const Rgb ground{0.55f, 0.50f, 0.43f}, petal{0.56f, 0.34f, 0.34f}, heart{0.58f, 0.48f, 0.26f};
  const Rgb leaf{0.36f, 0.42f, 0.31f}, stem{0.38f, 0.40f, 0.30f};
  const int cells = 6;
  const float cell = static_cast<float>(N) / cells;
  auto pattern = [&](float fx, float fy) -> Rgb {
    // Each column of flowers climbs a wavy stem; odd columns are dropped by half a cell.
    Rgb col = ground;
    const int cx = static_cast<int>(PosMod(fx, N) / cell);
    for (int dc = -1; dc <= 1; ++dc) {
      const int column = Wrap(cx + dc, cells);
      const float baseX = (column + 0.5f) * cell;
      const float drop = (column % 2) * cell / 2;
      const float stemX = baseX + 0.16f * cell * std::sin((fy - drop) / cell * 2 * kPi);
      if (std::fabs(WrapDelta(fx, stemX, N)) < 1.3f) col = stem;
      const int row = static_cast<int>(PosMod(fy - drop, N) / cell);
      for (int dr = -1; dr <= 1; ++dr) {
        const int r = Wrap(row + dr, cells);
        const float jitter = (HashUnit(column, r, seed) - 0.5f) * 0.2f * cell;
        const float centreY = PosMod((r + 0.5f) * cell + drop, N);
        const float centreX = baseX + jitter * 0.3f;
        const float dx = WrapDelta(fx, centreX, N), dy = WrapDelta(fy, centreY, N);
        const float turn = HashUnit(column, r, seed + 1) * 2 * kPi;
        for (float side : {-1.0f, 1.0f}) {
          // A leaf: an ellipse leaning out from the flower.
          const float a = turn + side * 1.9f;
          const float lx = dx - std::cos(a) * 0.26f * cell, ly = dy - std::sin(a) * 0.26f * cell;
          const float px = lx * std::cos(a) + ly * std::sin(a), py = -lx * std::sin(a) + ly * std::cos(a);
          if ((px * px) / (0.14f * 0.14f * cell * cell) + (py * py) / (0.06f * 0.06f * cell * cell) < 1) col = leaf;
        }
        const float rr = std::sqrt(dx * dx + dy * dy) / cell, ang = std::atan2(dy, dx) + turn;
        const float edge = 0.2f * (0.62f + 0.38f * std::fabs(std::cos(2.5f * ang)));
        if (rr < edge) col = rr < 0.055f ? heart : petal * (0.85f + 0.6f * rr);
      }
    }
    return col;
  };
  c.Paint([&](int x, int y, float u, float v) {
    Rgb col = Supersample(pattern, x, y);
    // Faded unevenly: the print sinks back towards the ground in broad patches.
    const float fade = 0.35f + 0.3f * (0.5f + 0.5f * Fbm(u, v, 2, 2, 4, seed + 3));
    col = Mix(col, ground, fade);
    col = col * (1 + 0.08f * Fbm(u, v, 4, 4, 4, seed + 5));
    col = Stains(col, u, v, seed + 9, 0.34f, 0.7f);
    return col * (1 + 0.04f * Speckle(x, y, seed));
  });
}

// ---------------------------------------------------------------- wood

/// The colour of wood with rings running along v: `t` counts rings across the board.
Rgb WoodGrain(Rgb base, float t, float u, float v, int x, int y, uint32_t seed) {
  const float ring = Fract(t);
  const float late = SmoothStep(0.55f, 0.9f, ring) * (1 - SmoothStep(0.92f, 1.0f, ring));
  Rgb col = base * (1 - 0.28f * late);
  // Pores: fine dark streaks drawn out along the grain.
  const float pores = Gradient(u * 128, v * 8, 128, 8, seed + 11);
  col = col * (1 - 0.10f * SmoothStep(0.2f, 0.5f, pores));
  return col * (1 + 0.03f * Speckle(x, y, seed));
}

// Floor boards: twelve rows of planks running along v, each column with staggered butt joints.
void Floorboards(Canvas& c, uint32_t seed) {
  const int planks = 12;
  struct Plank {
    float joint[2];
  };
  std::vector<Plank> columns(planks);
  Rng rng(seed);
  for (auto& p : columns) {
    p.joint[0] = rng.Range(0, N / 2.0f);
    p.joint[1] = p.joint[0] + N / 2.0f + rng.Range(-60, 60);
  }
  c.Paint([&](int x, int y, float u, float v) {
    const int column = x * planks / N;
    const float left = static_cast<float>(column) * N / planks, width = static_cast<float>(N) / planks;
    const float lx = x + 0.5f - left;
    const Plank& p = columns[column];
    // Which board of the column, and how near its ends.
    int board = 0;
    float endDistance = 1e9f;
    for (int j = 0; j < 2; ++j) endDistance = std::min(endDistance, std::fabs(WrapDelta(y + 0.5f, p.joint[j], N)));
    const float yy = PosMod(y + 0.5f - p.joint[0], N);
    board = yy < p.joint[1] - p.joint[0] ? 0 : 1;
    const float tone = HashUnit(column, board, seed);
    Rgb base = Mix(Rgb{0.30f, 0.20f, 0.12f}, Rgb{0.42f, 0.29f, 0.17f}, tone);
    const float warp = 1.4f * Fbm(u, v, 3, 2, 3, seed + column * 31 + board * 7);
    const float t = lx / width * 3.0f + warp + tone * 5;
    Rgb col = WoodGrain(base, t, u, v, x, y, seed + column);
    // Worn paths lighten the middle of the room; the edges of each board are eased and darker.
    col = col * (1 + 0.08f * Fbm(u, v, 2, 2, 3, seed + 99));
    const float edge = std::min(lx, width - lx);
    col = col * (0.78f + 0.22f * SmoothStep(0.0f, 4.0f, edge));
    if (edge < 1.2f || endDistance < 1.0f) col = Rgb{0.07f, 0.05f, 0.035f};
    return col;
  });
}

// Furniture wood: one wide board of flowing grain along v with a couple of knots.
void FurnitureGrain(Canvas& c, uint32_t seed) {
  Rng rng(seed);
  struct Knot {
    float x, y, r;
  };
  Knot knots[3];
  for (auto& k : knots) k = {rng.Range(0, N), rng.Range(0, N), rng.Range(9, 16)};
  const Rgb base{0.36f, 0.23f, 0.13f};
  c.Paint([&](int x, int y, float u, float v) {
    float t = u * 24 + 1.6f * Fbm(u, v, 2, 1, 4, seed) + 0.2f * Fbm(u, v, 8, 2, 2, seed + 1);
    Rgb knotTint{1, 1, 1};
    for (const Knot& k : knots) {
      const float dx = WrapDelta(x + 0.5f, k.x, N), dy = WrapDelta(y + 0.5f, k.y, N) * 0.5f;
      const float d = std::sqrt(dx * dx + dy * dy);
      // The rings part around the knot and close again behind it.
      t += 2.5f * dx / (d + 0.5f * k.r) * std::exp(-d / (3 * k.r));
      if (d < k.r * 0.6f) knotTint = Rgb{0.6f, 0.55f, 0.5f};
    }
    Rgb col = WoodGrain(base, t, u, v, x, y, seed);
    col = col * (1 + 0.07f * Fbm(u, v, 3, 1, 3, seed + 5));
    return col * knotTint;
  });
}

// ---------------------------------------------------------------- tiles and plaster

// Kitchen tiles: 16 x 16 glazed squares (12.5 cm) in two close tones, grey grout, old dirt.
void KitchenTiles(Canvas& c, uint32_t seed) {
  const int tiles = 16;
  const float size = static_cast<float>(N) / tiles;
  const Rgb cream{0.66f, 0.65f, 0.58f}, sage{0.52f, 0.59f, 0.54f}, grout{0.30f, 0.29f, 0.26f};
  c.Paint([&](int x, int y, float u, float v) {
    // The grout lines straddle the tile borders, so the wrap splits one in two.
    const float fx = PosMod(x + 0.5f + size / 2, N), fy = PosMod(y + 0.5f + size / 2, N);
    const int tx = static_cast<int>(fx / size), ty = static_cast<int>(fy / size);
    const float lx = fx - tx * size, ly = fy - ty * size;
    const float edge = std::min(std::min(lx, size - lx), std::min(ly, size - ly));
    const float dirt = Fbm(u, v, 4, 4, 4, seed + 3);
    if (edge < 1.6f) return grout * (1 + 0.25f * dirt + 0.1f * Speckle(x, y, seed));
    Rgb col = (tx + ty) % 2 ? sage : cream;
    col = col * (0.94f + 0.1f * HashUnit(tx, ty, seed));
    // Glaze rounds off towards the grout.
    col = col * (0.80f + 0.20f * SmoothStep(1.6f, 5.0f, edge));
    // Crazing on a few tiles: a fine net of darker lines.
    if (HashUnit(tx, ty, seed + 1) < 0.18f) {
      const Cells k = Cellular(u, v, 96, seed + 2);
      if (k.f2 - k.f1 < 0.05f) col = col * 0.86f;
    }
    col = col * (1 - 0.10f * SmoothStep(0.1f, 0.8f, dirt));
    return col * (1 + 0.02f * Speckle(x, y, seed));
  });
}

// Plaster: mottled, trowel-marked, with damp stains and a few hairline cracks.
void Plaster(Canvas& c, uint32_t seed) {
  const Rgb base{0.60f, 0.58f, 0.53f};
  c.Paint([&](int x, int y, float u, float v) {
    Rgb col = base * (1 + 0.09f * Fbm(u, v, 3, 3, 5, seed));
    // Trowel sweeps: long soft ridges along the two diagonals. Sheared noise only repeats when a
    // step of one tile along u or v moves each lattice coordinate by whole periods.
    col = col * (1 + 0.05f * Gradient((u + v) * 16, (v - u) * 2, 16, 2, seed + 1));
    col = col * (1 + 0.04f * Gradient((u - v) * 12, (u + v) * 3, 12, 3, seed + 2));
    col = Stains(col, u, v, seed + 3, 0.32f, 0.7f);
    // Hairline cracks along cell borders, only where a mask lets them through.
    // Low jitter keeps the points apart: two near points would smear a crack into a wedge.
    const Cells k = Cellular(u + 0.02f * Fbm(u, v, 8, 8, 2, seed + 4), v, 5, seed + 5, 0.6f);
    const float mask = Fbm(u, v, 3, 3, 2, seed + 6);
    if (mask > 0.25f && k.f2 - k.f1 < 0.012f) col = col * 0.62f;
    return col * (1 + 0.035f * Speckle(x, y, seed));
  });
}

// Carpet: old burgundy pile with a dark diamond lattice and ochre dots, worn paler in patches.
void Carpet(Canvas& c, uint32_t seed) {
  const Rgb pile{0.33f, 0.13f, 0.13f}, lattice{0.20f, 0.07f, 0.08f}, dot{0.52f, 0.40f, 0.22f};
  const float cell = N / 8.0f;
  auto pattern = [&](float fx, float fy) -> Rgb {
    const float a = PosMod(fx + fy, cell) / cell, b = PosMod(fx - fy, cell) / cell;
    const float da = std::fabs(a - 0.5f), db = std::fabs(b - 0.5f);
    if (da > 0.44f || db > 0.44f) return lattice;
    if (da < 0.06f && db < 0.06f) return dot;
    if (std::max(da, db) > 0.30f && std::max(da, db) < 0.34f) return pile * 0.82f;
    return pile;
  };
  c.Paint([&](int x, int y, float u, float v) {
    Rgb col = Supersample(pattern, x, y);
    // The pile: tufts a few pixels across, lighter and darker.
    col = col * (1 + 0.16f * Gradient(u * 170, v * 170, 170, 170, seed) + 0.08f * Speckle(x, y, seed));
    const float wear = Fbm(u, v, 2, 2, 4, seed + 1);
    col = Mix(col, col * Rgb{1.35f, 1.25f, 1.2f}, SmoothStep(0.1f, 0.6f, wear) * 0.6f);
    return col * (1 - 0.12f * SmoothStep(0.2f, 0.7f, Fbm(u, v, 3, 3, 3, seed + 2)));
  });
}

// ---------------------------------------------------------------- ground

/// Short strokes scattered over a grid of cells: each cell holds one blade from its point.
Rgb Blades(Rgb col, float fx, float fy, int cells, uint32_t seed, float length) {
  const float size = static_cast<float>(N) / cells;
  const int cx = static_cast<int>(PosMod(fx, N) / size), cy = static_cast<int>(PosMod(fy, N) / size);
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int gx = Wrap(cx + i, cells), gy = Wrap(cy + j, cells);
      const float ax = (gx + HashUnit(gx, gy, seed)) * size, ay = (gy + HashUnit(gx, gy, seed + 1)) * size;
      const float a = HashUnit(gx, gy, seed + 2) * 2 * kPi, len = length * (0.6f + 0.6f * HashUnit(gx, gy, seed + 3));
      const float dx = WrapDelta(fx, ax, N), dy = WrapDelta(fy, ay, N);
      if (SegmentDistance(dx, dy, 0, 0, std::cos(a) * len, std::sin(a) * len) < 0.9f) {
        const float shade = HashUnit(gx, gy, seed + 4);
        col = shade < 0.5f ? col * (0.55f + 0.3f * shade) : col * (1.1f + 0.5f * (shade - 0.5f));
      }
    }
  return col;
}

// Grass: dark green turf with blades, brighter tufts and dry yellowish patches.
void Grass(Canvas& c, uint32_t seed) {
  c.Paint([&](int x, int y, float u, float v) {
    const float dry = SmoothStep(0.15f, 0.6f, Fbm(u, v, 2, 2, 4, seed));
    Rgb col = Mix(Rgb{0.15f, 0.23f, 0.10f}, Rgb{0.30f, 0.30f, 0.15f}, dry * 0.8f);
    col = col * (1 + 0.18f * Fbm(u, v, 6, 6, 3, seed + 1));
    col = Blades(col, x + 0.5f, y + 0.5f, 64, seed + 2, 9);
    col = Blades(col, x + 0.5f, y + 0.5f, 96, seed + 3, 6);
    return col * (1 + 0.06f * Speckle(x, y, seed));
  });
}

// Earth: brown clods with dark cracks between them, pebbles, damp patches.
void Earth(Canvas& c, uint32_t seed) {
  c.Paint([&](int x, int y, float u, float v) {
    Rgb col = Rgb{0.26f, 0.19f, 0.13f} * (1 + 0.14f * Fbm(u, v, 3, 3, 5, seed));
    const float wu = u + 0.015f * Fbm(u, v, 8, 8, 3, seed + 7), wv = v + 0.015f * Fbm(u, v, 8, 8, 3, seed + 8);
    const Cells clod = Cellular(wu, wv, 14, seed + 1);
    // Clods only shade the soil a little: strong borders would read as paving.
    col = col * (0.93f + 0.12f * HashUnit(clod.cx, clod.cy, seed + 2));
    col = col * (0.92f + 0.08f * SmoothStep(0.0f, 0.2f, clod.f2 - clod.f1));
    const Cells stone = Cellular(u, v, 36, seed + 3);
    const float radius = 0.12f + 0.14f * HashUnit(stone.cx, stone.cy, seed + 4);
    if (HashUnit(stone.cx, stone.cy, seed + 5) < 0.12f && stone.f1 < radius) {
      const float light = 0.5f - (stone.dx + stone.dy) / radius * 0.35f;
      col = Rgb{0.30f, 0.27f, 0.23f} * (0.75f + 0.4f * light);
    }
    const float damp = SmoothStep(0.1f, 0.5f, Fbm(u, v, 2, 2, 3, seed + 6));
    col = col * (1 - 0.25f * damp);
    return col * (1 + 0.08f * Speckle(x, y, seed));
  });
}

// Stone: irregular grey blocks with dark joints, rounded edges, some lichen.
void Stone(Canvas& c, uint32_t seed) {
  c.Paint([&](int x, int y, float u, float v) {
    const float wu = u + 0.025f * Fbm(u, v, 6, 6, 3, seed), wv = v + 0.025f * Fbm(u, v, 6, 6, 3, seed + 1);
    const Cells k = Cellular(wu, wv, 6, seed + 2, 0.8f);
    const float hue = HashUnit(k.cx, k.cy, seed + 3);
    Rgb face = Mix(Rgb{0.40f, 0.40f, 0.38f}, Rgb{0.44f, 0.40f, 0.34f}, hue);
    face = face * (0.85f + 0.25f * HashUnit(k.cx, k.cy, seed + 4));
    face = face * (1 + 0.15f * Fbm(u, v, 8, 8, 4, seed + 5));
    const float joint = k.f2 - k.f1;
    face = face * (0.62f + 0.38f * SmoothStep(0.03f, 0.22f, joint));
    const float lichen = SmoothStep(0.35f, 0.55f, Fbm(u, v, 5, 5, 4, seed + 6));
    face = Mix(face, Rgb{0.33f, 0.37f, 0.26f}, lichen * 0.7f);
    if (joint < 0.035f) face = Rgb{0.16f, 0.15f, 0.14f} * (1 + 0.3f * Fbm(u, v, 16, 16, 2, seed + 7));
    return face * (1 + 0.07f * Speckle(x, y, seed));
  });
}

// Worn metal: brushed grey plates, 1 m each, riveted at the seams, scratched and rusting.
void Metal(Canvas& c, uint32_t seed) {
  const float plate = N / 2.0f;
  Rng rng(seed);
  struct Scratch {
    float x, y, dx, dy;
  };
  std::vector<Scratch> scratches(60);
  for (auto& s : scratches) {
    const float a = rng.Range(0, 2 * kPi), len = rng.Range(10, 70);
    s = {rng.Range(0, N), rng.Range(0, N), std::cos(a) * len, std::sin(a) * len};
  }
  c.Paint([&](int x, int y, float u, float v) {
    Rgb col = Rgb{0.34f, 0.36f, 0.37f} * (1 + 0.06f * Gradient(u * 4, v * 160, 4, 160, seed));
    col = col * (1 + 0.08f * Fbm(u, v, 3, 3, 4, seed + 1));
    const float px = PosMod(x + 0.5f + plate / 2, plate), py = PosMod(y + 0.5f + plate / 2, plate);
    const float seam = std::min(std::min(px, plate - px), std::min(py, plate - py));
    float rust = SmoothStep(0.25f, 0.6f, Fbm(u, v, 4, 4, 5, seed + 2) + 0.5f * std::exp(-seam / 14));
    for (const Scratch& s : scratches)
      if (SegmentDistance(WrapDelta(x + 0.5f, s.x, N), WrapDelta(y + 0.5f, s.y, N), 0, 0, s.dx, s.dy) < 0.7f) col = col * 1.15f;
    // Rivets sit 8 px in from each seam, every 32 px.
    for (float line : {8.0f, plate - 8.0f}) {
      const float along[2] = {px, py}, across[2] = {py, px};
      for (int k = 0; k < 2; ++k) {
        const float d1 = across[k] - line, d2 = PosMod(along[k], 32.0f) - 16;
        const float r = std::sqrt(d1 * d1 + d2 * d2);
        if (r < 3.5f) {
          col = Rgb{0.40f, 0.41f, 0.41f} * (1.1f - 0.12f * (d1 + d2));
          rust = std::max(rust, 0.4f);
        } else if (r < 5.0f) {
          col = col * 0.7f;
        }
      }
    }
    col = Mix(col, Rgb{0.30f, 0.19f, 0.12f} * (1 + 0.3f * Speckle(x, y, seed + 3)), rust * 0.75f);
    if (seam < 1.5f) col = Rgb{0.12f, 0.12f, 0.12f};
    return col * (1 + 0.04f * Speckle(x, y, seed));
  });
}

// ---------------------------------------------------------------- masonry

// Brick in running bond: 8 bricks (25 cm) per course, 26 courses, grey mortar.
void Brick(Canvas& c, uint32_t seed) {
  const int perCourse = 8, courses = 26;
  const float length = static_cast<float>(N) / perCourse, height = static_cast<float>(N) / courses;
  const Rgb mortar{0.38f, 0.36f, 0.32f};
  c.Paint([&](int x, int y, float u, float v) {
    const float fy = y + 0.5f, course = std::floor(fy / height);
    const float ly = fy - course * height;
    const int row = static_cast<int>(course);
    const float fx = PosMod(x + 0.5f + (row % 2) * length / 2, N);
    const int brick = static_cast<int>(fx / length);
    const float lx = fx - brick * length;
    // Chipped arrises: the mortar line wanders a little.
    const float chip = 0.9f * Fbm(u, v, 32, 32, 2, seed + 1);
    const float edge = std::min(std::min(lx, length - lx), std::min(ly, height - ly)) + chip;
    if (edge < 1.8f) return mortar * (1 + 0.2f * Fbm(u, v, 16, 16, 2, seed + 2) + 0.1f * Speckle(x, y, seed));
    const float tone = HashUnit(brick, row, seed);
    Rgb col = Mix(Rgb{0.38f, 0.19f, 0.13f}, Rgb{0.46f, 0.26f, 0.17f}, tone);
    if (HashUnit(brick, row, seed + 3) < 0.12f) col = Rgb{0.27f, 0.17f, 0.14f};  // over-fired
    col = col * (1 + 0.12f * Fbm(u, v, 12, 12, 3, seed + 4) + 0.1f * Speckle(x, y, seed + 5));
    // The mortar is set back: the brick face darkens a little under the joint above it.
    col = col * (0.82f + 0.18f * SmoothStep(1.8f, 4.0f, ly + chip));
    return col * (1 - 0.15f * SmoothStep(0.2f, 0.7f, Fbm(u, v, 2, 2, 3, seed + 6)));
  });
}

// Concrete: cast in 50 cm boards, with board marks, tie holes, pores and rain streaks.
void Concrete(Canvas& c, uint32_t seed) {
  const float board = N / 4.0f;
  c.Paint([&](int x, int y, float u, float v) {
    const int lift = static_cast<int>((y + 0.5f) / board);
    Rgb col = Rgb{0.44f, 0.44f, 0.42f} * (0.96f + 0.08f * HashUnit(lift, 0, seed));
    col = col * (1 + 0.10f * Fbm(u, v, 3, 3, 5, seed + 1));
    col = col * (1 + 0.04f * Gradient(u * 2, v * 64, 2, 64, seed + 2));  // the timber's grain
    const float ly = PosMod(y + 0.5f, board);
    if (ly < 1.5f || ly > board - 0.5f) col = col * 0.78f;
    // Tie holes on the board lines every 64 cm or so, set between the lines.
    const float hx = WrapDelta(PosMod(x + 0.5f, N / 3.0f), N / 6.0f, N / 3.0f), hy = ly - board / 2;
    const float hole = std::sqrt(hx * hx + hy * hy);
    if (hole < 5) col = col * 0.45f;
    else if (hole < 7) col = col * 0.85f;
    const Cells pore = Cellular(u, v, 72, seed + 3);
    if (HashUnit(pore.cx, pore.cy, seed + 4) < 0.5f && pore.f1 < 0.12f) col = col * 0.55f;
    const float streak = SmoothStep(0.2f, 0.6f, Fbm(u, v, 12, 1, 3, seed + 5));
    col = col * (1 - 0.16f * streak);
    return col * (1 + 0.06f * Speckle(x, y, seed));
  });
}

// Roof tiles: curved clay tiles in 10 columns and 6 courses; each tile's lip faces the bottom of
// the picture and shades the tile below it.
void RoofTiles(Canvas& c, uint32_t seed) {
  const int columns = 10, courses = 6;
  const float width = static_cast<float>(N) / columns, height = static_cast<float>(N) / courses;
  c.Paint([&](int x, int y, float u, float v) {
    const float fx = x + 0.5f, fy = y + 0.5f;
    const int col = static_cast<int>(fx / width);
    const float lx = (fx - col * width) / width;
    const float bulge = std::sin(lx * kPi);
    // The lip curves down across the tile, so the course line is lower at the crown.
    const float fyl = fy - 5 * bulge;
    const int course = static_cast<int>(std::floor(PosMod(fyl, N) / height));
    const float ly = (PosMod(fyl, N) - course * height) / height;
    const float tone = HashUnit(col, course, seed);
    Rgb clay = Mix(Rgb{0.38f, 0.21f, 0.14f}, Rgb{0.46f, 0.28f, 0.18f}, tone);
    if (HashUnit(col, course, seed + 1) < 0.1f) clay = Rgb{0.32f, 0.22f, 0.17f};
    Rgb out = clay * (0.45f + 0.65f * bulge);
    // Under the lip of the course above: a band of shadow.
    out = out * (0.45f + 0.55f * SmoothStep(0.0f, 0.18f, ly));
    out = out * (1 + 0.10f * Fbm(u, v, 10, 10, 3, seed + 2));
    const float moss = SmoothStep(0.3f, 0.6f, Fbm(u, v, 4, 4, 4, seed + 3)) * (1 - bulge * 0.5f);
    out = Mix(out, Rgb{0.24f, 0.27f, 0.16f}, moss * 0.7f);
    if (lx < 0.03f || lx > 0.97f) out = out * 0.4f;
    return out * (1 + 0.06f * Speckle(x, y, seed));
  });
}

// Book covers and spines: patches of worn cloth in muted colours, each with a pair of gilt or
// dark bands, so every book on a shelf shows a colour of its own.
void BookCloth(Canvas& c, uint32_t seed) {
  const Rgb palette[] = {{0.36f, 0.12f, 0.11f}, {0.14f, 0.24f, 0.17f}, {0.14f, 0.16f, 0.27f}, {0.42f, 0.33f, 0.18f},
                         {0.26f, 0.17f, 0.11f}, {0.12f, 0.11f, 0.10f}, {0.40f, 0.38f, 0.33f}, {0.30f, 0.14f, 0.22f}};
  const int columns = 16, rows = 8;
  const float w = static_cast<float>(N) / columns, h = static_cast<float>(N) / rows;
  c.Paint([&](int x, int y, float u, float v) {
    const int cx = static_cast<int>((x + 0.5f) / w), cy = static_cast<int>((y + 0.5f) / h);
    const float lx = x + 0.5f - cx * w, ly = (y + 0.5f - cy * h) / h;
    Rgb col = palette[Hash(cx, cy, seed) % 8] * (0.85f + 0.3f * HashUnit(cx, cy, seed + 1));
    const bool gilt = HashUnit(cx, cy, seed + 2) < 0.6f;
    for (float band : {0.18f, 0.24f, 0.76f, 0.82f})
      if (std::fabs(ly - band) < 0.012f) col = gilt ? Rgb{0.55f, 0.46f, 0.24f} : col * 0.5f;
    if (lx < 1.0f) col = col * 0.6f;  // the join between two books
    col = col * (1 + 0.10f * Gradient(u * 256, v * 64, 256, 64, seed + 3) + 0.05f * Speckle(x, y, seed));
    return col * (1 - 0.2f * SmoothStep(0.2f, 0.7f, Fbm(u, v, 4, 4, 3, seed + 4)));
  });
}


// The spirit board's characters in a 5 x 7 dot font, one string of seven rows each.
struct Glyph {
  char ch;
  const char* rows[7];
};
const Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
};

// The board's and the dials' characters: an 8 x 8 sheet of cells, the characters of kGlyphs in
// order row by row from the top, light strokes on a dark ground that a material's colour tints.
void Glyphs(Canvas& c, uint32_t seed) {
  const int cell = N / 8;
  const float dot = cell / 8.0f;  // the 5 x 7 dots in the middle of a cell
  c.Paint([&](int x, int y, float u, float v) {
    const int i = (y / cell) * 8 + x / cell;
    float ink = 0;
    if (i < static_cast<int>(sizeof kGlyphs / sizeof kGlyphs[0])) {
      const float lx = (x % cell + 0.5f) / dot - 1.5f, ly = (y % cell + 0.5f) / dot - 0.5f;
      // Distance to the nearest inked dot, so the strokes are round-ended and smooth.
      for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 5; ++k)
          if (kGlyphs[i].rows[r][k] == '#') {
            const float d = std::hypot(lx - (k + 0.5f), ly - (r + 0.5f));
            ink = std::max(ink, 1 - SmoothStep(0.45f, 0.75f, d));
          }
    }
    const Rgb ground = Rgb{0.3f, 0.3f, 0.3f} * (1 + 0.1f * Speckle(x, y, seed) + 0.08f * (Fbm(u, v, 4, 4, 3, seed) - 0.5f));
    return Mix(ground, Rgb{1, 1, 1}, ink);
  });
}

// The note with the safe's numbers: yellowed paper ruled in faint blue, the four figures written
// large in dark ink in two rows of two, so a hand holding the note by one end leaves a row in
// sight. The ruling runs the full width and repeats evenly, so the picture still wraps.
void CodeNote(Canvas& c, uint32_t seed) {
  const char* figures = "4261";
  const float dot = N / 20.0f;  // each figure 5 x 7 dots, a dot between figures and between rows
  const float left = (N - 11 * dot) / 2, top = (N - 16 * dot) / 2;
  c.Paint([&](int x, int y, float u, float v) {
    Rgb paper = Rgb{0.86f, 0.82f, 0.68f} * (1 + 0.05f * Speckle(x, y, seed) + 0.10f * (Fbm(u, v, 3, 3, 3, seed) - 0.5f));
    if (PosMod(y + 0.5f, N / 16.0f) < 2.0f) paper = Mix(paper, Rgb{0.45f, 0.55f, 0.75f}, 0.45f);
    float ink = 0;
    for (int f = 0; f < 4; ++f) {
      const Glyph* g = nullptr;
      for (const Glyph& k : kGlyphs)
        if (k.ch == figures[f]) g = &k;
      // Written from right to left in the picture: the note's top face shows it mirrored.
      const float lx = (N - x - 0.5f - left) / dot - (f % 2) * 6.0f, ly = (y + 0.5f - top) / dot - (f / 2) * 9.0f;
      for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 5; ++k)
          if (g->rows[r][k] == '#') {
            const float d = std::hypot(lx - (k + 0.5f), ly - (r + 0.5f));
            ink = std::max(ink, 1 - SmoothStep(0.6f, 0.85f, d));
          }
    }
    return Mix(paper, Rgb{0.08f, 0.07f, 0.12f}, ink);
  });
}

}  // namespace

const std::vector<TextureRecipe>& Recipes() {
  static const std::vector<TextureRecipe> recipes = {
      {"papel_pared", 101, Damask},       {"papel_pared_2", 102, Floral},    {"suelo_madera", 103, Floorboards},
      {"azulejos_cocina", 104, KitchenTiles}, {"yeso", 105, Plaster},        {"moqueta", 106, Carpet},
      {"cesped", 107, Grass},             {"tierra", 108, Earth},            {"piedra", 109, Stone},
      {"metal", 110, Metal},              {"veta_madera", 111, FurnitureGrain}, {"ladrillo", 112, Brick},
      {"hormigon", 113, Concrete},        {"teja", 114, RoofTiles},
      {"lomos_libros", 115, BookCloth},   {"glifos_ouija", 116, Glyphs},
      {"nota_codigo", 117, CodeNote},
  };
  return recipes;
}

}  // namespace texgen
