/*
 * Paints six fixed scenes and the finish laid over them, using only the strokes of Lienzo. Each
 * scene function takes a blank canvas and works from back to front, since later strokes cover or
 * tint earlier ones: a background that overwrites every pixel, then shared props such as the
 * house, armchair and doll, then details. Positions are mostly fractions of the canvas width and
 * height, while many stroke widths and small marks are plain pixels and do not grow with it.
 * Vinetas() hands out the scenes in order as name and function pairs; Acabado() must run after a
 * scene, because it shades by the colours already there.
 */
#include "Vinetas.h"

#include <cmath>

namespace comicgen {

namespace {

constexpr float kPi = 3.14159265f;
// The same ink value is written out inside Lienzo::Inked; change both together, or the outlines
// and the shapes filled with ink here no longer match.
const Rgb kTinta{0.01f, 0.01f, 0.015f};
const Rgb kHueso{0.92f, 0.86f, 0.76f};
const Rgb kSangre{0.75f, 0.05f, 0.04f};
const Rgb kOjo{1.0f, 0.12f, 0.05f};
const Rgb kLuz{1.0f, 0.82f, 0.45f};

// A small linear congruential generator that relies on uint32_t wrapping on overflow. All its
// state is the seed it is built with, so equal seeds replay equal sequences and a panel comes out
// the same on every run.
struct Azar {
  uint32_t s;
  float Unit() {
    // Adding, dropping or reordering a draw shifts every later value from the same generator and
    // so changes the picture.
    s = s * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result can be 0 but never rounds
    // up to 1.
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
  float Range(float a, float b) { return a + (b - a) * Unit(); }
};

// Overwrites the whole canvas, so it has to come before anything else in a scene. Row 0 is exactly
// arriba; the last row stops one step short of abajo, at (h - 1) / h.
void Cielo(Lienzo& l, Rgb arriba, Rgb abajo) {
  const float h = static_cast<float>(l.h());
  l.Each([&](float, float y, Rgb) { return Mix(arriba, abajo, y / h); });
}

// Drops lean left as they fall: one 40 long ends 14 pixels to the left of its start and 40 below
// it. Starts therefore reach past the right edge and above the top, so those borders get streaks
// too; Fill clips what lies outside.
void Lluvia(Lienzo& l, uint32_t semilla, int gotas, float alpha) {
  Azar a{semilla};
  for (int i = 0; i < gotas; ++i) {
    const float x = a.Range(0, l.w() + 100.0f), y = a.Range(-50, static_cast<float>(l.h())), largo = a.Range(18, 40);
    l.Line({x, y}, {x - largo * 0.35f, y + largo}, 1.5f, {0.7f, 0.75f, 0.9f}, alpha);
  }
}

// Nine joined segments, each falling 25 to 45 pixels and drifting up to 35 sideways, so a bolt is
// 225 to 405 pixels tall whatever the canvas size. The wide faint stroke goes first as a glow and
// the thin bright one covers its middle.
void Rayo(Lienzo& l, float x, float y, uint32_t semilla) {
  Azar a{semilla};
  std::vector<Punto> p{{x, y}};
  // Braces evaluate left to right, so the sideways draw always comes before the downward one. The
  // new point is complete before push_back can move the vector's storage.
  for (int i = 0; i < 9; ++i) p.push_back({p.back().x + a.Range(-35, 35), p.back().y + a.Range(25, 45)});
  l.Polyline(p, 9, {0.6f, 0.65f, 1.0f}, 0.35f);
  l.Polyline(p, 3.5f, {0.95f, 0.97f, 1.0f});
}

/// The doll seen from the front: porcelain head, dark hair and hat, red eyes, a stitched smile.
void Muneco(Lienzo& l, float cx, float cy, float s, bool sonrisa = true) {
  // cx, cy is the centre of the head and s the scale; the figure reaches from 0.95 s above that
  // point to 2.4 s plus the outline below it. Ellipses have no inked version, so the outline is an
  // ink ellipse 4 pixels larger painted underneath.
  l.Ellipse(cx, cy + 1.45f * s, 0.75f * s + 4, 0.95f * s + 4, kTinta);
  l.Ellipse(cx, cy + 1.45f * s, 0.75f * s, 0.95f * s, {0.25f, 0.03f, 0.06f});  // dress
  l.Ellipse(cx, cy, 0.62f * s + 4, 0.66f * s + 4, kTinta);
  l.Ellipse(cx, cy - 0.12f * s, 0.66f * s, 0.6f * s, {0.08f, 0.05f, 0.04f});  // hair
  // The face is smaller than the hair and sits lower, which leaves the hair showing as a rim
  // around the top and sides.
  l.Ellipse(cx, cy + 0.05f * s, 0.52f * s, 0.56f * s, kHueso);
  l.Rect(cx - 0.45f * s, cy - 0.95f * s, cx + 0.45f * s, cy - 0.55f * s, {0.1f, 0.09f, 0.09f});  // hat
  // The brim starts 0.05 s above the bottom of the crown, so no gap opens between the two.
  l.Rect(cx - 0.75f * s, cy - 0.6f * s, cx + 0.75f * s, cy - 0.52f * s, {0.1f, 0.09f, 0.09f});
  for (float lado : {-1.0f, 1.0f}) {
    l.Ellipse(cx + lado * 0.2f * s, cy, 0.11f * s, 0.13f * s, kTinta);
    l.Ellipse(cx + lado * 0.2f * s, cy + 0.01f * s, 0.05f * s, 0.05f * s, kOjo);
    l.Ellipse(cx + lado * 0.32f * s, cy + 0.22f * s, 0.08f * s, 0.05f * s, {0.9f, 0.5f, 0.5f}, 0.6f);  // cheeks
  }
  if (sonrisa) {
    std::vector<Punto> boca;
    for (int i = 0; i <= 12; ++i) {
      // t runs from -0.8 to 0.8 over 13 points. In the middle the cosine is 1 and y is cy + 0.36
      // s; at the ends it is about 0.31 and y is about cy + 0.305 s. As y points down, the corners
      // sit higher and the mouth smiles.
      const float t = -0.8f + 1.6f * i / 12;
      boca.push_back({cx + 0.22f * s * t, cy + 0.28f * s + 0.08f * s * std::cos(t * kPi / 2)});
    }
    l.Polyline(boca, 0.035f * s, {0.35f, 0.02f, 0.03f});
    // Stitches fall on the odd points 1 to 11, six in all, which leaves both corners of the mouth
    // free.
    for (int i = 1; i < 12; i += 2) l.Line({boca[i].x, boca[i].y - 0.04f * s}, {boca[i].x, boca[i].y + 0.04f * s}, 0.02f * s, kTinta);
  }
}

// x is the left wall and base the ground line; everything else is a multiple of s. The house spans
// x - 0.1 s to x + 1.7 s with the eaves and rises 2.5 s to the tip of the tower. The tower comes
// after the roof so that its fill hides the roof line behind it.
void Casa(Lienzo& l, float x, float base, float s, bool luces) {
  const Rgb muro{0.05f, 0.04f, 0.07f};
  l.Inked({{x, base}, {x, base - 1.1f * s}, {x + 1.6f * s, base - 1.1f * s}, {x + 1.6f * s, base}}, muro);
  l.Inked({{x - 0.1f * s, base - 1.1f * s}, {x + 0.8f * s, base - 1.75f * s}, {x + 1.7f * s, base - 1.1f * s}}, muro);
  l.Inked({{x + 1.15f * s, base - 1.3f * s}, {x + 1.15f * s, base - 2.1f * s}, {x + 1.5f * s, base - 2.1f * s}, {x + 1.5f * s, base - 1.3f * s}}, muro);
  l.Inked({{x + 1.1f * s, base - 2.1f * s}, {x + 1.325f * s, base - 2.5f * s}, {x + 1.55f * s, base - 2.1f * s}}, muro);
  const Rgb ventana = luces ? kLuz : Rgb{0.08f, 0.08f, 0.12f};
  // Each pair is a window's left edge and the height of its top above the ground, in units of s.
  // Only the first needs to spell out std::pair, as the others take their type from it.
  for (auto [vx, vy] : {std::pair{0.2f, 0.45f}, {0.2f, 0.85f}, {0.62f, 0.85f}, {1.05f, 0.85f}, {1.25f, 1.75f}}) {
    // In a lit house the windows with vx above 1 are blended half with the wall and look dimmer;
    // unlit panes are painted solid.
    l.Rect(x + vx * s, base - vy * s, x + (vx + 0.22f) * s, base - (vy - 0.25f) * s, ventana, luces && vx > 1 ? 0.5f : 1);
    if (luces) l.Ellipse(x + (vx + 0.11f) * s, base - (vy - 0.12f) * s, 0.4f * s, 0.35f * s, kLuz, 0.06f);
  }
  // The door follows the window glows so that they do not tint it.
  l.Rect(x + 0.66f * s, base - 0.5f * s, x + 0.94f * s, base, {0.03f, 0.02f, 0.02f});
}

// x is the left edge of the backrest, which is 1.5 s wide; the arms stick out 0.2 s on either
// side, so the middle of the chair is x + 0.75 s. Back, arms and seat are painted in that order,
// with the arms darker and the seat lighter to tell them apart.
void Butaca(Lienzo& l, float x, float base, float s, Rgb c) {
  l.Inked({{x, base}, {x, base - 1.7f * s}, {x + 0.2f * s, base - 2.0f * s}, {x + 1.3f * s, base - 2.0f * s},
           {x + 1.5f * s, base - 1.7f * s}, {x + 1.5f * s, base}}, c);
  l.Inked({{x - 0.2f * s, base - 0.1f * s}, {x - 0.2f * s, base - 1.0f * s}, {x + 0.2f * s, base - 1.0f * s}, {x + 0.2f * s, base - 0.1f * s}}, Scale(c, 0.8f));
  l.Inked({{x + 1.3f * s, base - 0.1f * s}, {x + 1.3f * s, base - 1.0f * s}, {x + 1.7f * s, base - 1.0f * s}, {x + 1.7f * s, base - 0.1f * s}}, Scale(c, 0.8f));
  l.Inked({{x + 0.15f * s, base - 0.3f * s}, {x + 0.15f * s, base - 0.75f * s}, {x + 1.35f * s, base - 0.75f * s}, {x + 1.35f * s, base - 0.3f * s}}, Scale(c, 1.2f));
}

// Overwrites the whole canvas, so call it first; paso is a divisor and must not be zero.
void PapelPintado(Lienzo& l, Rgb fondo, Rgb raya, float paso) {
  l.Each([&](float x, float y, Rgb) {
    const float u = std::fmod(x, paso) / paso;
    // The phase moves by 2 radians from one stripe to the next, so the motifs of neighbouring
    // stripes do not line up.
    const float flor = std::sin(y * 0.05f + std::floor(x / paso) * 2) * 0.5f + 0.5f;
    // The first 12% of each repeat is the solid stripe. The comparison counts as 0 or 1 and keeps
    // the motif, at most a quarter of raya, between 40% and 60%. With paso 100 that is pixels 0 to
    // 11 and 41 to 59.
    return u < 0.12f ? raya : Mix(fondo, raya, 0.25f * flor * (u > 0.4f && u < 0.6f));
  });
}

// 1. The house on the hill in the storm, a car's lights on the road.
void LaCasa(Lienzo& l) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  Cielo(l, {0.05f, 0.04f, 0.12f}, {0.22f, 0.14f, 0.3f});
  l.Ellipse(w * 0.78f, h * 0.2f, h * 0.09f, h * 0.09f, {0.85f, 0.85f, 0.78f}, 0.9f);
  l.Ellipse(w * 0.78f, h * 0.2f, h * 0.2f, h * 0.2f, {0.6f, 0.6f, 0.8f}, 0.08f);
  Rayo(l, w * 0.18f, 0, 7);
  std::vector<Punto> colina{{0, h}, {0, h * 0.7f}};
  // The sine arch lifts the ground from 0.62 h at the sides to about 0.5 h in the middle, and the
  // second sine roughens it by up to 6 pixels.
  for (int i = 0; i <= 20; ++i) colina.push_back({w * i / 20, h * (0.62f - 0.12f * std::sin(kPi * i / 20)) + 6 * std::sin(i * 1.7f)});
  colina.push_back({w, h});
  l.Polygon(colina, {0.03f, 0.03f, 0.05f});
  // The base at 0.52 h lies a little below the crest, so the house stands in the hill with no sky
  // under it. With s = 0.2 h the tower tip reaches 0.02 h, just inside the picture.
  Casa(l, w * 0.36f, h * 0.52f, h * 0.2f, true);
  for (float tx : {0.25f, 0.75f}) {  // dead trees
    const float x = w * tx, b = h * 0.6f;
    l.Line({x, b}, {x + 6, b - h * 0.22f}, 9, kTinta);
    l.Line({x + 3, b - h * 0.14f}, {x - 40, b - h * 0.26f}, 5, kTinta);
    l.Line({x + 5, b - h * 0.18f}, {x + 45, b - h * 0.28f}, 4, kTinta);
  }
  l.Polygon({{w * 0.05f, h}, {w * 0.45f, h * 0.78f}, {w * 0.5f, h * 0.78f}, {w * 0.35f, h}}, {0.06f, 0.05f, 0.06f});  // road
  l.Ellipse(w * 0.42f, h * 0.85f, 9, 6, kLuz);
  l.Ellipse(w * 0.45f, h * 0.84f, 9, 6, kLuz);
  l.Polygon({{w * 0.42f, h * 0.85f}, {w * 0.56f, h * 0.72f}, {w * 0.6f, h * 0.76f}}, kLuz, 0.15f);
  // Rain goes last so that it falls in front of everything.
  Lluvia(l, 11, 900, 0.35f);
}

// 2. The parlour: the doll in its armchair under a lightning-lit window.
void ElSalon(Lienzo& l) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  PapelPintado(l, {0.2f, 0.04f, 0.06f}, {0.12f, 0.02f, 0.04f}, w / 14);
  l.Rect(w * 0.62f, h * 0.12f, w * 0.86f, h * 0.55f, {0.55f, 0.6f, 0.95f});  // window, lit by lightning
  l.Rect(w * 0.735f, h * 0.12f, w * 0.745f, h * 0.55f, kTinta);
  l.Rect(w * 0.62f, h * 0.33f, w * 0.86f, h * 0.34f, kTinta);
  Rayo(l, w * 0.7f, h * 0.12f, 3);
  l.Polygon({{w * 0.62f, h * 0.55f}, {w * 0.86f, h * 0.55f}, {w * 0.75f, h}, {w * 0.3f, h}}, {0.55f, 0.6f, 0.95f}, 0.12f);
  l.Rect(0, h * 0.8f, w, h, {0.09f, 0.05f, 0.04f});  // floor
  Butaca(l, w * 0.27f, h * 0.92f, h * 0.28f, {0.35f, 0.06f, 0.08f});
  // The offset 0.21 h is 0.75 of the chair's scale 0.28 h, which centres the doll on the chair;
  // change the two together.
  Muneco(l, w * 0.27f + h * 0.21f, h * 0.47f, h * 0.16f);
  l.Rect(w * 0.05f, h * 0.25f, w * 0.14f, h * 0.8f, {0.1f, 0.06f, 0.04f});  // clock case
  l.Ellipse(w * 0.095f, h * 0.33f, h * 0.05f, h * 0.05f, kHueso);
  l.Line({w * 0.095f, h * 0.33f}, {w * 0.095f, h * 0.295f}, 3, kTinta);
  l.Line({w * 0.095f, h * 0.33f}, {w * 0.115f, h * 0.335f}, 3, kTinta);
}

// 3. Dawn: the chair is empty and the doll's hat lies on the floor.
void SillaVacia(Lienzo& l) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  // The stripe width, window and chair use the same measurements as ElSalon, so both panels show
  // one room; move them in both.
  PapelPintado(l, {0.42f, 0.26f, 0.2f}, {0.3f, 0.17f, 0.14f}, w / 14);
  l.Rect(w * 0.62f, h * 0.12f, w * 0.86f, h * 0.55f, {1.0f, 0.75f, 0.5f});
  l.Rect(w * 0.735f, h * 0.12f, w * 0.745f, h * 0.55f, kTinta);
  l.Rect(w * 0.62f, h * 0.33f, w * 0.86f, h * 0.34f, kTinta);
  l.Polygon({{w * 0.62f, h * 0.55f}, {w * 0.86f, h * 0.55f}, {w * 0.8f, h}, {w * 0.25f, h}}, {1.0f, 0.8f, 0.55f}, 0.2f);
  l.Rect(0, h * 0.8f, w, h, {0.22f, 0.13f, 0.09f});
  Butaca(l, w * 0.27f, h * 0.92f, h * 0.28f, {0.45f, 0.1f, 0.1f});
  l.Rect(w * 0.55f, h * 0.86f, w * 0.61f, h * 0.9f, {0.1f, 0.09f, 0.09f});  // the hat on the floor
  l.Rect(w * 0.535f, h * 0.895f, w * 0.625f, h * 0.91f, {0.1f, 0.09f, 0.09f});
  // Small footprints towards the door.
  for (int i = 0; i < 5; ++i) l.Ellipse(w * (0.42f - i * 0.07f), h * (0.9f + (i % 2) * 0.03f), 7, 4, kTinta, 0.7f);
  l.Rect(w * 0.02f, h * 0.3f, w * 0.08f, h * 0.8f, {0.05f, 0.03f, 0.02f});  // the door, ajar
}

