// A full-screen picture effect of the camera on the same object: once the camera has drawn,
// its picture is copied on through this effect's material (a shader with parameters).
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

/// The shader reads the camera's picture as "_MainTex" (plus "vg_TexelSize": 1/width,
/// 1/height, width, height) and draws a full-screen triangle (shaders/Hidden/Blit.vert gives
/// "v_TexCoord"). Several effects on one camera run in their order on the object. Game
/// effects derive and set their parameters in PrepareMaterial, called just before the copy.
class PictureEffect : public Component {
  VG_COMPONENT(PictureEffect, Component)
 public:
  static void Reflect(TypeBuilder<PictureEffect>& t);
  PictureEffect() { material_.shader = "Hidden/Blit"; }

  Material& material() { return material_; }
  const Material& material() const { return material_; }

  /// Called after the camera has drawn, just before the copy through material().
  virtual void PrepareMaterial() {}

 protected:
  Material material_;
};

}  // namespace engine
