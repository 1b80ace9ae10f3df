/*
 * Draws one picture widget: Populate picks a texture, appends the triangles of the filled part to
 * the frame's mesh and then turns them about the pivot, while Covers applies the opposite turn to
 * a touch point so that hits match the turned picture. BuildGeometry is static and works from its
 * arguments alone. Sprite names are checked on Awake and in SetSprite, but that check just logs;
 * drawing looks the name up again and falls back to plain colour.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiMesh.h"

namespace engine {

VG_REGISTER_COMPONENT(UiImage);

void UiImage::Reflect(TypeBuilder<UiImage>& t) {
  t.Field("sprite", &UiImage::sprite)
      .Field("renderTexture", &UiImage::renderTexture)
      .Field("fillMethod", &UiImage::fillMethod)
      .Field("fillAmount", &UiImage::fillAmount)
      .Field("fillClockwise", &UiImage::fillClockwise)
      .Field("fillOrigin", &UiImage::fillOrigin)
      .Field("rotation", &UiImage::rotation)
      .Operation("SetSprite", &UiImage::SetSprite);
}

void UiImage::RegisterBuiltinSprites() {
  static bool done = false;
  if (done) return;
  done = true;
  // A white disc with a soft one-pixel rim: stick bases, knobs and radial gauges.
  const int n = 128;
  Image disc(n, n, Color::Clear());
  const float r = n * 0.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Distance is measured from the pixel's centre, hence the 0.5. Pixel (127, 64) lies about
      // 63.5 from the middle and gets an alpha of about 0.5.
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      disc.Set(x, y, {1, 1, 1, std::clamp(r - d, 0.0f, 1.0f)});
    }
  Texture::Register("ui_circle", std::make_shared<Texture>(std::move(disc), Texture::Filter::Linear, Texture::Wrap::Clamp));
}

void UiImage::CheckSprite() const {
  RegisterBuiltinSprites();
  if (!sprite.empty() && !Texture::Find(sprite))
    Log::Error("ui: " + (gameObject() ? gameObject()->Path() : std::string("?")) + ": UiImage.sprite '" + sprite +
               "' names no texture; drawing its plain colour");
}

void UiImage::Awake() { CheckSprite(); }

void UiImage::SetSprite(std::string name) {
  sprite = std::move(name);
  CheckSprite();
}

void UiImage::Populate(UiMesh& mesh, const UiDrawContext& ctx) const {
  // Names are looked up every frame: a picture buffer may be made or replaced at any time.
  RegisterBuiltinSprites();
  // The first source that is set wins, even if it yields no texture: a renderTexture name that
  // finds nothing draws plain colour and does not fall back to the sprite. Zero stands for no
  // texture.
  unsigned texture = 0;
  if (source_) texture = source_->deviceTexture();
  else if (!renderTexture.empty()) {
    if (auto rt = RenderTexture::Find(renderTexture)) texture = rt->deviceTexture();
  } else if (!sprite.empty()) {
    if (auto t = Texture::Find(sprite)) texture = t->deviceTexture();
  }
  UiTexture tex = texture ? UiTexture::External(texture) : UiTexture::White();
  // The mesh may already hold other widgets' vertices, so the turn must start at this widget's
  // first one.
  const size_t first = mesh.vertices().size();
  BuildGeometry(mesh, tex, ctx.screenRect, Tint(ctx), fillMethod, fillAmount, fillOrigin, fillClockwise);
  if (rotation != 0.0f && std::isfinite(rotation)) mesh.Rotate(first, ctx.placement.offset, Radians());
}

float UiImage::Radians() const { return rotation * std::numbers::pi_v<float> / 180.0f; }

bool UiImage::Covers(const Vec2& p, const UiDrawContext& ctx) const {
  if (rotation == 0.0f || !std::isfinite(rotation)) return ctx.screenRect.Contains(p);
  // Turned back by the picture's angle about the pivot, the point meets the upright rectangle.
  const float c = std::cos(-Radians()), s = std::sin(-Radians());
  // With a turn of 90 degrees, a pivot at (0, 0) and a rectangle from (0, 0) to (100, 20), a touch
  // at (-10, 50) turns back to (50, 10) and hits.
  const Vec2 d = p - ctx.placement.offset;
  return ctx.screenRect.Contains(ctx.placement.offset + Vec2(c * d.x - s * d.y, s * d.x + c * d.y));
}

namespace {

// The rectangle's boundary point in direction `angle` as the pie sees it: the rectangle is
// treated as a square stretched to its shape, so a quarter fill always reaches a corner.
Vec2 BoundaryPoint(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  // Dividing by the larger component puts the point on the square's edge: 30 degrees gives (1,
  // 0.577). That component is at least about 0.707, never zero.
  float m = std::max(std::abs(c), std::abs(s));
  return {c / m, s / m};
}

}  // namespace

void UiImage::BuildGeometry(UiMesh& mesh, const UiTexture& tex, const UiRect& rect, const Vec4& color,
                          ImageFillMethod method, float amount, ImageFillOrigin origin, bool clockwise) {
  amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
  const UiRect fullUv{{0, 0}, {1, 1}};
  if (method == ImageFillMethod::None || amount >= 1.0f) {
    mesh.AddQuad(tex, rect, fullUv, color);
    return;
  }
  if (amount <= 0.0f) return;
  Vec2 size = rect.size();
  if (method == ImageFillMethod::Horizontal || method == ImageFillMethod::Vertical) {
    int axis = method == ImageFillMethod::Horizontal ? 0 : 1;
    bool fromMax = axis == 0 ? origin == ImageFillOrigin::Right : origin == ImageFillOrigin::Top;
    // The texture coordinates are cut with the rectangle, so the picture is cropped, not squeezed.
    // With x from 100 to 300, amount 0.25 and origin Right, the strip runs from 250 to 300 and
    // samples 0.75 to 1.
    UiRect r = rect, uv = fullUv;
    if (fromMax) {
      r.min[axis] = rect.max[axis] - size[axis] * amount;
      uv.min[axis] = 1.0f - amount;
    } else {
      r.max[axis] = rect.min[axis] + size[axis] * amount;
      uv.max[axis] = amount;
    }
    mesh.AddQuad(tex, r, uv, color);
    return;
  }
  // Radial: a fan from the centre along the boundary, through every corner inside the sweep.
  constexpr float pi = std::numbers::pi_v<float>;
  float start = origin == ImageFillOrigin::Bottom ? -pi / 2
                : origin == ImageFillOrigin::Right ? 0.0f
                : origin == ImageFillOrigin::Top   ? pi / 2
                                                   : pi;
  float dir = clockwise ? -1.0f : 1.0f;
  float sweep = amount * 2 * pi;
  auto vertexAt = [&](Vec2 n) {  // n in -1..1 square space
    Vec2 uv = (n + Vec2(1, 1)) * 0.5f;
    return UiVertex{rect.min + uv * size, uv, color};
  };
  std::vector<std::pair<float, Vec2>> points;  // (distance along the sweep, square point)
  points.push_back({0.0f, BoundaryPoint(start)});
  for (int k = 0; k < 4; ++k) {
    float corner = pi / 4 + k * pi / 2;
    // fmod keeps the sign, so negative distances are brought into one turn. Clockwise from Bottom,
    // the corner at 45 degrees is (45 + 90) * -1 = -135, which becomes 225; a half fill sweeps 180
    // and leaves it out.
    float d = std::fmod((corner - start) * dir, 2 * pi);
    if (d < 0) d += 2 * pi;
    if (d > 1e-5f && d < sweep - 1e-5f) points.push_back({d, BoundaryPoint(corner)});
  }
  points.push_back({sweep, BoundaryPoint(start + dir * sweep)});
  // Corners were found in angle order; the fan needs its rim points in sweep order or its
  // triangles would overlap.
  std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<UiVertex> fan;
  fan.push_back(vertexAt({0, 0}));
  for (auto& p : points) fan.push_back(vertexAt(p.second));
  mesh.AddFan(tex, fan);
}

}  // namespace engine