// 4. A month later: a calendar crossed day after day, a pack ready by the door.
void UnMesDespues(Lienzo& l) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  Cielo(l, {0.1f, 0.09f, 0.14f}, {0.05f, 0.04f, 0.07f});
  const float x0 = w * 0.3f, y0 = h * 0.15f, cw = w * 0.4f, ch = h * 0.62f;
  l.Inked({{x0, y0}, {x0 + cw, y0}, {x0 + cw, y0 + ch}, {x0, y0 + ch}}, kHueso, 5);
  l.Rect(x0, y0, x0 + cw, y0 + ch * 0.16f, kSangre);
  for (int d = 0; d < 30; ++d) {
    // Seven columns by integer division: day 29 lands in column 1 of row 4, the fifth row, which
    // holds just two days.
    const float cx = x0 + cw * (0.08f + 0.14f * (d % 7)), cy = y0 + ch * (0.26f + 0.15f * (d / 7));
    l.Rect(cx - 10, cy - 10, cx + 10, cy + 10, {0.7f, 0.64f, 0.56f});
    l.Line({cx - 12, cy - 12}, {cx + 12, cy + 12}, 4, kSangre);
    l.Line({cx + 12, cy - 12}, {cx - 12, cy + 12}, 4, kSangre);
  }
  l.Ellipse(x0 + cw / 2, y0 - 6, 8, 8, kTinta);  // the nail
  // A flashlight's beam across the wall.
  l.Polygon({{w * 0.95f, h * 0.9f}, {w * 0.2f, h * 0.05f}, {w * 0.05f, h * 0.35f}}, kLuz, 0.08f);
}

