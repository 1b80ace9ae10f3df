#include "Models.h"

#include <cmath>

namespace modelgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
using Outline = std::vector<std::array<double, 2>>;

/// Builds in a side's plane: outline x is the model's z (front +), outline y is up, and the
/// extrusion runs along the model's x.
Placement SideView() {
  Placement p;
  p.axes = {V3{0, 0, 1}, V3{0, 1, 0}, V3{1, 0, 0}};
  return p;
}

/// A knob or boss: a short cylinder standing out of a front face along +Z.
void Knob(MeshBuilder& b, V3 at, double radius, double length, int segments = 10) {
  b.Push(Placement::Turn(at, kX, 90));
  b.Cylinder({0, 0, 0}, radius, length, segments);
  b.Pop();
}

/// A four-sided point (a post cap) on top of a square of half-width h at height y.
void Pyramid(MeshBuilder& b, V3 centre, double h, double rise) {
  const V3 apex = centre + V3{0, rise, 0};
  const V3 c[4] = {centre + V3{-h, 0, -h}, centre + V3{h, 0, -h}, centre + V3{h, 0, h}, centre + V3{-h, 0, h}};
  for (int i = 0; i < 4; ++i) {
    const V3 mid = (c[i] + c[(i + 1) % 4]) * 0.5 - centre;
    b.Face({c[i], c[(i + 1) % 4], apex}, mid + V3{0, h * h / rise, 0}, kY);
  }
}

// ---------------------------------------------------------------- seats and beds

void Silla(MeshBuilder& b, MeshBuilder&) {
  for (double x : {-0.205, 0.205}) {
    b.Box({x, 0.215, 0.205}, {0.04, 0.43, 0.04});          // front leg
    b.Box({x, 0.45, -0.205}, {0.04, 0.9, 0.04});           // back leg, rising into the back post
    b.Box({x, 0.13, 0}, {0.025, 0.025, 0.37});             // side stretcher
    b.Box({x, 0.395, 0}, {0.02, 0.07, 0.37});              // side apron
  }
  b.Box({0, 0.395, 0.2}, {0.37, 0.07, 0.02});
  b.Box({0, 0.395, -0.2}, {0.37, 0.07, 0.02});
  b.ChamferBox({0, 0.45, 0.005}, {0.45, 0.04, 0.44}, 0.01, kX);
  b.ChamferBox({0, 0.84, -0.205}, {0.38, 0.09, 0.035}, 0.008, kX);  // top rail
  b.Box({0, 0.57, -0.205}, {0.37, 0.04, 0.025});                     // lower back rail
  for (double x : {-0.1, 0.0, 0.1}) b.Box({x, 0.695, -0.205}, {0.045, 0.21, 0.015});
}

void Cama(MeshBuilder& b, MeshBuilder& bedding) {
  for (double x : {-0.665, 0.665}) {
    b.Box({x, 0.275, -0.965}, {0.07, 0.55, 0.07});  // head posts
    b.Box({x, 0.215, 0.965}, {0.07, 0.43, 0.07});   // foot posts
    b.Box({x, 0.22, 0}, {0.05, 0.16, 1.86});        // side rails
  }
  b.Box({0, 0.22, -0.965}, {1.26, 0.16, 0.04});
  b.Box({0, 0.22, 0.965}, {1.26, 0.16, 0.04});
  b.Box({0, 0.41, -0.97}, {1.26, 0.22, 0.03});                  // headboard
  b.ChamferBox({0, 0.53, -0.965}, {1.4, 0.04, 0.07}, 0.012);      // its cap
  for (double x : {-0.4, 0.0, 0.4}) b.ChamferBox({x, 0.41, -0.95}, {0.32, 0.16, 0.015}, 0.006);
  b.Box({0, 0.355, 0.97}, {1.26, 0.11, 0.03});                  // footboard
  b.ChamferBox({0, 0.425, 0.965}, {1.4, 0.03, 0.07}, 0.01);
  b.Box({0, 0.2, 0}, {1.26, 0.03, 1.86});                       // the slatted base under it all
  bedding.ChamferBox({0, 0.37, 0}, {1.26, 0.18, 1.86}, 0.04, kZ);                 // mattress
  bedding.ChamferBox({0, 0.395, 0.3}, {1.32, 0.19, 1.3}, 0.03, kZ);                // blanket
  bedding.ChamferBox({0, 0.49, -0.33}, {1.32, 0.03, 0.14}, 0.012, kX);             // turned-down sheet
  for (double x : {-0.3, 0.3}) bedding.ChamferBox({x, 0.505, -0.74}, {0.56, 0.09, 0.34}, 0.04, kX);  // pillows
}

