// skingen: paints the sixty skin pictures (ten for each kind of skinned object) and the fifteen
// achievement cards, and writes them as PNG files into the directory given on the command line.
// Every skin is a pattern in two or three colours with a motif that fits its name; the same
// build always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "common/GeneratorOutput.h"
#include "common/SeededRandom.h"

namespace {

// Each picture starts as a black canvas of floating-point colours, and a painter chosen by kind
// and number fills it and then draws shapes over it. Later strokes cover earlier ones, so the
// order of calls inside a painter is part of the picture. Grounds come from a function of
// position, shapes from signed distances, and irregular detail from noise or generators seeded
// with the picture's number. The finished canvas is turned into PNG bytes in memory and handed to
// the file writer, and the stamp is written after the last picture has succeeded.
constexpr int kVersion = 1;
constexpr int kSkin = 256;
constexpr int kCartaW = 256, kCartaH = 352;

// Channels run nominally from 0 to 1 but nothing here clamps them; brightening may push one above
// 1 until Lienzo::Png cuts it back.
struct Rgb {
  float r = 0, g = 0, b = 0;
};
// Unpacks 0xRRGGBB and ignores higher bits: 0xb3121b gives red 179/255, about 0.70.
Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f}; }
// Linear blend, a at t = 0 and b at t = 1. t is not clamped, so values outside that range
// extrapolate.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }

