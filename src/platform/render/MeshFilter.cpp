#include "platform/render/MeshFilter.h"

#include "platform/core/TypeRegistration.h"
#include "platform/render/Mesh.h"

namespace engine {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::meshName_); }
VG_REGISTER_COMPONENT(MeshFilter);

void MeshFilter::SetMeshName(const std::string& name) {
  meshName_ = name;
  fromCode_ = false;
  mesh_.reset();
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  fromCode_ = true;
}

std::shared_ptr<Mesh> MeshFilter::mesh() const {
  if (fromCode_) return mesh_;
  // The name may have been set through the field table, behind SetMeshName's back.
  if (!mesh_ || resolvedName_ != meshName_) {
    mesh_ = Mesh::Find(meshName_);
    resolvedName_ = meshName_;
  }
  return mesh_;
}

}  // namespace engine