void Sofa(MeshBuilder& b, MeshBuilder&) {
  for (double x : {-0.9, 0.9})
    for (double z : {-0.37, 0.37}) b.Frustum({x, 0, z}, 0.025, 0.03, 0.08, 8);
  b.ChamferBox({0, 0.24, -0.01}, {1.6, 0.32, 0.88}, 0.03, kX);                     // frame
  for (double x : {-0.9, 0.9}) b.ChamferBox({x, 0.365, 0}, {0.2, 0.57, 0.9}, 0.06, kZ);  // arms
  b.ChamferBox({0, 0.625, -0.35}, {1.6, 0.45, 0.2}, 0.06, kX);                     // back
  for (int i = -1; i <= 1; ++i) {
    b.ChamferBox({i * 0.535, 0.465, 0.09}, {0.53, 0.13, 0.7}, 0.05, kX);           // seat cushions
    b.Push(Placement::Turn({i * 0.535, 0.655, -0.19}, kX, -10));
    b.ChamferBox({0, 0, 0}, {0.52, 0.36, 0.14}, 0.05, kX);                         // back cushions
    b.Pop();
  }
}

void ButacaCine(MeshBuilder& b, MeshBuilder&) {
  // Side standards: a broad foot narrowing to the armrest, its front edge raked back.
  const Outline standard{{-0.3, 0.0}, {0.3, 0.0}, {0.22, 0.62}, {-0.22, 0.62}};
  b.Push(SideView());
  for (double x : {-0.28, 0.28}) b.Extrude(standard, x - 0.02, x + 0.02, kY);
  b.Pop();
  for (double x : {-0.28, 0.28}) b.ChamferBox({x, 0.65, 0.04}, {0.06, 0.05, 0.62}, 0.018, kZ);  // armrests
  // The seat, folded down, its front lip raised a little; a gap between it and the back.
  b.Push(Placement::Turn({0, 0.43, 0.1}, kX, -5));
  b.ChamferBox({0, 0, 0}, {0.5, 0.11, 0.46}, 0.04, kX);
  b.Pop();
  b.Box({0, 0.34, 0.08}, {0.46, 0.05, 0.4});
  b.Push(Placement::Turn({0, 0.66, -0.24}, kX, -12));
  b.ChamferBox({0, 0, 0}, {0.5, 0.6, 0.1}, 0.035, kY);              // back
  b.ChamferBox({0, 0.02, 0.055}, {0.42, 0.46, 0.03}, 0.012, kY);     // its padding
  b.Push(Placement::Turn({-0.25, 0.3, 0}, kZ, -90));
  b.Cylinder({0, 0, 0}, 0.055, 0.5, 12);                             // the rounded top roll
  b.Pop();
  b.Pop();
}

// ---------------------------------------------------------------- storage

void Armario(MeshBuilder& b, MeshBuilder&) {
  b.Box({0, 0.05, -0.01}, {1.16, 0.1, 0.54});                        // plinth
  b.Box({0, 1.0, -0.02}, {1.16, 1.8, 0.54});                         // carcass
  b.ChamferBox({0, 1.95, 0}, {1.2, 0.1, 0.6}, 0.02, kX);             // cornice
  b.ChamferBox({0, 0.12, 0.0}, {1.18, 0.05, 0.56}, 0.015, kX);       // base moulding
  for (double side : {-1.0, 1.0}) {
    const double cx = side * 0.29;
    b.Box({cx, 1.0, 0.26}, {0.57, 1.72, 0.02});                      // door
    b.ChamferBox({cx, 0.58, 0.273}, {0.42, 0.66, 0.012}, 0.006, kY); // lower panel
    b.ChamferBox({cx, 1.42, 0.273}, {0.42, 0.66, 0.012}, 0.006, kY); // upper panel
    Knob(b, {side * 0.045, 1.0, 0.27}, 0.015, 0.028);
  }
}

void Estanteria(MeshBuilder& b, MeshBuilder& books) {
  for (double x : {-0.49, 0.49}) b.Box({x, 0.95, 0}, {0.02, 1.9, 0.35});
  b.Box({0, 1.885, 0}, {0.96, 0.03, 0.35});
  b.Box({0, 0.04, -0.01}, {0.96, 0.08, 0.33});
  b.Box({0, 0.95, -0.17}, {0.96, 1.86, 0.01});
  const double shelves[] = {0.09, 0.45, 0.81, 1.17, 1.53};
  for (double y : shelves) b.Box({0, y, 0.005}, {0.96, 0.02, 0.34});
  // Rows of books, thick and thin, with a gap and a book leaning into it.
  uint32_t seed = 7;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / 16777216.0;
  };
  for (int s = 0; s < 4; ++s) {
    const double y = shelves[s] + 0.01;
    double x = -0.475;
    const double end = s == 2 ? 0.1 : 0.45;
    while (x < end) {
      const double w = 0.025 + 0.03 * next(), h = 0.2 + 0.1 * next(), d = 0.18 + 0.06 * next();
      if (x + w > 0.475) break;
      books.Box({x + w / 2, y + h / 2, 0.17 - d / 2 - 0.01}, {w, h, d}, kY);
      x += w + 0.002;
      if (next() < 0.08) x += 0.04;
    }
    if (s == 2) {
      books.Push(Placement::Turn({x + 0.02, y, 0.06}, kZ, -20));
      books.ChamferBox({0.02, 0.125, 0}, {0.035, 0.25, 0.2}, 0.004, kY);
      books.Pop();
    }
  }
}