// A canvas stored row by row from the top, so y grows downwards and a negative y offset in the
// shapes below means up. Each works in fractions of the picture, while the shape methods work in
// pixels; mixing the two units is the easy mistake here.
struct Lienzo {
  int w, h;
  std::vector<Rgb> px;
  Lienzo(int w_, int h_, Rgb c = {}) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_), c) {}
  // Wraps coordinates round the edges. The second addition is there because % keeps the sign in
  // C++: with w = 256, x = -1 gives -1, then 255.
  Rgb& At(int x, int y) { return px[static_cast<size_t>(((y % h + h) % h) * w + ((x % w + w) % w))]; }
  // Replaces each pixel with f(x, y, current colour), sampled at pixel centres as fractions
  // strictly between 0 and 1. f sees just the pixel it is replacing, so a ground may ignore the
  // third argument while an overlay has to return it to keep what lies below.
  void Each(const std::function<Rgb(float, float, Rgb)>& f) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) At(x, y) = f((x + 0.5f) / w, (y + 0.5f) / h, At(x, y));
  }
  // A shape given by a signed distance in pixels (negative inside), softly edged.
  void Forma(const std::function<float(float, float)>& sdf, Rgb c, float alpha = 1) {
    // Visits the whole canvas for every shape and tests only pixels on it, so a shape that crosses
    // an edge is cut off there and does not reappear on the opposite side.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float d = sdf(x + 0.5f, y + 0.5f);
        // Coverage falls from 1 to 0 over one pixel round the outline: d = -0.5 is fully painted,
        // d = 0 half, d = 0.5 not at all. An sdf that isn't a true distance still puts the outline
        // in the right place, but its edge comes out softer or harder.
        const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * alpha;
        if (a > 0) At(x, y) = Mix(At(x, y), c, a);
      }
  }
  void Disco(float cx, float cy, float r, Rgb c, float alpha = 1) {
    Forma([=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, c, alpha);
  }
  // The largest of the four side distances is negative only inside all four sides. Whole-number
  // bounds give crisp edges, because the nearest pixel centres lie exactly half a pixel in or out.
  void Caja(float x0, float y0, float x1, float y1, Rgb c, float alpha = 1) {
    Forma([=](float x, float y) { return std::max({x0 - x, x - x1, y0 - y, y - y1}); }, c, alpha);
  }
  // The band is centred on r, with half of grosor on either side.
  void Anillo(float cx, float cy, float r, float grosor, Rgb c) {
    Forma([=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - grosor / 2; }, c);
  }
  void Linea(float ax, float ay, float bx, float by, float grosor, Rgb c) {
    Forma([=](float x, float y) {
      const float vx = bx - ax, vy = by - ay;
      // Projects the pixel onto the segment and clamps to its ends, which gives round caps. The
      // small term avoids dividing by zero when both ends coincide; the line is then a dot.
      const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy + 1e-6f), 0.0f, 1.0f);
      return std::hypot(x - ax - t * vx, y - ay - t * vy) - grosor / 2;
    }, c);
  }
  void Estrella(float cx, float cy, float r, Rgb c, int puntas = 5) {
    // The radius swings between r at the points and 0.45 r in the valleys. The quarter turn added
    // to the angle puts one point straight up, and puntas must be a whole number or the outline
    // breaks where atan2 jumps by a full turn.
    Forma([=](float x, float y) {
      const float a = std::atan2(y - cy, x - cx) + 1.5708f;
      const float k = 0.5f + 0.5f * std::cos(a * puntas);
      return std::hypot(x - cx, y - cy) - r * (0.45f + 0.55f * k * k);
    }, c);
  }
  // Two discs make the lobes and a downward triangle the body. Both reach 1.05 r to either side,
  // so the outline joins without a step, and the tip lies 0.95 r below the centre.
  void Corazon(float cx, float cy, float r, Rgb c) {
    Disco(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
    Disco(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
    Forma([=](float x, float y) {
      const float dx = std::abs(x - cx), dy = y - cy;
      return std::max(dy - r * 0.95f + dx * 1.0f, -dy - r * 0.1f);
    }, c);
  }
  // The white is bounded by two parabolas: half as high as 0.55 r in the middle, closing to
  // corners about 0.94 r to each side. Iris and pupil go on afterwards, in that order.
  void Ojo(float cx, float cy, float r, Rgb blanco, Rgb iris) {
    Forma([=](float x, float y) { return std::abs(y - cy) + (x - cx) * (x - cx) / (r * 1.6f) - r * 0.55f; }, blanco);
    Disco(cx, cy, r * 0.36f, iris);
    Disco(cx, cy, r * 0.16f, Hex(0x050505));
  }
  // Eye sockets, nose and tooth gaps are painted in fondo rather than cut out, so fondo has to
  // match what is already behind the skull. The tooth gaps stay 4 pixels wide whatever r is, and a
  // small skull keeps thin teeth: at r = 26 the gaps are 5.7 pixels apart.
  void Calavera(float cx, float cy, float r, Rgb hueso, Rgb fondo) {
    Disco(cx, cy - r * 0.15f, r * 0.75f, hueso);
    Caja(cx - r * 0.42f, cy + r * 0.2f, cx + r * 0.42f, cy + r * 0.78f, hueso);
    Disco(cx - r * 0.3f, cy - r * 0.1f, r * 0.2f, fondo);
    Disco(cx + r * 0.3f, cy - r * 0.1f, r * 0.2f, fondo);
    Caja(cx - r * 0.05f, cy + r * 0.18f, cx + r * 0.05f, cy + r * 0.36f, fondo);
    for (int i = -1; i <= 1; ++i) Caja(cx + i * r * 0.22f - 2, cy + r * 0.5f, cx + i * r * 0.22f + 2, cy + r * 0.78f, fondo);
  }
  // Clamping comes before the conversion to bytes, since grain and card lighting can lift a
  // channel above 1, which would not fit in a byte.
  std::vector<uint8_t> Png() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(px.size() * 3);
    for (const Rgb& p : px)
      for (float v : {p.r, p.g, p.b}) rgb.push_back(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
    std::vector<uint8_t> out;
    // The callback may not capture anything, as the library takes a plain function pointer, so the
    // output vector travels through the context argument. It appends, and therefore works however
    // the data is divided into calls.
    stbi_write_png_to_func([](void* c, void* d, int n) {
      auto* o = static_cast<std::vector<uint8_t>*>(c);
      o->insert(o->end(), static_cast<uint8_t*>(d), static_cast<uint8_t*>(d) + n);
    }, &out, w, h, 3, rgb.data(), w * 3);
    return out;
  }
};

// Value noise that tiles over the picture (period in cells).
float Ruido(float x, float y, int periodo, uint64_t semilla) {
  // Value at a lattice corner, from a generator seeded by that corner alone, so neighbouring cells
  // agree on their shared corners. Wrapping the indices first makes the noise tile: with periodo =
  // 4, corner 4 is corner 0 again.
  auto h = [&](int i, int j) {
    i = (i % periodo + periodo) % periodo;
    j = (j % periodo + periodo) % periodo;
    generator::SeededRandom r(semilla * 7919 + static_cast<uint64_t>(i * 131 + j * 977));
    return r.Unit();
  };
  const float fx = x * periodo, fy = y * periodo;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = fx - ix, ty = fy - iy;
  // Smooths the fraction so the slope is zero at the corners; plain linear blending would show the
  // grid as creases.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = h(ix, iy) + (h(ix + 1, iy) - h(ix, iy)) * tx;
  const float b = h(ix, iy + 1) + (h(ix + 1, iy + 1) - h(ix, iy + 1)) * tx;
  return a + (b - a) * ty;
}
// Three layers of finer and fainter noise. The weights add up to 1, so the sum stays within the
// range of a single layer. All three periods are whole, so the sum tiles as well. The seeds s, s +
// 1 and s + 2 are far enough apart that the layers share no corner seed: the first two span at
// most 3324 and 7756, below the step of 7919.
float Fbm(float x, float y, uint64_t s) {
  return 0.5f * Ruido(x, y, 4, s) + 0.3f * Ruido(x, y, 8, s + 1) + 0.2f * Ruido(x, y, 16, s + 2);
}

// ---- reusable looks
void Grano(Lienzo& l, uint64_t s, float k = 0.12f) {
  // Multiplies what is already painted, so it has to come after the pattern. With k = 0.12, noise
  // 0 gives a factor of 0.94 and noise 1 gives 1.06; pure black stays black.
  l.Each([&](float x, float y, Rgb c) { return Scale(c, 1 - k / 2 + k * Fbm(x, y, s)); });
}
// n counts pairs of stripes: n = 8 on 256 pixels makes each stripe 16 pixels wide, measured along
// the y axis. A whole n lets the stripes carry on across opposite edges, in the diagonal case too.
void Rayas(Lienzo& l, Rgb a, Rgb b, int n, bool diagonal = false) {
  l.Each([&](float x, float y, Rgb) { return std::fmod((diagonal ? x + y : y) * n, 1.0f) < 0.5f ? a : b; });
}
void Cuadros(Lienzo& l, Rgb a, Rgb b, int n) {
  // The parity of column plus row picks the colour. n should be even for the board to continue
  // across the edges; an odd n puts equal colours side by side there.
  l.Each([&](float x, float y, Rgb) { return ((int(x * n) + int(y * n)) & 1) ? a : b; });
}
void Lunares(Lienzo& l, Rgb c, int n, float r, bool tresbolillo = true) {
  // The step comes from the width and is used for rows too, so n rows fill the canvas only when it
  // is square. r is in pixels and does not scale with n.
  const float paso = float(l.w) / n;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) l.Disco((i + 0.5f + (tresbolillo && (j & 1) ? 0.5f : 0)) * paso, (j + 0.5f) * paso, r, c);
}
void Camuflaje(Lienzo& l, std::vector<Rgb> cs, uint64_t s) {
  l.Each([&](float x, float y, Rgb) {
    const float v = Fbm(x, y, s);
    // Stretches noise from 0.25 to 0.75 over the whole list, because summed noise gathers round
    // the middle and the outer colours would seldom show. With four colours, v = 0.5 gives 0.5 * 4
    // = 2, the third. cs must not be empty, or size() - 1 wraps round.
    const size_t i = std::min(cs.size() - 1, static_cast<size_t>(std::clamp((v - 0.25f) * 2.0f, 0.0f, 0.999f) * cs.size()));
    return cs[i];
  });
}
void Vetas(Lienzo& l, Rgb a, Rgb b, uint64_t s, float frecuencia = 14) {
  l.Each([&](float x, float y, Rgb) {
    // frecuencia is the number of bands from top to bottom, and the noise bends them by up to 0.15
    // of the height. Whole numbers make the top and bottom edges meet. Squaring v below favours a,
    // leaving b as narrower veins.
    const float v = 0.5f + 0.5f * std::sin((y + 0.15f * Fbm(x, y, s)) * frecuencia * 6.2832f);
    return Mix(a, b, v * v);
  });
}
void Degradado(Lienzo& l, Rgb arriba, Rgb abajo) {
  l.Each([&](float, float y, Rgb) { return Mix(arriba, abajo, y); });
}
void Remolino(Lienzo& l, std::vector<Rgb> cs) {
  l.Each([&](float x, float y, Rgb) {
    const float dx = x - 0.5f, dy = y - 0.5f, r = std::hypot(dx, dy);
    // Adding the radius to the angle twists the colour sectors into a spiral; a larger factor
    // winds it tighter.
    const float a = std::atan2(dy, dx) + r * 14;
    // One full turn runs once through the list, and the blend of the last colour into the first
    // hides the jump in atan2. The 100 keeps the operand positive, since fmod would otherwise
    // return a negative value and the index would be invalid.
    const float t = std::fmod(a / 6.2832f * cs.size() + 100, static_cast<float>(cs.size()));
    const size_t i = static_cast<size_t>(t);
    return Mix(cs[i], cs[(i + 1) % cs.size()], t - i);
  });
}
void Salpicaduras(Lienzo& l, Rgb c, uint64_t s, int n) {
  // A single generator drives all the splashes, so adding or moving a draw changes everything
  // painted after it.
  generator::SeededRandom r(s);
  for (int i = 0; i < n; ++i) {
    const float x = r.Unit() * l.w, y = r.Unit() * l.h, rad = 4 + r.Unit() * 14;
    l.Disco(x, y, rad, c);
    // Droplets scatter in proportion to the size of their splash, so large ones throw further.
    for (int k = 0; k < 6; ++k) l.Disco(x + r.Signed() * rad * 2.2f, y + r.Signed() * rad * 2.2f, 1.5f + r.Unit() * 3, c);
  }
}
void Grietas(Lienzo& l, Rgb c, uint64_t s, int n) {
  generator::SeededRandom r(s);
  for (int i = 0; i < n; ++i) {
    float x = r.Unit() * l.w, y = r.Unit() * l.h;
    // A random walk of eight steps: each segment starts where the previous one ended, and the
    // round caps of Linea close the joints.
    for (int k = 0; k < 8; ++k) {
      const float nx = x + r.Signed() * 30, ny = y + r.Signed() * 30;
      l.Linea(x, y, nx, ny, 1.6f, c);
      x = nx, y = ny;
    }
  }
}
void Llamas(Lienzo& l, Rgb base, Rgb medio, Rgb punta, uint64_t s) {
  l.Each([&](float x, float y, Rgb c) {
    // Height of the flame as a share of the picture, in five waves across, uneven because noise
    // scales the sine. It stays at 0.25 or more for noise up to 1, so the division below is sound.
    const float lengua = 0.55f + 0.3f * std::sin(x * 6.2832f * 5) * Fbm(x, y * 0.5f, s);
    // v is 0 at the tip and 1 at the bottom edge. With lengua = 0.55 and y = 0.725, v = 0.275 /
    // 0.55 = 0.5, a little way from medio to base.
    const float v = (y - (1 - lengua)) / lengua;
    // Above the flame the old colour is kept, so a ground has to be painted first.
    if (v < 0) return c;
    return v < 0.35f ? Mix(punta, medio, v / 0.35f) : Mix(medio, base, (v - 0.35f) / 0.65f);
  });
}
void Pixeles(Lienzo& l, std::vector<Rgb> cs, uint64_t s, int n) {
  generator::SeededRandom r(s);
  // Whole-number division: a width that n does not divide leaves an unpainted strip at the right
  // and bottom. Boxes stop one pixel short of the next cell, so the ground shows through as grid
  // lines, black on a fresh canvas.
  const int paso = l.w / n;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) l.Caja(i * paso, j * paso, (i + 1) * paso - 1, (j + 1) * paso - 1, cs[r.Next() % cs.size()]);
}
void Estrellas(Lienzo& l, Rgb c, uint64_t s, int n, float rmin, float rmax) {
  generator::SeededRandom r(s);
  for (int i = 0; i < n; ++i) l.Estrella(r.Unit() * l.w, r.Unit() * l.h, rmin + r.Unit() * (rmax - rmin), c);
}