// 5. The corridor: at its end, in a lit doorway, the doll waits with glowing eyes.
void ElPasillo(Lienzo& l) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  // No later polygon covers the area above the doorway, so this colour is what remains as the
  // ceiling.
  l.Each([](float, float, Rgb) { return Rgb{0.03f, 0.02f, 0.04f}; });
  // dw and dh are half the doorway's width and height; walls, floor and silhouette are all
  // measured from them.
  const float cx = w * 0.5f, cy = h * 0.48f, dw = w * 0.09f, dh = h * 0.22f;
  l.Polygon({{0, 0}, {cx - dw, cy - dh}, {cx - dw, cy + dh}, {0, h}}, {0.13f, 0.05f, 0.07f});
  l.Polygon({{w, 0}, {cx + dw, cy - dh}, {cx + dw, cy + dh}, {w, h}}, {0.1f, 0.04f, 0.06f});
  l.Polygon({{0, h}, {cx - dw, cy + dh}, {cx + dw, cy + dh}, {w, h}}, {0.08f, 0.05f, 0.04f});
  for (int i = 1; i < 6; ++i) {  // doors down the sides
    const float t = 1.0f - i / 6.0f;
    const float xl = t * (cx - dw), xr = w - xl;
    l.Line({xl, cy - dh + (0 - (cy - dh)) * t * 0.8f}, {xl, cy + dh + (h - (cy + dh)) * t}, 4, kTinta);
    l.Line({xr, cy - dh + (0 - (cy - dh)) * t * 0.8f}, {xr, cy + dh + (h - (cy + dh)) * t}, 4, kTinta);
  }
  l.Rect(cx - dw, cy - dh, cx + dw, cy + dh, {0.9f, 0.7f, 0.4f});
  l.Polygon({{cx - dw, cy + dh}, {cx + dw, cy + dh}, {cx + dw * 3, h}, {cx - dw * 3, h}}, kLuz, 0.12f);
  // The doll's silhouette in the doorway, and its eyes.
  l.Ellipse(cx, cy + dh * 0.55f, dw * 0.35f, dh * 0.45f, kTinta);
  l.Ellipse(cx, cy + dh * 0.0f, dw * 0.28f, dw * 0.3f, kTinta);
  l.Rect(cx - dw * 0.22f, cy - dh * 0.33f, cx + dw * 0.22f, cy - dh * 0.18f, kTinta);
  l.Rect(cx - dw * 0.4f, cy - dh * 0.2f, cx + dw * 0.4f, cy - dh * 0.15f, kTinta);
  for (float lado : {-1.0f, 1.0f}) {
    l.Ellipse(cx + lado * dw * 0.1f, cy, 5, 5, kOjo);
    // The halo has the eye's own colour, so blending it over the solid core leaves the core
    // unchanged.
    l.Ellipse(cx + lado * dw * 0.1f, cy, 14, 14, kOjo, 0.25f);
  }
}