void Comoda(MeshBuilder& b, MeshBuilder&) {
  for (double x : {-0.44, 0.44})
    for (double z : {-0.2, 0.18}) b.Box({x, 0.04, z}, {0.06, 0.08, 0.06});
  b.Box({0, 0.47, -0.01}, {0.96, 0.78, 0.46});
  b.ChamferBox({0, 0.88, 0}, {1.0, 0.04, 0.5}, 0.01, kX);
  const double rows[3][2] = {{0.1, 0.34}, {0.36, 0.6}, {0.62, 0.84}};
  for (const auto& r : rows) {
    const double cy = (r[0] + r[1]) / 2;
    b.ChamferBox({0, cy, 0.23}, {0.92, r[1] - r[0], 0.02}, 0.006, kX);
    for (double x : {-0.22, 0.22}) Knob(b, {x, cy, 0.24}, 0.015, 0.02);
  }
}

void Cajon(MeshBuilder& b, MeshBuilder&) {
  b.ChamferBox({0, 0.09, 0.215}, {0.45, 0.18, 0.02}, 0.005, kX);  // front
  for (double x : {-0.2125, 0.2125}) b.Box({x, 0.085, -0.01}, {0.015, 0.15, 0.43});
  b.Box({0, 0.085, -0.2175}, {0.41, 0.15, 0.015});
  b.Box({0, 0.015, -0.01}, {0.41, 0.01, 0.43});
  Knob(b, {0, 0.1, 0.225}, 0.014, 0.02);
}

void CajaFuerte(MeshBuilder& b, MeshBuilder&) {
  for (double x : {-0.2, 0.2})
    for (double z : {-0.2, 0.18}) b.Box({x, 0.015, z}, {0.05, 0.03, 0.05});
  b.ChamferBox({0, 0.315, -0.01}, {0.5, 0.57, 0.48}, 0.025, kY);
  b.ChamferBox({0, 0.315, 0.235}, {0.42, 0.47, 0.03}, 0.008, kY);   // door
  Knob(b, {0.06, 0.4, 0.25}, 0.05, 0.012, 20);                        // dial
  Knob(b, {0.06, 0.4, 0.25}, 0.02, 0.02, 12);
  Knob(b, {-0.1, 0.3, 0.25}, 0.025, 0.012, 12);                       // handle boss
  b.Box({-0.1, 0.3, 0.268}, {0.012, 0.12, 0.012});                    // handle
  for (double y : {0.16, 0.47}) b.Cylinder({-0.225, y - 0.03, 0.24}, 0.012, 0.06, 8);  // hinges
}

void Cofre(MeshBuilder& b, MeshBuilder& bands) {
  b.ChamferBox({0, 0.15, 0}, {0.78, 0.3, 0.48}, 0.01, kX);
  // The lid: an arc rising 0.2 over the chest's 0.48 depth.
  // From the front edge over the top to the back; the outline closes along the bottom.
  auto arc = [](double halfDepth, double grow) {
    const double r = (halfDepth * halfDepth + 0.04) / 0.4, cy = 0.5 - r;
    const double a0 = std::asin(halfDepth / r);
    Outline o;
    for (int i = 0; i <= 12; ++i) {
      const double a = a0 - 2 * a0 * i / 12;
      o.push_back({std::sin(a) * (r + grow), cy + std::cos(a) * (r + grow)});
    }
    return o;
  };
  b.Push(SideView());
  b.Extrude(arc(0.24, 0), -0.39, 0.39, kX);
  b.Pop();
  bands.Push(SideView());
  for (double x : {-0.28, 0.28}) bands.Extrude(arc(0.24, 0.008), x - 0.02, x + 0.02, kX);
  bands.Pop();
  for (double x : {-0.28, 0.28}) bands.Box({x, 0.15, 0}, {0.04, 0.3, 0.496});
  bands.Box({0, 0.29, 0.244}, {0.08, 0.1, 0.012});  // lock plate
  for (double x : {-0.37, 0.37})
    for (double z : {-0.23, 0.23}) bands.Box({x, 0.15, z}, {0.05, 0.3, 0.05});  // corner irons
}

