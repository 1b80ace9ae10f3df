/*
 * Draws the button icons from formulas instead of picture files. Small builders return
 * signed-distance functions, Pintar samples a list of them into a white texture whose alpha is the
 * coverage, and Registrar lists the shapes of each icon and stores the result under its name.
 * Coordinates run from 0 to 1 with y up, so sizes are fractions of the icon's side.
 */
#include "game/player/UI_Iconos.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace {

// Shapes as signed distances in the unit square (y up): negative inside.
using Forma = std::function<float(float x, float y)>;

// The parameters are captured by value, as in the other builders, because the returned function
// outlives this call.
Forma Circulo(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Forma Anillo(float cx, float cy, float r, float grosor) {
  return [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - grosor * 0.5f; };
}

// A thick segment from a to b with round ends. The ends must differ, since the squared length is a
// divisor.
Forma Capsula(float ax, float ay, float bx, float by, float r) {
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // Position of the nearest point along the segment, 0 at a and 1 at b. The clamp makes points
    // beyond an end measure to that end, which rounds it.
    const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * h, py - dy * h) - r;
  };
}

// mx and my are half sizes, so mx 0.17 about cx 0.5 spans x from 0.33 to 0.67.
Forma Caja(float cx, float cy, float mx, float my, float redondeo = 0) {
  return [=](float x, float y) {
    // Rounding shrinks the core by redondeo and the final subtraction grows it back, so the
    // corners soften while the outer size stays the same.
    const float qx = std::abs(x - cx) - mx + redondeo, qy = std::abs(y - cy) - my + redondeo;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - redondeo;
  };
}

Forma Marco(float cx, float cy, float mx, float my, float grosor, float redondeo = 0) {
  Forma c = Caja(cx, cy, mx, my, redondeo);
  return [=](float x, float y) { return std::abs(c(x, y)) - grosor * 0.5f; };
}

/// Turns a shape about the centre of the square (degrees, counter-clockwise).
Forma Girar(Forma f, float grados) {
  const float a = grados * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  return [=](float x, float y) {
    // The sample point is turned the opposite way, which turns the shape forward. At 90 degrees
    // the point (0.2, 0.5) reads the shape at (0.5, 0.8), so what pointed up now points left.
    const float u = x - 0.5f, v = y - 0.5f;
    return f(c * u + s * v + 0.5f, -s * u + c * v + 0.5f);
  };
}

void Pintar(const std::string& nombre, const std::vector<Forma>& formas) {
  const int n = 128;
  engine::Image imagen(n, n, engine::Color::Clear());
  for (int py = 0; py < n; ++py)
    for (int px = 0; px < n; ++px) {
      // Picture rows run from the top.
      const float x = (px + 0.5f) / n, y = 1.0f - (py + 0.5f) / n;
      // Starts far outside, so an empty list would paint a clear picture. The smallest distance
      // joins the shapes without darker seams where they overlap. Times n it becomes pixels: an
      // edge at 0 gives alpha 0.5, and half a pixel inside gives 1.
      float d = 1e9f;
      for (const Forma& f : formas) d = std::min(d, f(x, y));
      // One pixel of soft edge.
      imagen.Set(px, py, {1, 1, 1, std::clamp(0.5f - d * n, 0.0f, 1.0f)});
    }
  engine::Texture::Register(nombre, std::make_shared<engine::Texture>(std::move(imagen), engine::Texture::Filter::Linear,
                                                                      engine::Texture::Wrap::Clamp));
}

}  // namespace

