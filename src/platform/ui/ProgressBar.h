// A bar that shows a value from 0 to 1 by filling an image.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {

class UiImage;

/// Drives its fill image's fill amount. A fill image without a fill method becomes a
/// horizontal fill from the left.
class ProgressBar : public Component {
  VG_COMPONENT(ProgressBar, Component)
 public:
  static void Reflect(TypeBuilder<ProgressBar>& t);

  float value = 0.0f;
  Ref<UiImage> fillImage;

  void Awake() override;
  void LateUpdate() override { Apply(); }
  void SetValue(float v);
  float GetValue() const { return value; }
  /// Copies the value to the fill image (done every frame; call it after writing `value`).
  void Apply();
};

}  // namespace engine
