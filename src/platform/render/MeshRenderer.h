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

  /// The material drawn with: the shared one when "sharedMaterial" names one, else this
  /// renderer's own. Changes show from the next frame.
  Material& material();
  const Material& material() const { return const_cast<MeshRenderer*>(this)->material(); }
  void SetMaterial(const Material& m) { material_ = m; }
  /// Draws with Material::Shared(name); an empty name goes back to the own material.
  void SetSharedMaterial(const std::string& name) { sharedName_ = name; }
  const std::string& sharedMaterialName() const { return sharedName_; }

  /// Every renderer that is shown (active object, enabled component).
  static const std::vector<MeshRenderer*>& All();

  void OnEnable() override;
  void OnDisable() override;

  /// True while the renderer is drawn as part of a merged batch of still meshes.
  bool IsBatched() const { return batch_ >= 0; }

 private:
  friend class StaticBatches;
  int batch_ = -1;
  Material material_;
  std::string sharedName_;
  std::shared_ptr<Material> shared_;
  std::string sharedResolved_;
};

}  // namespace engine
