// A text label: UTF-8 text with colour markup, drawn with a TrueType font.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace engine {

/// Labels do not take touches unless asked: a label on a button should not hide the button
/// from the finger (the finger would reach the button anyway, see UiModule), and a caption over
/// the play area should not swallow look gestures.
class Text : public Graphic {
  VG_COMPONENT(Text, Graphic)
 public:
  static void Reflect(TypeBuilder<Text>& t);
  Text() { raycastTarget = false; }

  std::string text;
  /// Font name (empty: DejaVu Sans); see Font::Get.
  std::string font;
  /// Em size in canvas units.
  float fontSize = 24;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;

  void SetText(std::string value) { text = std::move(value); }
  const std::string& GetText() const { return text; }

  void Populate(UiMesh& mesh, const UiDrawContext& ctx) const override;
  /// The layout for a draw context (what Populate draws). Kept until something it depends on
  /// changes, so a still label costs nothing per frame.
  const TextLayoutResult& Layout(const UiDrawContext& ctx) const;

 private:
  struct Cached {
    std::string text, font;
    float fontSize = 0, lineSpacing = 0, alpha = 0, scale = 0;
    Color color;
    UiRect rect;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false, richText = false, valid = false;
    bool operator==(const Cached&) const = default;
  };
  mutable Cached cacheKey_;
  mutable TextLayoutResult cache_;
};

}  // namespace engine