// ---------------------------------------------------------------- the cinema and the arcade

void PantallaCine(MeshBuilder& b, MeshBuilder& screen) {
  for (double x : {-1.925, 1.925}) b.ChamferBox({x, 1.125, 0}, {0.15, 2.25, 0.1}, 0.015, kY);
  b.ChamferBox({0, 2.175, 0}, {3.7, 0.15, 0.1}, 0.015, kX);
  b.ChamferBox({0, 0.075, 0}, {3.7, 0.15, 0.1}, 0.015, kX);
  b.Box({0, 1.125, -0.04}, {3.7, 1.95, 0.02});  // backing board
  screen.Picture({0, 1.125, -0.029}, 3.7, 1.95);
}

void MaquinaGarra(MeshBuilder& b, MeshBuilder& glass) {
  b.ChamferBox({0, 0.425, 0}, {0.96, 0.85, 0.94}, 0.02, kY);       // cabinet
  b.ChamferBox({0, 0.83, 0.39}, {0.98, 0.1, 0.22}, 0.02, kX);       // control ledge
  b.Cylinder({-0.2, 0.88, 0.4}, 0.012, 0.08, 8);                    // joystick
  b.Blob({-0.2, 0.975, 0.4}, {0.03, 0.03, 0.03}, 10, 6, 0, 1);
  for (double x : {0.1, 0.22}) b.Cylinder({x, 0.88, 0.4}, 0.025, 0.02, 12);  // buttons
  b.Box({-0.15, 0.55, 0.475}, {0.2, 0.2, 0.01});                    // coin door
  b.Box({-0.15, 0.6, 0.482}, {0.04, 0.06, 0.006});                  // coin slot
  b.ChamferBox({0.25, 0.28, 0.48}, {0.26, 0.24, 0.02}, 0.005, kX);  // prize flap
  for (double x : {-0.475, 0.475})
    for (double z : {-0.475, 0.475}) b.Box({x, 1.29, z}, {0.05, 0.82, 0.05});  // corner posts
  b.Box({0, 0.875, 0}, {0.9, 0.05, 0.9});                           // prize floor
  b.ChamferBox({0, 1.8, 0}, {1.0, 0.2, 1.0}, 0.025, kX);            // marquee box
  // The claw on its gantry, hanging over the pile.
  b.Box({0, 1.68, 0.05}, {0.9, 0.03, 0.03});
  b.Box({0.08, 1.655, 0.05}, {0.09, 0.04, 0.08});
  b.Cylinder({0.08, 1.36, 0.05}, 0.004, 0.28, 6);
  b.Frustum({0.08, 1.31, 0.05}, 0.025, 0.04, 0.05, 10);
  for (int k = 0; k < 3; ++k) {
    b.Push(Placement::At({0.08, 1.31, 0.05}).Then(Placement::Turn({0, 0, 0}, kY, k * 120.0)).Then(
        Placement::Turn({0.03, 0, 0}, kZ, -25)));
    b.Box({0, -0.05, 0}, {0.008, 0.1, 0.012});
    b.Pop();
  }
  // The prize chute's walls, and the plush prizes.
  b.Box({0.3, 1.0, 0.18}, {0.3, 0.2, 0.01});
  b.Box({0.16, 1.0, 0.32}, {0.01, 0.2, 0.28});
  const double prizes[][4] = {{-0.3, -0.3, 0.09, 1}, {-0.1, -0.32, 0.08, 2}, {0.12, -0.28, 0.085, 3}, {0.32, -0.3, 0.075, 4},
                              {-0.32, -0.08, 0.08, 5}, {-0.12, -0.1, 0.09, 6}, {0.1, -0.06, 0.08, 7}, {-0.3, 0.14, 0.085, 8},
                              {-0.08, 0.16, 0.075, 9}, {0.02, -0.2, 0.07, 10}, {-0.2, 0.32, 0.08, 11}};
  for (const auto& p : prizes) b.Blob({p[0], 0.9 + p[2] * 0.9, p[1]}, {p[2], p[2] * 0.9, p[2]}, 9, 6, 0.12, uint32_t(p[3]));
  for (double x : {-0.475, 0.475}) glass.Box({x, 1.29, 0}, {0.006, 0.78, 0.9});
  for (double z : {-0.475, 0.475}) glass.Box({0, 1.29, z}, {0.9, 0.78, 0.006});
}