const Rgb kNegro = Hex(0x111014), kBlanco = Hex(0xf2efe6), kRojo = Hex(0xb3121b), kSangre = Hex(0x5c0508);

// ---- the sixty skins, kind by kind, in the catalogue's order
void Gorro(int i, Lienzo& l) {
  // Each kind takes its own hundred for seeds, and the cards use 700 upwards, so no two pictures
  // start from the same seed. Changing a base repaints all the noise of that kind.
  const uint64_t s = 100 + i;
  switch (i) {
    case 0: l.Each([](float, float, Rgb) { return Hex(0x2b2220); }); Vetas(l, Hex(0x2b2220), Hex(0x3a2e2a), s, 40); break;
    case 1: l.Each([](float, float, Rgb) { return kNegro; }); Salpicaduras(l, kRojo, s, 14); break;
    case 2: Rayas(l, Hex(0xe63a7a), Hex(0x2bb3e6), 8, true); Lunares(l, Hex(0xffe14d), 8, 5); break;
    case 3: Rayas(l, Hex(0x1f4fa8), Hex(0x2d66c7), 10); Lunares(l, Hex(0x9cc3ff), 6, 8); break;
    case 4: l.Each([](float, float, Rgb) { return Hex(0x0c1a3d); }); Estrellas(l, kBlanco, s, 28, 3, 9); break;
    case 5: l.Each([](float, float, Rgb) { return Hex(0x241c2b); });
      // Odd rows move half a column to the right, so their third eye is centred at 260 and partly
      // cut by the edge.
      for (int j = 0; j < 4; ++j) for (int k = 0; k < 3; ++k) l.Ojo(40 + k * 88 + (j & 1) * 44, 32 + j * 64, 24, kBlanco, kRojo);
      break;
    case 6: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0xd8e6ea), Hex(0xa9bfc7), Fbm(x, y, s)); }); break;
    case 7: l.Each([](float, float, Rgb) { return Hex(0xf4c6d6); });
      for (int j = 0; j < 4; ++j) for (int k = 0; k < 4; ++k) l.Corazon(32 + k * 64 + (j & 1) * 32, 34 + j * 64, 16, Hex(0xd83c6e));
      break;
    // Woven check: two crossing sets of stripes give a dark tone where both fall, a middle tone
    // under one and the bright tone where neither does.
    case 8: l.Each([](float x, float y, Rgb) {
        const bool a = int(x * 6) & 1, b = int(y * 6) & 1;
        return a && b ? Hex(0x2a0b0b) : (a || b ? Hex(0x8c1414) : Hex(0xc42020)); }); break;
    // The red disc goes under the skull so that sockets painted in the same red look like holes.
    default: Cuadros(l, kBlanco, kNegro, 8); l.Disco(128, 128, 40, kRojo); l.Calavera(128, 128, 30, kBlanco, kRojo); break;
  }
  Grano(l, s, 0.1f);
}