// 6. The doll's face up close, cracked, beside a clock at one in the morning.
void ElReloj(Lienzo& l) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  Cielo(l, {0.12f, 0.01f, 0.02f}, {0.02f, 0.0f, 0.01f});
  Muneco(l, w * 0.68f, h * 0.5f, h * 0.6f);
  // These must equal the arguments given to Muneco above, because the crack is placed in the
  // doll's own proportions.
  const float cx = w * 0.68f, cy = h * 0.5f, s = h * 0.6f;
  l.Polyline({{cx - 0.1f * s, cy - 0.5f * s}, {cx - 0.05f * s, cy - 0.3f * s}, {cx - 0.12f * s, cy - 0.18f * s},
              {cx - 0.06f * s, cy - 0.05f * s}}, 4, kTinta);  // the crack
  l.Polyline({{cx - 0.05f * s, cy - 0.3f * s}, {cx + 0.05f * s, cy - 0.25f * s}}, 3, kTinta);
  const float rx = w * 0.22f, ry = h * 0.5f, r = h * 0.24f;
  l.Ellipse(rx, ry, r + 8, r + 8, kTinta);
  l.Ellipse(rx, ry, r, r, kHueso);
  for (int i = 0; i < 12; ++i) {
    // Angles start at twelve and run clockwise: sine gives x and minus cosine gives y, as y points
    // down. For i = 3 the angle is 90 degrees and the mark lies to the right; every third mark is
    // thicker.
    const float a = i * kPi / 6;
    l.Line({rx + std::sin(a) * r * 0.82f, ry - std::cos(a) * r * 0.82f}, {rx + std::sin(a) * r * 0.95f, ry - std::cos(a) * r * 0.95f},
           i % 3 ? 3.0f : 6.0f, kTinta);
  }
  l.Line({rx, ry}, {rx + std::sin(kPi / 6) * r * 0.5f, ry - std::cos(kPi / 6) * r * 0.5f}, 8, kTinta);  // one o'clock
  l.Line({rx, ry}, {rx, ry - r * 0.75f}, 5, kTinta);
  l.Ellipse(rx, ry, 8, 8, kSangre);
  // Five marks: the catches the night allows.
  for (int i = 0; i < 5; ++i) l.Rect(rx - 2.2f * 26 + i * 26, ry + r + 30, rx - 2.2f * 26 + i * 26 + 14, ry + r + 60, kSangre);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. main takes file names from it and numbers the grain seeds by position, so reordering