void Recreativa(MeshBuilder& b, MeshBuilder& lit) {
  // The side panels' outline: lower body, the sloping controls, the recessed screen, the marquee.
  const Outline side{{-0.4, 0.0},  {0.35, 0.0},  {0.35, 0.75}, {0.4, 0.82}, {0.2, 0.95},
                     {0.15, 1.0},  {0.02, 1.45}, {0.12, 1.5},  {0.12, 1.8}, {-0.4, 1.8}};
  b.Push(SideView());
  b.Extrude(side, -0.35, -0.33);
  b.Extrude(side, 0.33, 0.35);
  b.Pop();
  b.Box({0, 0.9, -0.39}, {0.66, 1.8, 0.02});                         // back
  b.Box({0, 0.4, 0.34}, {0.66, 0.7, 0.02});                          // front
  b.Box({0, 0.04, 0.32}, {0.66, 0.08, 0.06});                        // kick plate
  b.Box({0, 0.48, 0.355}, {0.2, 0.24, 0.01});                        // coin door
  for (double x : {-0.04, 0.04}) b.Box({x, 0.54, 0.362}, {0.02, 0.05, 0.005});
  b.Push(Placement::Turn({0, 0.885, 0.3}, kX, 33));
  b.Box({0, 0, 0}, {0.66, 0.03, 0.24});                              // control panel
  b.Cylinder({-0.15, 0.015, 0}, 0.01, 0.07, 8);
  b.Blob({-0.15, 0.1, 0}, {0.028, 0.028, 0.028}, 10, 6, 0, 2);
  for (int i = 0; i < 3; ++i) b.Cylinder({0.04 + i * 0.07, 0.015, 0.02 - i * 0.015}, 0.022, 0.015, 12);
  b.Pop();
  const Placement screen = Placement::Turn({0, 1.225, 0.085}, kX, -16);
  b.Push(screen);
  b.Box({0, 0, -0.02}, {0.66, 0.47, 0.02});                          // screen bezel
  b.Pop();
  lit.Push(screen);
  lit.Picture({0, 0.0, -0.008}, 0.5, 0.38);                          // the screen
  lit.Pop();
  b.Box({0, 1.65, -0.13}, {0.66, 0.3, 0.5});                         // marquee box
  lit.Picture({0, 1.65, 0.121}, 0.6, 0.24);                          // its lit sign
  b.Box({0, 1.485, 0.05}, {0.66, 0.03, 0.14});                       // speaker shelf
}

// ---------------------------------------------------------------- the grave and the crypt

/// Lays an outline flat: outline x is the model's x, outline y the model's z, and the
/// extrusion rises along y.
Placement PlanView() {
  Placement p;
  p.axes = {V3{1, 0, 0}, V3{0, 0, 1}, V3{0, 1, 0}};
  return p;
}

/// A convex outline moved out (or in, for a negative distance) by d along every edge.
Outline Offset(const Outline& o, double d) {
  const size_t n = o.size();
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += o[i][0] * o[(i + 1) % n][1] - o[(i + 1) % n][0] * o[i][1];
  const double turn = area > 0 ? 1 : -1;
  Outline out(n);
  for (size_t i = 0; i < n; ++i) {
    // Each corner moves so that both of its edges move out by d.
    const auto &p = o[(i + n - 1) % n], &c = o[i], &q = o[(i + 1) % n];
    auto normal = [&](const std::array<double, 2>& a, const std::array<double, 2>& b) {
      const double dx = b[0] - a[0], dy = b[1] - a[1], l = std::sqrt(dx * dx + dy * dy);
      return std::array<double, 2>{turn * dy / l, -turn * dx / l};
    };
    const auto n1 = normal(p, c), n2 = normal(c, q);
    const double bx = n1[0] + n2[0], by = n1[1] + n2[1], k = d / (1 + n1[0] * n2[0] + n1[1] * n2[1]);
    out[i] = {c[0] + bx * k, c[1] + by * k};
  }
  return out;
}

/// The walls of a hollow vessel between two outlines in plan, from y0 to y1.
void Walls(MeshBuilder& b, const Outline& outer, const Outline& inner, double y0, double y1) {
  const size_t n = outer.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const V3 o0{outer[i][0], 0, outer[i][1]}, o1{outer[j][0], 0, outer[j][1]};
    const V3 i0{inner[i][0], 0, inner[i][1]}, i1{inner[j][0], 0, inner[j][1]};
    const V3 along = o1 - o0, out = Cross(along, V3{0, 1, 0}) * -1.0;
    const V3 centre = (o0 + o1 + i0 + i1) * 0.25;
    const V3 outward = Dot(out, (o0 + o1) * 0.5 - centre) > 0 ? out : out * -1.0;
    const V3 up{0, y1, 0}, down{0, y0, 0};
    b.Face({o0 + down, o1 + down, o1 + up, o0 + up}, outward, kY);
    b.Face({i0 + down, i1 + down, i1 + up, i0 + up}, outward * -1.0, kY);
    b.Face({o0 + up, o1 + up, i1 + up, i0 + up}, {0, 1, 0}, kX);
  }
}