void Arma(int i, Lienzo& l) {
  const uint64_t s = 200 + i;
  switch (i) {
    case 0: Vetas(l, Hex(0x5a3218), Hex(0x7b4a26), s); break;
    case 1: Vetas(l, Hex(0xc98a2e), Hex(0xf0c060), s, 9); break;
    case 2: Remolino(l, {Hex(0xff3ea5), Hex(0xffe600), Hex(0x25e0c8), Hex(0x7a3cff)}); break;
    case 3: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x3b0a5e), Hex(0xb43cff), Fbm(x, y, s)); }); Grietas(l, Hex(0xe8b0ff), s, 4); break;
    // Red dots are staggered and the small blue ones are not. With the same spacing, blue lands in
    // the centre of the red dots on even rows and between them on odd rows.
    case 4: l.Each([](float, float, Rgb) { return kBlanco; }); Lunares(l, kRojo, 6, 13);
      Lunares(l, Hex(0x2a62d8), 6, 6, false); break;
    // The two sines run along the directions (3, 5) and (5, -3), which are perpendicular, so their
    // product makes a tilted grid of facets. The whole-number factors let it tile.
    case 5: l.Each([&](float x, float y, Rgb) {
        const float f = std::abs(std::sin((x * 3 + y * 5) * 6.2832f)) * std::abs(std::sin((x * 5 - y * 3) * 6.2832f));
        return Mix(Hex(0x6e0212), Hex(0xff3050), f); }); break;
    case 6: l.Each([&](float x, float y, Rgb) {
        const float f = std::abs(std::sin((x * 4 - y * 4) * 6.2832f));
        return Mix(Hex(0x04502d), Hex(0x2fd184), f * Fbm(x, y, s)); }); break;
    case 7: Camuflaje(l, {Hex(0x2f3b1f), Hex(0x56602f), Hex(0x7b6b3d), Hex(0x1c1f14)}, s); break;
    case 8: l.Each([&](float x, float y, Rgb) {
        const float f = 0.5f + 0.5f * std::sin((x + y) * 18) * Fbm(x, y, s);
        return Mix(Hex(0x8a5e10), Hex(0xffe07a), f); }); break;
    default: l.Each([](float, float, Rgb) { return kNegro; });
      for (int j = 0; j < 3; ++j) for (int k = 0; k < 3; ++k) l.Calavera(43 + k * 85 + (j & 1) * 20, 43 + j * 85, 26, kBlanco, kNegro);
      break;
  }
  Grano(l, s, 0.1f);
}

void Puerta(int i, Lienzo& l) {
  const uint64_t s = 300 + i;
  switch (i) {
    // Three dark seams at 64, 128 and 192 divide the grain into four equal planks.
    case 0: Vetas(l, Hex(0x4a2c17), Hex(0x6b4226), s, 6);
      for (int k = 1; k < 4; ++k) l.Caja(0, k * 64 - 2, 256, k * 64 + 2, Hex(0x24150b));
      break;
    // The braces give r a scope of its own; without them the jump to a later case would pass over
    // its initialisation and not compile.
    case 1: { l.Each([](float, float, Rgb) { return Hex(0xf2c23a); });
      generator::SeededRandom r(s);
      for (int k = 0; k < 14; ++k) { const float x = r.Unit() * 256, y = r.Unit() * 256, rad = 8 + r.Unit() * 20;
        // The darker disc lies two pixels down and right under a slightly smaller one, so a
        // thicker rim shows on that side and the hole looks deep.
        l.Disco(x + 2, y + 2, rad, Hex(0xc08d12)); l.Disco(x, y, rad * 0.9f, Hex(0xd9a422)); }
      break; }
    // u and v run from -1 to 1 along the two diagonals. The 20 keeps the difference positive for
    // fmod and, as a multiple of the period 2, does not shift the pattern. White fills |u| + |v|
    // up to 0.4 and fades to blue at 1.4.
    case 2: l.Each([](float x, float y, Rgb) {
        const float u = std::fmod(x * 6 + y * 6, 2.0f) - 1, v = std::fmod(x * 6 - y * 6 + 20, 2.0f) - 1;
        return Mix(Hex(0x6fd6ff), Hex(0xffffff), std::clamp(1 - std::abs(u) - std::abs(v) + 0.4f, 0.0f, 1.0f)); }); break;
    case 3: Camuflaje(l, {Hex(0x8b6f47), Hex(0x5e4a2e), Hex(0x3a2f1e)}, s); break;
    case 4: { Vetas(l, Hex(0x9c7a4f), Hex(0x6e5232), s, 20);
      generator::SeededRandom r(s);
      for (int k = 0; k < 12; ++k) { const float y = r.Unit() * 256; l.Linea(0, y, 256, y + r.Signed() * 20, 3, Hex(0x2e2214)); }
      break; }
    case 5: l.Each([](float, float, Rgb) { return Hex(0x2a2a2e); });
      // Twelve spokes 30 degrees apart, with rings every 22 pixels from radius 20 to 174.
      for (int k = 0; k < 12; ++k) { const float a = k * 0.5236f; l.Linea(128, 128, 128 + 180 * std::cos(a), 128 + 180 * std::sin(a), 1.5f, Hex(0xd0d0d6)); }
      for (int r = 20; r < 180; r += 22) l.Anillo(128, 128, r, 1.5f, Hex(0xd0d0d6));
      break;
    case 6: { Vetas(l, Hex(0xcfc6b0), Hex(0xb8ad92), s, 8);
      generator::SeededRandom r(s);
      // Centres keep 20 pixels away from the edges, so the palm, of radius 18, is not cut; fingers
      // and drips may be.
      for (int k = 0; k < 6; ++k) { const float x = 20 + r.Unit() * 216, y = 20 + r.Unit() * 216;
        l.Disco(x, y, 18, kRojo);
        // Fingers are 6 pixels wide and 9 apart, odd ones 6 pixels longer. Their lower ends
        // overlap the palm so that no gap shows.
        for (int d = 0; d < 4; ++d) l.Caja(x - 16 + d * 9, y - 36 - (d % 2) * 6, x - 10 + d * 9, y - 12, kRojo);
        l.Linea(x, y + 10, x + r.Signed() * 6, y + 40 + r.Unit() * 30, 4, kSangre); }
      break; }
    case 7: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x050507), Hex(0x16141c), Fbm(x, y, s)); }); break;
    case 8: l.Each([](float, float y, Rgb) {
        static const unsigned cs[] = {0x7a1a3a, 0x7a4a1a, 0x6a6a14, 0x1a5a2a, 0x1a3a6a, 0x4a1a6a};
        return Scale(Hex(cs[static_cast<int>(y * 6) % 6]), 0.9f); }); Salpicaduras(l, kNegro, s, 6); break;
    default: l.Each([](float, float, Rgb) { return Hex(0x1a0604); });
      Llamas(l, Hex(0x7a0a04), Hex(0xff5a0a), Hex(0xffe14a), s); break;
  }
  Grano(l, s, 0.12f);
}