void UI_Iconos::Registrar() {
  // The flag lasts for the whole run, so a second canvas does not paint the icons again.
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  const float t = 0.055f;  // stroke
  Pintar("icono_parado", {Circulo(0.5f, 0.83f, 0.085f), Capsula(0.5f, 0.7f, 0.5f, 0.45f, 0.065f),
                          Capsula(0.5f, 0.43f, 0.41f, 0.12f, 0.05f), Capsula(0.5f, 0.43f, 0.59f, 0.12f, 0.05f),
                          Capsula(0.5f, 0.66f, 0.35f, 0.45f, 0.042f), Capsula(0.5f, 0.66f, 0.65f, 0.45f, 0.042f)});
  Pintar("icono_agachado", {Circulo(0.56f, 0.62f, 0.085f), Capsula(0.5f, 0.5f, 0.37f, 0.32f, 0.065f),
                            Capsula(0.37f, 0.3f, 0.62f, 0.3f, 0.052f), Capsula(0.62f, 0.3f, 0.6f, 0.1f, 0.048f),
                            Capsula(0.48f, 0.47f, 0.66f, 0.36f, 0.042f)});
  Pintar("icono_mano", {Caja(0.5f, 0.38f, 0.17f, 0.15f, 0.06f), Capsula(0.38f, 0.5f, 0.38f, 0.74f, 0.042f),
                        Capsula(0.46f, 0.52f, 0.46f, 0.82f, 0.042f), Capsula(0.54f, 0.52f, 0.54f, 0.8f, 0.042f),
                        Capsula(0.62f, 0.5f, 0.62f, 0.72f, 0.042f), Capsula(0.35f, 0.34f, 0.22f, 0.5f, 0.045f)});
  Pintar("icono_soltar", {Capsula(0.5f, 0.82f, 0.5f, 0.36f, t * 0.6f), Capsula(0.5f, 0.3f, 0.33f, 0.47f, t * 0.6f),
                          Capsula(0.5f, 0.3f, 0.67f, 0.47f, t * 0.6f), Capsula(0.24f, 0.16f, 0.76f, 0.16f, t * 0.6f)});
  Pintar("icono_esconderse", {Marco(0.5f, 0.5f, 0.26f, 0.36f, t), Capsula(0.5f, 0.14f, 0.5f, 0.86f, t * 0.5f),
                              Circulo(0.44f, 0.5f, 0.03f), Circulo(0.56f, 0.5f, 0.03f)});
  Pintar("icono_conducto", {Marco(0.5f, 0.5f, 0.32f, 0.3f, t, 0.04f), Capsula(0.3f, 0.62f, 0.7f, 0.62f, t * 0.45f),
                            Capsula(0.3f, 0.5f, 0.7f, 0.5f, t * 0.45f), Capsula(0.3f, 0.38f, 0.7f, 0.38f, t * 0.45f)});
  Pintar("icono_volante", {Anillo(0.5f, 0.5f, 0.31f, t), Circulo(0.5f, 0.5f, 0.07f), Capsula(0.5f, 0.5f, 0.2f, 0.5f, t * 0.45f),
                           Capsula(0.5f, 0.5f, 0.8f, 0.5f, t * 0.45f), Capsula(0.5f, 0.5f, 0.5f, 0.2f, t * 0.45f)});
  Pintar("icono_casete", {Marco(0.5f, 0.5f, 0.34f, 0.22f, t * 0.8f, 0.04f), Anillo(0.36f, 0.54f, 0.07f, t * 0.6f),
                          Anillo(0.64f, 0.54f, 0.07f, t * 0.6f), Capsula(0.32f, 0.36f, 0.68f, 0.36f, t * 0.4f)});
  // The ring crosses the lower stroke at y 0.24, halfway along its run from 0.14 to 0.34; the
  // other three strokes mirror this.
  Pintar("icono_disparar", {Anillo(0.5f, 0.5f, 0.26f, t * 0.7f), Capsula(0.5f, 0.14f, 0.5f, 0.34f, t * 0.45f),
                            Capsula(0.5f, 0.66f, 0.5f, 0.86f, t * 0.45f), Capsula(0.14f, 0.5f, 0.34f, 0.5f, t * 0.45f),
                            Capsula(0.66f, 0.5f, 0.86f, 0.5f, t * 0.45f), Circulo(0.5f, 0.5f, 0.035f)});
  Pintar("icono_llamar", {Girar(Caja(0.5f, 0.5f, 0.07f, 0.26f, 0.05f), -40.0f), Circulo(0.3f, 0.3f, 0.09f),
                          Circulo(0.7f, 0.7f, 0.09f)});
  Pintar("icono_cruz", {Capsula(0.5f, 0.14f, 0.5f, 0.86f, t * 0.8f), Capsula(0.28f, 0.62f, 0.72f, 0.62f, t * 0.8f)});
  Pintar("icono_salir", {Capsula(0.34f, 0.2f, 0.34f, 0.8f, t * 0.5f), Capsula(0.34f, 0.8f, 0.6f, 0.8f, t * 0.5f),
                         Capsula(0.34f, 0.2f, 0.6f, 0.2f, t * 0.5f), Capsula(0.46f, 0.5f, 0.84f, 0.5f, t * 0.5f),
                         Capsula(0.84f, 0.5f, 0.7f, 0.64f, t * 0.5f), Capsula(0.84f, 0.5f, 0.7f, 0.36f, t * 0.5f)});
  Pintar("icono_gancho", {Capsula(0.5f, 0.86f, 0.5f, 0.5f, t * 0.5f), Capsula(0.5f, 0.5f, 0.3f, 0.32f, t * 0.5f),
                          Capsula(0.5f, 0.5f, 0.7f, 0.32f, t * 0.5f), Capsula(0.3f, 0.32f, 0.38f, 0.18f, t * 0.5f),
                          Capsula(0.7f, 0.32f, 0.62f, 0.18f, t * 0.5f)});
  // The ring spans 0.15 to 0.25 from the centre and the teeth 0.22 to 0.38, so they overlap and
  // leave no gap. Eight teeth at 45 degrees close the circle.
  std::vector<Forma> engranaje = {Anillo(0.5f, 0.5f, 0.2f, 0.1f)};
  for (int i = 0; i < 8; ++i) engranaje.push_back(Girar(Caja(0.5f, 0.8f, 0.06f, 0.08f, 0.02f), i * 45.0f));
  Pintar("icono_ajustes", engranaje);
  // The outer edge lies at 0.485, just inside the picture's border at 0.5.
  Pintar("icono_anillo", {Anillo(0.5f, 0.5f, 0.45f, 0.07f)});
  // Drawn pointing up; the four directions are counter-clockwise turns of it, so 90 gives left and
  // 270 right.
  const Forma flecha[] = {Capsula(0.5f, 0.2f, 0.5f, 0.76f, t * 0.6f), Capsula(0.5f, 0.8f, 0.28f, 0.56f, t * 0.6f),
                          Capsula(0.5f, 0.8f, 0.72f, 0.56f, t * 0.6f)};
  const std::pair<const char*, float> direcciones[] = {
      {"icono_arriba", 0}, {"icono_izquierda", 90}, {"icono_abajo", 180}, {"icono_derecha", 270}};
  for (auto& [nombre, grados] : direcciones) Pintar(nombre, {Girar(flecha[0], grados), Girar(flecha[1], grados), Girar(flecha[2], grados)});
}
