// Easing curves for tweens: map linear progress 0..1 to eased progress.
#pragma once

#include "platform/core/TypeInfo.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

class Easing {
 public:
  /// Eased progress for `t` in 0..1 (clamped). Every curve gives 0 at 0 and 1 at 1; the back
  /// and elastic curves overshoot in between.
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine

VG_ENUM(engine::Ease, {{0, "Linear"},      {1, "InQuad"},     {2, "OutQuad"},     {3, "InOutQuad"},  {4, "InCubic"},
                       {5, "OutCubic"},    {6, "InOutCubic"}, {7, "InQuart"},     {8, "OutQuart"},   {9, "InOutQuart"},
                       {10, "InSine"},     {11, "OutSine"},   {12, "InOutSine"},  {13, "InExpo"},    {14, "OutExpo"},
                       {15, "InOutExpo"},  {16, "InCirc"},    {17, "OutCirc"},    {18, "InOutCirc"}, {19, "InBack"},
                       {20, "OutBack"},    {21, "InOutBack"}, {22, "InElastic"},  {23, "OutElastic"},
                       {24, "InOutElastic"}, {25, "InBounce"}, {26, "OutBounce"}, {27, "InOutBounce"}});