void Muneco(int i, Lienzo& l) {
  const uint64_t s = 400 + i;
  switch (i) {
    case 0: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0xc9a882), Hex(0xb08d66), Fbm(x, y, s)); });
      for (int k = 0; k < 256; k += 16) l.Caja(k, 0, k + 1, 256, Hex(0x8e6f4f));
      break;
    case 1: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x4e7fc4), Hex(0x9cc0ea), Fbm(x, y, s)); }); break;
    case 2: l.Each([](float, float, Rgb) { return Hex(0xffc21a); });
      // Sixteen rays, 22.5 degrees apart. At 200 pixels they pass the corners, which are about 181
      // from the centre, and the disc drawn next hides where they meet.
      for (int k = 0; k < 16; ++k) { const float a = k * 0.3927f; l.Linea(128, 128, 128 + 200 * std::cos(a), 128 + 200 * std::sin(a), 10, Hex(0xff8c00)); }
      l.Disco(128, 128, 48, Hex(0xfff07a)); break;
    case 3: { l.Each([](float, float, Rgb) { return Hex(0xe8e2d2); });
      generator::SeededRandom r(s);
      // Lines of text made of bars. The inner loop has no step of its own: the body moves x on by
      // the bar plus a gap of 6. Bars are trimmed at 248 to keep the right margin.
      for (int y = 12; y < 256; y += 10) for (int x = 8; x < 248;) { const int n = 8 + r.Int(30);
        l.Caja(x, y, std::min(x + n, 248), y + 3, Hex(0x4a4744)); x += n + 6; }
      // Painted after the text so that it covers the bars beneath, like a printed photograph.
      l.Caja(20, 40, 120, 110, Hex(0x7a7570)); break; }
    case 4: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x4a1670), Hex(0x8a3cc0), 0.5f + 0.5f * std::sin((x + Fbm(x, y, s)) * 18)); }); break;
    case 5: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x4e6b2a), Hex(0x7d9440), Fbm(x, y, s)); });
      for (int k = 0; k < 5; ++k) { const float y = 30 + k * 50; l.Linea(20, y, 236, y + 8, 3, Hex(0x2a1a14));
        // Stitches reach from 7 above to 11 below the seam's start, enough to cross it along its
        // whole 8-pixel slope.
        for (int x = 30; x < 236; x += 16) l.Linea(x, y - 7, x, y + 11, 2, Hex(0x2a1a14)); }
      Salpicaduras(l, Hex(0x5a1010), s, 5); break;
    case 6: l.Each([](float, float, Rgb) { return Hex(0x5ac83a); });
      Lunares(l, Hex(0x2a7a1a), 5, 18); Lunares(l, Hex(0xa8ff70), 10, 4); break;
    case 7: l.Each([](float, float, Rgb) { return Hex(0x7a8b99); });
      // Rings of radius 16 set 28 apart overlap their neighbours, which makes them look linked.
      for (int j = 0; j < 10; ++j) for (int k = 0; k < 10; ++k)
        l.Anillo(k * 28 + (j & 1) * 14, j * 28, 16, 2, Hex(0xd6e2ea));
      break;
    case 8: l.Each([](float, float, Rgb) { return Hex(0xf0d8c0); });
      for (int j = 0; j < 4; ++j) for (int k = 0; k < 4; ++k) { const float x = 32 + k * 64, y = 40 + j * 64 + (k & 1) * 16;
        l.Disco(x, y, 12, Hex(0x8a5a3a)); for (int d = 0; d < 5; ++d) l.Disco(x - 12 + d * 6, y - 17 - (d == 0) * 2, 3.5f, Hex(0x8a5a3a)); }
      break;
    default: l.Each([](float x, float y, Rgb) {
        const float a = std::fmod(x * 8, 1.0f) < 0.3f ? 1.0f : 0.0f, b = std::fmod(y * 8, 1.0f) < 0.3f ? 1.0f : 0.0f;
        Rgb c = Hex(0x1a4a2a);
        // The bands are blended one after the other, so a crossing holds 1 - 0.3 * 0.3 = 0.91 red
        // against 0.7 in a single band, as in woven cloth.
        c = Mix(c, Hex(0xa01818), a * 0.7f);
        c = Mix(c, Hex(0xa01818), b * 0.7f);
        // The half-cell shift sets the yellow thread 16 pixels into each 32-pixel cell, two pixels
        // wide. It comes last and so lies over both bands.
        if (std::fmod(x * 8 + 0.5f, 1.0f) < 0.05f || std::fmod(y * 8 + 0.5f, 1.0f) < 0.05f) c = Hex(0xe0c040);
        return c; }); break;
  }
  Grano(l, s, 0.1f);
}