// The coffin's plan: narrow at the head (-Z), widest at the shoulders, narrower at the feet.
Outline CoffinPlan(double grow) {
  return Offset({{-0.27, -1.03}, {0.27, -1.03}, {0.38, -0.5}, {0.23, 1.03}, {-0.23, 1.03}, {-0.38, -0.5}}, grow);
}

void Sarcofago(MeshBuilder& b, MeshBuilder&) {
  b.Push(PlanView());
  b.Extrude(CoffinPlan(0.02), 0.0, 0.12, kY);      // plinth
  b.Extrude(CoffinPlan(-0.08), 0.12, 0.2, kY);     // floor inside
  b.Extrude(CoffinPlan(0.0), 0.12, 0.16, kY);      // base moulding
  b.Pop();
  Walls(b, CoffinPlan(-0.01), CoffinPlan(-0.08), 0.12, 0.84);
  Walls(b, CoffinPlan(0.02), CoffinPlan(-0.1), 0.84, 0.9);   // the rim the lid rests on
  // Carved panels on the long sides and a cross at the head.
  const Outline plan = CoffinPlan(-0.01);
  for (int side : {0, 1}) {
    const auto& a = plan[side ? 2 : 5];  // shoulder
    const auto& f = plan[side ? 3 : 4];  // foot
    for (double t : {0.2, 0.5, 0.8}) {
      const double x = a[0] + (f[0] - a[0]) * t, z = a[1] + (f[1] - a[1]) * t;
      const double yaw = std::atan2(f[0] - a[0], f[1] - a[1]) * 180 / kPi;
      b.Push(Placement::Turn({x, 0.5, z}, kY, yaw));
      b.ChamferBox({0, 0, 0}, {0.03, 0.42, 0.36}, 0.01, kY);
      b.Pop();
    }
  }
  b.Box({0, 0.5, -1.025}, {0.06, 0.4, 0.02});
  b.Box({0, 0.58, -1.025}, {0.28, 0.06, 0.02});
}

void SarcofagoTapa(MeshBuilder& b, MeshBuilder&) {
  b.Push(PlanView());
  b.Extrude(CoffinPlan(0.02), 0.0, 0.07, kY);
  b.Extrude(CoffinPlan(-0.06), 0.07, 0.1, kY);
  b.Pop();
  b.ChamferBox({0, 0.11, 0.05}, {0.1, 0.02, 1.2}, 0.006, kZ);
  b.ChamferBox({0, 0.11, -0.4}, {0.4, 0.02, 0.1}, 0.006, kX);
}

void Lapida(MeshBuilder& b, MeshBuilder&) {
  b.ChamferBox({0, 0.06, 0}, {0.6, 0.12, 0.2}, 0.02, kX);
  Outline stone{{-0.25, 0.12}, {0.25, 0.12}};
  for (int i = 0; i <= 14; ++i) {
    const double a = kPi * i / 14;
    stone.push_back({0.25 * std::cos(a), 0.65 + 0.25 * std::sin(a)});
  }
  b.Extrude(stone, -0.06, 0.06, kY);
  b.Box({0, 0.66, 0.065}, {0.04, 0.2, 0.01});    // cross
  b.Box({0, 0.7, 0.065}, {0.14, 0.04, 0.01});
  const double lines[][2] = {{0.3, 0.46}, {0.24, 0.41}, {0.18, 0.36}};
  for (const auto& l : lines) b.Box({0, l[1], 0.0625}, {l[0], 0.015, 0.005});  // the worn inscription
}

void Tumba(MeshBuilder& b, MeshBuilder&) {
  for (double x : {-0.45, 0.45}) b.ChamferBox({x, 0.075, 0}, {0.1, 0.15, 2.0}, 0.015, kZ);
  for (double z : {-0.95, 0.95}) b.ChamferBox({0, 0.075, z}, {0.8, 0.15, 0.1}, 0.015, kX);
  b.ChamferBox({0, 0.085, 0}, {0.8, 0.17, 1.8}, 0.03, kZ);
  b.ChamferBox({0, 0.185, -0.1}, {0.1, 0.03, 1.0}, 0.008, kZ);
  b.ChamferBox({0, 0.185, -0.35}, {0.45, 0.03, 0.1}, 0.008, kX);
}

// ---------------------------------------------------------------- the grounds

