// Which mesh an object shows: a generated shape or a model file, by name.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
  VG_COMPONENT(MeshFilter, Component)
 public:
  static void Reflect(TypeBuilder<MeshFilter>& t);

  /// "box", "plane", "quad", "cylinder", "sphere", "capsule" or a model under assets/models/.
  const std::string& meshName() const { return meshName_; }
  void SetMeshName(const std::string& name);
  /// A mesh made in code; replaces the named one.
  void SetMesh(std::shared_ptr<Mesh> mesh);
  /// The mesh to draw (resolved on first use), or null when the name is unknown.
  std::shared_ptr<Mesh> mesh() const;
  /// True when a mesh was named but no shape or model of that name could be read.
  bool IsMeshMissing() const { return !fromCode_ && !meshName_.empty() && !mesh(); }

 private:
  std::string meshName_ = "box";
  mutable std::shared_ptr<Mesh> mesh_;
  mutable std::string resolvedName_;
  bool fromCode_ = false;
};

}  // namespace engine