void Cine(int i, Lienzo& l) {
  const uint64_t s = 500 + i;
  switch (i) {
    case 0: Degradado(l, Hex(0xbfe6ff), Hex(0xffffff));
      for (int k = 0; k < 5; ++k) l.Forma([=](float x, float y) { return (y - 150 - k * 20) - 30 * std::abs(std::sin(x / 40 + k)); }, Mix(Hex(0xe8f6ff), Hex(0x9fd0f0), k / 5.0f));
      Estrellas(l, kBlanco, s, 12, 4, 7); break;
    case 1: Degradado(l, Hex(0x1c2f7a), Hex(0x102060));
      // A triangle with its apex at (128, 40) and its base at y = 220, where it is 108 pixels wide
      // to each side.
      l.Forma([](float x, float y) { return std::max(std::abs(x - 128) - (y - 40) * 0.6f, y - 220); }, Hex(0xe0b040));
      // Translucent courses in the sky's upper colour run the full width but stand out mainly
      // against the gold. The eye is drawn after them to stay whole.
      for (int y = 60; y < 220; y += 20) l.Caja(0, y, 256, y + 3, Hex(0x1c2f7a), 0.6f);
      l.Ojo(128, 150, 22, kBlanco, Hex(0x102060)); break;
    case 2: Degradado(l, Hex(0x2a0a04), Hex(0x0a0202));
      // A cone whose top is cut flat at y = 100, about 11 pixels to either side. The flames come
      // next and cover its lower part.
      l.Forma([](float x, float y) { return std::max(std::abs(x - 128) * 0.9f - (y - 90), -(y - 100)); }, Hex(0x3a2a24));
      Llamas(l, Hex(0x7a0a04), Hex(0xff5a0a), Hex(0xffe14a), s); break;
    case 3: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x1f8a3a), Hex(0x7ae07a), Fbm(x, y, s)); }); break;
    case 4: Degradado(l, Hex(0x101838), Hex(0x2a2a40)); l.Disco(200, 50, 24, Hex(0xfff2c0));
      // The remainder scatters the heights without a generator: 40, 47, 54, 61, 68 and 45 for the
      // six houses.
      for (int k = 0; k < 6; ++k) { const float x = 10 + k * 42, h = 40 + (k * 37 % 30);
        l.Caja(x, 256 - h, x + 34, 256, Hex(0x0a0a14));
        // The roof rises 26 pixels above the wall at 45 degrees, so it is 26 wide to each side at
        // the eaves and overhangs the 17-pixel half wall by 9.
        l.Forma([=](float px, float py) { return std::max(std::abs(px - x - 17) - (py - (256 - h - 26)), py - (256 - h)); }, Hex(0x0a0a14));
        l.Caja(x + 12, 256 - h + 10, x + 22, 256 - h + 20, Hex(0xffd060)); } break;
    case 5: Degradado(l, Hex(0x2a3a4a), Hex(0x0a140a));
      // Heights vary from 120 to 199 in a fixed sequence. k % 2 is used as the blend factor, so
      // the trees alternate between the two greens.
      for (int k = 0; k < 9; ++k) { const float x = k * 30 + 10, b = 256, h = 120 + (k * 53 % 80);
        l.Forma([=](float px, float py) { return std::max(std::abs(px - x) * 2.6f - (py - (b - h)), py - b); }, Mix(Hex(0x0a2a14), Hex(0x143a1c), k % 2)); } break;
    case 6: Degradado(l, Hex(0x020410), Hex(0x0c1434)); Estrellas(l, kBlanco, s, 40, 1.5f, 4);
      // The second disc, close to the colour of the sky there, covers most of the first and leaves
      // a crescent.
      l.Disco(170, 80, 40, Hex(0xf4f0d8)); l.Disco(185, 70, 36, Hex(0x060a1e)); break;
    case 7: Degradado(l, Hex(0x1a7ac0), Hex(0x041a3a));
      for (int k = 0; k < 5; ++k) { const float x = 40 + k * 45, y = 60 + (k * 71 % 150);
        // Dividing the x distance by 1.8 stretches a circle of radius 10 into a body 18 pixels
        // long to each side.
        l.Forma([=](float px, float py) { return std::hypot((px - x) / 1.8f, py - y) - 10; }, Hex(0xff9a30));
        l.Forma([=](float px, float py) { return std::max(std::abs(py - y) - (px - x + 30) * 0.6f, px - x + 14); }, Hex(0xff9a30)); }
      { generator::SeededRandom r(s); for (int k = 0; k < 20; ++k) l.Anillo(r.Unit() * 256, r.Unit() * 256, 3 + r.Unit() * 6, 1.5f, Hex(0xbfe8ff)); }
      break;
    case 8: Degradado(l, Hex(0x4a5a7a), Hex(0xc0c8d8));
      { generator::SeededRandom r(s); for (int k = 0; k < 40; ++k) l.Estrella(r.Unit() * 256, r.Unit() * 256, 3 + r.Unit() * 6, kBlanco, 6); }
      break;
    default: l.Each([](float, float, Rgb) { return Hex(0xe06a10); });
      for (int j = 0; j < 2; ++j) for (int k = 0; k < 2; ++k) { const float x = 64 + k * 128, y = 64 + j * 128;
        l.Forma([=](float px, float py) { return std::hypot((px - x) / 1.25f, py - y) - 36; }, Hex(0xff9a20));
        l.Caja(x - 4, y - 50, x + 4, y - 34, Hex(0x3a6a1a));
        // Each eye is a triangle pointing down, from 14.4 pixels to either side at y - 14 to
        // nothing at y + 4. The next line mirrors it; with centres 16 from the middle the two do
        // not touch.
        l.Forma([=](float px, float py) { return std::max(std::abs(px - x + 16) + (py - y + 6) * 0.8f - 8, -(py - y + 14)); }, kNegro);
        l.Forma([=](float px, float py) { return std::max(std::abs(px - x - 16) + (py - y + 6) * 0.8f - 8, -(py - y + 14)); }, kNegro);
        // The height of the mouth swings between 1 and 5 pixels to either side of y + 12 along its
        // 48-pixel width, which gives the toothed edge.
        l.Forma([=](float px, float py) { return std::max(std::abs(py - y - 12) - 5 + std::abs(std::sin((px - x) / 5)) * 4, std::abs(px - x) - 24); }, kNegro); }
      break;
  }
  Grano(l, s, 0.08f);
}