void Cobertizo(MeshBuilder& b, MeshBuilder& roof) {
  const double t = 0.06, eave = 2.15;
  // Weatherboard: every wall's boards run along x.
  b.Box({0, eave / 2, -1.17}, {2.9, eave, t}, kX);                    // back wall
  b.Box({-0.975, eave / 2, 1.17}, {0.95, eave, t}, kX);               // front wall, left of the door
  b.Box({0.975, eave / 2, 1.17}, {0.95, eave, t}, kX);                // and right of it
  b.Box({0, 2.125, 1.17}, {1.0, 0.05, t}, kX);                        // lintel
  const Outline gable{{-1.14, 0}, {1.14, 0}, {1.14, eave}, {0, 2.55}, {-1.14, eave}};
  b.Push(SideView());
  b.Extrude(gable, -1.45, -1.39, kX);  // the outline's x is the model's z
  b.Extrude(gable, 1.39, 1.45, kX);
  b.Pop();
  for (double x : {-1.4, 1.4})
    for (double z : {-1.15, 1.15}) b.Box({x, eave / 2, z}, {0.1, eave, 0.1});  // corner posts
  for (double x : {-0.54, 0.54}) b.Box({x, 1.05, 1.21}, {0.08, 2.1, 0.04});  // door frame
  b.Box({0, 2.12, 1.21}, {1.16, 0.06, 0.04});
  b.Box({0, 0.015, 0}, {2.78, 0.03, 2.28});                           // floor boards
  // The roof: two slabs from the eaves to the ridge along x, their top faces meeting at 2.6 m.
  for (double side : {-1.0, 1.0}) {
    roof.Push(Placement::Turn({0, 2.3416, side * 0.6174}, kX, side * 21));
    roof.Box({0, 0, 0}, {3.0, 0.04, 1.339}, kZ);
    roof.Pop();
  }
  roof.ChamferBox({0, 2.57, 0}, {3.0, 0.06, 0.14}, 0.02, kX);
}

void Valla(MeshBuilder& b, MeshBuilder&) {
  for (double x : {-0.95, 0.95}) {
    b.Box({x, 0.75, 0}, {0.1, 1.5, 0.1}, kY);
    Pyramid(b, {x, 1.5, 0}, 0.05, 0.1);
  }
  for (double y : {0.34, 1.19}) b.Box({0, y, -0.03}, {1.8, 0.08, 0.04}, kX);
  const int pickets = 15;
  for (int i = 0; i < pickets; ++i) {
    const double x = -0.88 + (i + 0.5) * 1.76 / pickets;
    b.Box({x, 0.73, 0.0}, {0.075, 1.36, 0.02}, kY);
    b.Extrude({{x - 0.0375, 1.41}, {x + 0.0375, 1.41}, {x, 1.49}}, -0.01, 0.01, kY);
  }
}

void Arbol(MeshBuilder& b, MeshBuilder& crown) {
  b.Frustum({0, 0, 0}, 0.34, 0.22, 0.35, 12, false);                  // root flare
  b.Frustum({0, 0.35, 0}, 0.22, 0.12, 3.2, 12);                       // trunk
  const double branches[][3] = {{10, 2.3, 40}, {110, 2.6, 45}, {200, 2.4, 38}, {290, 2.8, 50}, {60, 3.1, 30}};
  for (const auto& br : branches) {
    b.Push(Placement::Turn({0, br[1], 0}, kY, br[0]).Then(Placement::Turn({0, 0, 0}, kZ, -br[2])));
    b.Frustum({0, 0, 0}, 0.08, 0.025, 1.1, 8);
    b.Pop();
  }
  // The crown: a cluster of lumpy masses, fitted to the tree's 3 m spread and 6 m height.
  crown.Blob({0, 4.3, 0}, {1.3, 1.3, 1.3}, 18, 12, 0.18, 11);
  crown.Blob({0.7, 3.7, 0.4}, {0.85, 0.75, 0.85}, 14, 9, 0.2, 12);
  crown.Blob({-0.7, 3.8, -0.3}, {0.85, 0.8, 0.85}, 14, 9, 0.2, 13);
  crown.Blob({0.1, 3.6, -0.8}, {0.8, 0.7, 0.8}, 14, 9, 0.2, 14);
  crown.Blob({-0.2, 3.7, 0.8}, {0.8, 0.7, 0.8}, 14, 9, 0.2, 15);
  crown.Blob({0.1, 5.1, 0.1}, {0.9, 0.85, 0.9}, 14, 9, 0.2, 16);
  crown.Fit({-1.5, 2.9, -1.5}, {1.5, 6.0, 1.5});
}

// ---------------------------------------------------------------- fittings

