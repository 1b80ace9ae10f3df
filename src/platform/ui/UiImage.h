// A widget that shows a sprite, a picture buffer or a plain colour, optionally partly filled.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiMesh.h"

namespace engine {

class TextureSource;

/// How much of the image shows: all of it, a strip growing from one edge, or a pie slice
/// sweeping round the centre.
enum class ImageFillMethod { None, Horizontal, Vertical, Radial360 };
/// Where a fill starts. Horizontal uses Left/Right, vertical Bottom/Top, radial any of the four.
enum class ImageFillOrigin { Bottom, Right, Top, Left };

class UiImage : public Graphic {
  VG_COMPONENT(UiImage, Graphic)
 public:
  static void Reflect(TypeBuilder<UiImage>& t);

  /// A picture by texture name: a registered generated texture (such as the built-in
  /// "ui_circle") or assets/textures/NAME(.png).
  /// Empty (and no picture buffer) draws the plain colour.
  std::string sprite;
  /// A camera's picture buffer by name; shown instead of the sprite when set.
  std::string renderTexture;
  ImageFillMethod fillMethod = ImageFillMethod::None;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  ImageFillOrigin fillOrigin = ImageFillOrigin::Bottom;
  /// Degrees the picture is turned anticlockwise on screen about the widget's pivot. The
  /// widget's rectangle and its children stay upright; fingers hit the turned picture.
  float rotation = 0.0f;

  void Awake() override;
  void SetSprite(std::string name);
  /// Shows any picture (a texture, a picture buffer) before the sprite; null goes back to it.
  void SetTexture(std::shared_ptr<TextureSource> source) { source_ = std::move(source); }
  const std::shared_ptr<TextureSource>& texture() const { return source_; }

  void Populate(UiMesh& mesh, const UiDrawContext& ctx) const override;
  bool Covers(const Vec2& p, const UiDrawContext& ctx) const override;

  /// Pictures the engine makes itself: "ui_circle" (a white disc with a soft rim).
  static void RegisterBuiltinSprites();

  /// The triangles of an image of `rect` (pixels) with the given fill; shared with the tests.
  static void BuildGeometry(UiMesh& mesh, const UiTexture& tex, const UiRect& rect, const Vec4& color,
                            ImageFillMethod method, float amount, ImageFillOrigin origin, bool clockwise);

 private:
  void CheckSprite() const;
  float Radians() const;
  std::shared_ptr<TextureSource> source_;
};

}  // namespace engine

VG_ENUM(engine::ImageFillMethod, {{0, "None"}, {1, "Horizontal"}, {2, "Vertical"}, {3, "Radial360"}});
VG_ENUM(engine::ImageFillOrigin, {{0, "Bottom"}, {1, "Right"}, {2, "Top"}, {3, "Left"}});