void Dron(int i, Lienzo& l) {
  const uint64_t s = 600 + i;
  switch (i) {
    case 0: l.Each([&](float x, float y, Rgb) {
        const float v = Fbm(x, y, s);
        // Below the threshold the metal takes at most 40 per cent of the rust colour, while above
        // it starts at full rust, so the patches have a sharp border.
        return v > 0.55f ? Mix(Hex(0x8a3a10), Hex(0x5a2008), (v - 0.55f) * 3) : Mix(Hex(0x6a6e72), Hex(0x8a3a10), v / 0.55f * 0.4f); }); break;
    case 1: l.Each([](float x, float, Rgb) { return x < 0.5f ? kBlanco : kNegro; }); break;
    case 2: Rayas(l, Hex(0x2a8a3a), Hex(0x8ae04a), 6); break;
    case 3: l.Each([](float x, float y, Rgb) {
        static const unsigned cs[] = {0xe0302a, 0xf08a20, 0xf0d830, 0x40b040, 0x3070e0, 0x7040c0};
        // Rings are a twelfth of the width each. Corners reach about 8.5, past the six colours, so
        // the modulo below is needed to stay in the table.
        const float r = std::hypot(x - 0.5f, y - 0.5f) * 12;
        return Hex(cs[static_cast<int>(r) % 6]); }); break;
    case 4: l.Each([](float, float, Rgb) { return Hex(0xd8d0b8); }); Grietas(l, Hex(0x3a3228), s, 14); break;
    case 5: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0xc8961e), Hex(0xfff09a), 0.5f + 0.5f * std::sin((x * 2 + y) * 9 + Fbm(x, y, s) * 4)); }); break;
    case 6: l.Each([](float, float, Rgb) { return Hex(0x0a1a2a); });
      for (int k = 0; k < 6; ++k) { const float y = 30 + k * 38; l.Forma([=](float px, float py) {
          return std::abs(py - y - 10 * std::sin(px / 40)) - 5; }, Hex(0x9ad0e8));
        l.Disco(18, y, 9, Hex(0xbfe8ff)); l.Disco(238, y, 9, Hex(0xbfe8ff)); }
      break;
    case 7: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x1a0a24), Hex(0x4a2a5a), Fbm(x, y, s)); }); break;
    case 8: Pixeles(l, {Hex(0x1a1a2e), Hex(0x3a7aff), Hex(0xff3a8a), Hex(0x3aff9a), Hex(0xffe03a)}, s, 16); break;
    default: l.Each([&](float x, float y, Rgb) { return Mix(Hex(0x2a0204), Hex(0x6a0810), Fbm(x, y, s)); }); Salpicaduras(l, Hex(0x1a0002), s, 8); break;
  }
  Grano(l, s, 0.1f);
}

// ---- achievement cards: a dark card, a frame, an emblem in the middle
void Emblema(int i, Lienzo& l) {
  // Emblems are placed relative to this centre, 46 per cent down the card. Carta uses the same
  // point for its light and ring, so all of them have to move together.
  const float cx = kCartaW / 2.0f, cy = kCartaH * 0.46f;
  const Rgb oro = Hex(0xe0b040), hueso = Hex(0xe8dcc0);
  switch (i) {
    case 0: l.Caja(cx - 70, cy + 20, cx + 70, cy + 34, hueso); l.Caja(cx - 42, cy - 50, cx + 42, cy + 24, hueso); l.Caja(cx - 42, cy + 4, cx + 42, cy + 14, kRojo); break;
    case 1: l.Caja(cx - 90, cy - 12, cx + 40, cy, hueso); l.Caja(cx - 90, cy + 2, cx + 40, cy + 10, hueso);
      l.Forma([=](float x, float y) { return std::max({x - (cx + 90), cx + 30 - x, y - (cy + 30 + (x - cx - 30) * 0.5f), cy - 14 - y}); }, Hex(0x8a5a30)); break;
    case 2: l.Caja(cx - 45, cy - 70, cx + 45, cy + 70, Hex(0x6b4226)); l.Caja(cx - 35, cy - 60, cx + 35, cy - 8, Hex(0x4a2c17));
      l.Caja(cx - 35, cy + 2, cx + 35, cy + 60, Hex(0x4a2c17)); l.Disco(cx + 28, cy, 6, oro); break;
    case 3: l.Disco(cx, cy - 45, 26, hueso); l.Caja(cx - 28, cy - 20, cx + 28, cy + 40, kRojo); l.Linea(cx - 28, cy - 10, cx - 55, cy + 25, 14, hueso);
      l.Linea(cx + 28, cy - 10, cx + 55, cy + 25, 14, hueso); l.Linea(cx - 14, cy + 40, cx - 18, cy + 80, 14, hueso); l.Linea(cx + 14, cy + 40, cx + 18, cy + 80, 14, hueso);
      l.Disco(cx - 9, cy - 48, 4, kNegro); l.Disco(cx + 9, cy - 48, 4, kNegro); break;
    case 4: l.Caja(cx - 80, cy - 50, cx + 80, cy + 40, hueso); l.Caja(cx - 72, cy - 42, cx + 72, cy + 32, Hex(0x1a2a4a));
      l.Disco(cx + 30, cy - 14, 14, Hex(0xf4f0d8)); l.Caja(cx - 60, cy + 40, cx - 50, cy + 70, hueso); l.Caja(cx + 50, cy + 40, cx + 60, cy + 70, hueso); break;
    case 5: l.Caja(cx - 30, cy - 16, cx + 30, cy + 16, hueso);
      // The two low bits of k choose the corner: bit 0 left or right, bit 1 top or bottom.
      for (int k = 0; k < 4; ++k) { const float x = cx + ((k & 1) ? 60 : -60), y = cy + ((k & 2) ? 40 : -40);
        l.Linea(cx, cy, x, y, 8, hueso); l.Anillo(x, y, 22, 4, hueso); }
      l.Disco(cx, cy + 4, 6, kRojo); break;
    case 6: for (int k = 0; k < 6; ++k) { const float a = k * 1.0472f - 1.5708f; l.Disco(cx + 58 * std::cos(a), cy + 58 * std::sin(a), 20, Hex(0xe63a7a + k * 0x101010)); }
      l.Estrella(cx, cy, 40, oro); break;
    case 7: l.Ojo(cx, cy, 70, Hex(0xffd040), Hex(0xff3010));
      l.Forma([=](float x, float y) { return std::hypot(x - cx, y - cy + 70) - 22 + (y - cy + 70) * 0.4f; }, Hex(0xff6010)); break;
    // max intersects the sides of each slanted half and min joins the halves. They meet on the row
    // cy, the upper one to the left of cx and the lower one to its right.
    case 8: l.Forma([=](float x, float y) {
        const float d1 = std::max({x - (cx + 30), cx - 40 - x, y - cy, cy - 80 - y, (x - cx) - (cy - y) * 0.5f});
        const float d2 = std::max({x - (cx + 40), cx - 30 - x, y - (cy + 80), cy - y, (cx - x) - (y - cy) * 0.5f});
        return std::min(d1, d2); }, Hex(0xffe040)); break;
    case 9: l.Calavera(cx, cy, 64, Hex(0x9ad0e8), Hex(0x0a1a2a)); break;
    // The half width grows from 3 at the neck to 58.5 at the ends, just inside the caps, which
    // reach 60. The sand below uses a smaller slope and so stays within the glass.
    case 10: l.Forma([=](float x, float y) { return std::max(std::abs(x - cx) - std::abs(y - cy) * 0.75f - 3, std::abs(y - cy) - 74); }, hueso);
      l.Caja(cx - 60, cy - 84, cx + 60, cy - 74, oro); l.Caja(cx - 60, cy + 74, cx + 60, cy + 84, oro);
      l.Forma([=](float x, float y) { return std::max({std::abs(x - cx) - (y - cy) * 0.7f, y - cy - 70, cy + 20 - y}); }, Hex(0xd0a040)); break;
    // The upper edge follows a rectified sine: points at cx and 56 to either side, valleys at 28
    // reaching down to cy.
    case 11: l.Forma([=](float x, float y) { return std::max({std::abs(x - cx) - 70, y - (cy + 40), cy - 40 - y + 40 * std::abs(std::sin((x - cx) / 28 * 1.5708f))}); }, oro);
      l.Disco(cx, cy - 36, 8, kRojo); break;
    case 12: l.Linea(cx - 80, cy + 40, cx + 70, cy - 50, 16, Hex(0x8a8a90)); l.Linea(cx - 90, cy + 50, cx - 40, cy + 20, 26, Hex(0x8a5a30));
      l.Estrella(cx + 80, cy - 60, 24, Hex(0xff8020), 8); break;
    case 13: l.Disco(cx, cy + 10, 48, Hex(0xc8d8e8), 0.7f);
      l.Forma([=](float x, float y) { return std::max(std::abs(x - cx + 30) + (y - cy + 70) * 0.7f - 20, cy - 40 - y); }, Hex(0xc8d8e8), 0.7f);
      l.Forma([=](float x, float y) { return std::max(std::abs(x - cx - 30) + (y - cy + 70) * 0.7f - 20, cy - 40 - y); }, Hex(0xc8d8e8), 0.7f);
      l.Disco(cx - 18, cy, 8, Hex(0x60ffa0)); l.Disco(cx + 18, cy, 8, Hex(0x60ffa0)); break;
    default: l.Caja(cx - 80, cy - 48, cx + 80, cy + 48, Hex(0x2a2a2e)); l.Caja(cx - 64, cy - 30, cx + 64, cy + 8, hueso);
      l.Disco(cx - 34, cy - 11, 14, Hex(0x2a2a2e)); l.Disco(cx + 34, cy - 11, 14, Hex(0x2a2a2e)); l.Caja(cx - 50, cy + 20, cx + 50, cy + 40, Hex(0x4a4a50)); break;
  }
}