// entries changes their grain.
const std::vector<Vineta>& Vinetas() {
  static const std::vector<Vineta> v = {{"vineta_1", LaCasa},     {"vineta_2", ElSalon},   {"vineta_3", SillaVacia},
                                        {"vineta_4", UnMesDespues}, {"vineta_5", ElPasillo}, {"vineta_6", ElReloj}};
  return v;
}

// Run it once, after the scene is complete: a second pass would add dots, shade and grain again.
// The frame is drawn last and so stays clear of all three.
void Acabado(Lienzo& l, uint32_t semilla) {
  const float w = static_cast<float>(l.w()), h = static_cast<float>(l.h());
  const float celda = std::max(4.0f, h / 120);
  Azar a{semilla};
  std::vector<float> grano(static_cast<size_t>(l.w()) * l.h());
  // One value per pixel is drawn before painting, so the grain depends on the seed and canvas size
  // alone, not on the picture.
  for (float& g : grano) g = a.Range(-0.025f, 0.025f);
  l.Each([&](float x, float y, Rgb c) {
    // Halftone: darker tones turn into ink dots on a 45-degree screen.
    const float luz = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // u and v count cells along the two diagonals; dividing by celda times the root of two puts
    // the dots celda pixels apart, 6 at a height of 720.
    const float u = (x + y) / (celda * 1.414f), v = (x - y) / (celda * 1.414f);
    // floor, unlike a cast, also rounds down where v is negative (x less than y), so the screen
    // continues unbroken across the diagonal.
    const float du = u - std::floor(u) - 0.5f, dv = v - std::floor(v) - 0.5f;
    // Brightness 0.1 gives a radius of 0.45 cells and black about 0.53, where neighbouring dots
    // merge. From 0.35 up the radius is 0, and the strict comparison then draws no dot at all.
    const float radio = std::sqrt(std::max(0.0f, 0.35f - luz)) * 0.9f;
    if (std::sqrt(du * du + dv * dv) < radio) c = Mix(c, {0, 0, 0}, 0.45f);
    // Vignette and grain.
    const float nx = x / w - 0.5f, ny = y / h - 0.5f;
    // The factor is 1 at the centre and falls to 0.55 in the corners, where nx and ny are both 0.5
    // in size.
    const float k = 1.0f - 0.9f * (nx * nx + ny * ny);
    const float g = grano[static_cast<size_t>(y) * l.w() + static_cast<size_t>(x)];
    // The same grain goes to all three channels, so it changes lightness only. Values may leave 0
    // to 1 here; Bytes clamps them.
    return Rgb{c.r * k + g, c.g * k + g, c.b * k + g};
  });
  // The printed frame: a black border with a thin bone-white rule inside.
  const float b = h * 0.02f;
  l.Rect(0, 0, w, b, kTinta);
  l.Rect(0, h - b, w, h, kTinta);
  l.Rect(0, 0, b, h, kTinta);
  l.Rect(w - b, 0, w, h, kTinta);
  l.Rect(b, b, w - b, b + 2, kHueso, 0.6f);
  l.Rect(b, h - b - 2, w - b, h - b, kHueso, 0.6f);
  l.Rect(b, b, b + 2, h - b, kHueso, 0.6f);
  l.Rect(w - b - 2, b, w - b, h - b, kHueso, 0.6f);
}

}  // namespace comicgen
