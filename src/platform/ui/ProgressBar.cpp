/*
 * Feeds a 0 to 1 value into an image's fill amount. Awake prepares the image, then SetValue and
 * the per-frame LateUpdate both go through Apply.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/WidgetTrait.h"

namespace engine {

VG_REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Reflect(TypeBuilder<ProgressBar>& t) {
  t.Trait(kWidgetTrait);
  t.Field("value", &ProgressBar::value)
      .Field("fillImage", &ProgressBar::fillImage)
      .Operation("SetValue", &ProgressBar::SetValue);
}

void ProgressBar::Awake() {
  if (!fillImage) {
    Log::Error("ui: " + gameObject()->Path() + ": ProgressBar.fillImage is not set; the bar shows nothing");
    return;
  }
  // Only an image with no fill method is changed; a method and origin chosen in the scene stay.
  if (fillImage->fillMethod == ImageFillMethod::None) {
    fillImage->fillMethod = ImageFillMethod::Horizontal;
    fillImage->fillOrigin = ImageFillOrigin::Left;
  }
  Apply();
}

void ProgressBar::SetValue(float v) {
  // std::clamp would let NaN through, so any non-finite input, infinity included, becomes 0.
  value = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
  Apply();
}

void ProgressBar::Apply() {
  // Checked again because `value` can be written directly, without SetValue; the field itself is
  // left as it was.
  if (UiImage* img = fillImage.Get()) img->fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