// Paints from back to front: ground, frame, corner stars, ring, emblem, pips. The ground replaces
// the whole canvas and must come first. The pips number i % 5 + 1, so cards 0, 5 and 10 each have
// one.
void Carta(int i, Lienzo& l) {
  // The cards of skins, powers and feats are told apart by the colour of their ground.
  const Rgb fondo = i <= 6 ? Hex(0x3a0c10) : (i <= 9 ? Hex(0x0c2a3a) : Hex(0x24103a));
  l.Each([&](float x, float y, Rgb) {
    // Light falls off from the emblem's centre, measured in fractions of the card, so the glow is
    // taller than wide. With the 1.3 below, the centre is brightened by 1.3 and the far corners
    // fall to about 0.53.
    const float v = 1 - 0.8f * std::hypot(x - 0.5f, y - 0.46f);
    return Scale(Mix(fondo, Hex(0x000000), 0.2f * Fbm(x, y, 700 + i)), v * 1.3f);
  });
  const Rgb oro = Hex(0xc89a3a);
  l.Caja(8, 8, kCartaW - 8, 14, oro); l.Caja(8, kCartaH - 14, kCartaW - 8, kCartaH - 8, oro);
  l.Caja(8, 8, 14, kCartaH - 8, oro); l.Caja(kCartaW - 14, 8, kCartaW - 8, kCartaH - 8, oro);
  for (float x : {24.0f, kCartaW - 24.0f}) for (float y : {24.0f, kCartaH - 24.0f}) l.Estrella(x, y, 9, oro, 4);
  l.Anillo(kCartaW / 2.0f, kCartaH * 0.46f, 104, 3, Scale(oro, 0.7f));
  Emblema(i, l);
  // The card's number in pips along the bottom.
  for (int k = 0; k <= i % 5; ++k) l.Disco(kCartaW / 2.0f + (k - (i % 5) / 2.0f) * 16, kCartaH - 40, 4, oro);
}

}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<generator::Output> output = generator::OpenOutput("skingen", argc, argv, exitCode);
  if (!output) return exitCode;
  // tipos and pintores are matched by index, so a new kind needs an entry at the same position in
  // both and a larger bound in the loop below.
  const char* tipos[] = {"gorro", "arma", "puerta", "muneco", "cine", "dron"};
  void (*pintores[])(int, Lienzo&) = {Gorro, Arma, Puerta, Muneco, Cine, Dron};
  // Reports success so that main can stop at the first failed write; pictures already written stay
  // in the directory.
  auto escribir = [&](const std::string& nombre, const Lienzo& l) {
    const auto file = output->dir / (nombre + ".png");
    if (!generator::WriteAtomically(file, l.Png())) {
      std::fprintf(stderr, "skingen: cannot write %s\n", file.c_str());
      return false;
    }
    if (output->list) std::printf("%s %dx%d\n", nombre.c_str(), l.w, l.h);
    return true;
  };
  for (int t = 0; t < 6; ++t)
    for (int i = 0; i < 10; ++i) {
      // A fresh canvas for each picture, so nothing carries over from the one before.
      Lienzo l(kSkin, kSkin);
      pintores[t](i, l);
      if (!escribir(std::string("skin_") + tipos[t] + "_" + std::to_string(i), l)) return 1;
    }
  for (int i = 0; i < 15; ++i) {
    Lienzo l(kCartaW, kCartaH);
    Carta(i, l);
    if (!escribir("logro_" + std::to_string(i), l)) return 1;
  }
  // Reached only when every picture has been written, so a failed run does not renew the stamp.
  // Its text holds kVersion, and raising that constant changes the file.
  std::FILE* stamp = std::fopen((output->dir / ".skingen-stamp").c_str(), "w");
  if (!stamp) return 1;
  std::fprintf(stamp, "skingen %d\n", kVersion);
  std::fclose(stamp);
  return 0;
}