void Puerta(MeshBuilder& b, MeshBuilder&) {
  b.Box({0.45, 1.025, 0}, {0.9, 2.05, 0.04}, kY);
  for (double z : {-1.0, 1.0})
    for (double x : {0.25, 0.65}) {
      b.ChamferBox({x, 0.58, z * 0.022}, {0.28, 0.68, 0.008}, 0.004, kY);
      b.ChamferBox({x, 1.45, z * 0.022}, {0.28, 0.8, 0.008}, 0.004, kY);
    }
  // Lever handles on both faces, on a round rose, with a keyhole plate under them.
  for (double side : {-1.0, 1.0}) {
    Placement face = Placement::At({0.81, 1.0, 0});
    face.axes[2] = {0, 0, side};  // the back face is the front one mirrored
    b.Push(face);
    Knob(b, {0, 0, 0.02}, 0.028, 0.008, 14);
    Knob(b, {0, 0, 0.028}, 0.009, 0.04, 8);
    b.ChamferBox({-0.05, 0, 0.068}, {0.12, 0.018, 0.018}, 0.005, kX);
    b.Box({0, -0.09, 0.022}, {0.03, 0.07, 0.004});
    b.Pop();
  }
}

void Espejo(MeshBuilder& b, MeshBuilder& glass) {
  for (double x : {-0.265, 0.265}) b.ChamferBox({x, 0.5, 0}, {0.07, 1.0, 0.05}, 0.012, kY);
  for (double y : {0.035, 0.965}) b.ChamferBox({0, y, 0}, {0.6, 0.07, 0.05}, 0.012, kX);
  b.Box({0, 0.5, -0.02}, {0.48, 0.88, 0.01});
  glass.Picture({0, 0.5, -0.005}, 0.48, 0.88);
}

void Lampara(MeshBuilder& b, MeshBuilder& shade) {
  b.Frustum({0, 0, 0}, 0.15, 0.13, 0.03, 20);
  b.Frustum({0, 0.03, 0}, 0.04, 0.02, 0.04, 12);
  b.Cylinder({0, 0.07, 0}, 0.011, 1.25, 8);
  b.Frustum({0, 1.32, 0}, 0.02, 0.03, 0.06, 10);
  b.Blob({0, 1.42, 0}, {0.035, 0.045, 0.035}, 10, 8, 0, 3);
  for (int k = 0; k < 3; ++k) {
    // The spider that carries the shade.
    b.Push(Placement::Turn({0, 1.5, 0}, kY, k * 120.0));
    b.Box({0.06, 0, 0}, {0.12, 0.006, 0.006});
    b.Pop();
  }
  shade.Frustum({0, 1.28, 0}, 0.2, 0.12, 0.32, 24, false, true);
}

// ---------------------------------------------------------------- the creatures' parts

void OrejaGato(MeshBuilder& b, MeshBuilder&) {
  // A four-sided point, flattened front to back, its base sunk into the head.
  b.Frustum({0, 0, 0}, 0.02, 0.0015, 0.045, 4, true);
  b.Fit({-0.02, 0, -0.008}, {0.02, 0.045, 0.008});
}

void AlaMurcielago(MeshBuilder& b, MeshBuilder&) {
  // The membrane from the shoulder (the origin) out along +x, its leading edge at +z and the
  // trailing edge scalloped between the finger tips; the arm bone along the leading edge.
  const Outline membrana{{0.0, 0.03},   {0.0, -0.09},  {0.06, -0.12}, {0.11, -0.15}, {0.16, -0.11},
                         {0.21, -0.13}, {0.25, -0.07}, {0.30, -0.02}, {0.14, 0.05}};
  b.Push(Placement::Turn({0, 0, 0}, kX, 90));
  b.Extrude(membrana, -0.002, 0.002, kX);
  b.Pop();
  b.Box({0.07, 0, 0.04}, {0.14, 0.008, 0.008}, kX);
  b.Box({0.22, 0, 0.015}, {0.16, 0.006, 0.006}, kX);
  b.Fit({0, 0, -0.1}, {0.3, 0.008, 0.1});
}

}  // namespace

const std::vector<PropRecipe>& Recipes() {
  static const std::vector<PropRecipe> recipes = {
      {"silla", Silla},           {"cama", Cama},
      {"armario", Armario},       {"estanteria", Estanteria},
      {"sofa", Sofa},             {"butaca_cine", ButacaCine},
      {"pantalla_cine", PantallaCine}, {"maquina_garra", MaquinaGarra},
      {"recreativa", Recreativa}, {"sarcofago", Sarcofago},
      {"sarcofago_tapa", SarcofagoTapa}, {"lapida", Lapida},
      {"tumba", Tumba},           {"cobertizo", Cobertizo},
      {"valla", Valla},           {"arbol", Arbol},
      {"puerta", Puerta},         {"comoda", Comoda},
      {"cajon", Cajon},           {"caja_fuerte", CajaFuerte},
      {"espejo", Espejo},         {"cofre", Cofre},
      {"lampara", Lampara},
      {"oreja_gato", OrejaGato},  {"ala_murcielago", AlaMurcielago},
  };
  return recipes;
}

}  // namespace modelgen
