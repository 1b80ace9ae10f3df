// Draws the mesh of the object's MeshFilter with a material, seen by the cameras whose culling
// mask includes the object's layer.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

class MeshRenderer : public Component {
  VG_COMPONENT(MeshRenderer, Component)
 public:
  static void Reflect(TypeBuilder<MeshRenderer>& t);
  ~MeshRenderer() override;

  /// This renderer's own material: changes show from the next frame.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void SetMaterial(const Material& m) { material_ = m; }

  /// Every renderer that is shown (active object, enabled component).
  static const std::vector<MeshRenderer*>& All();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Material material_;
};

}  // namespace engine
