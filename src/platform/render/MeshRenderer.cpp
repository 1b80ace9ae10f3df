/*
 * Keeps the list of enabled renderers and finds the material each draws with. Enabling adds a
 * renderer once; disabling or destroying takes it out of its static batch and the list, so the
 * list holds no dangling pointer.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/TypeRegistration.h"
#include "platform/render/StaticBatches.h"

namespace engine {
namespace {
std::vector<MeshRenderer*>& Live() {
  static std::vector<MeshRenderer*> v;
  return v;
}
}  // namespace

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  t.Field("material", &MeshRenderer::material_).Field("sharedMaterial", &MeshRenderer::sharedName_);
}
VG_REGISTER_COMPONENT(MeshRenderer);

MeshRenderer::~MeshRenderer() {
  StaticBatches::Leave(this);
  std::erase(Live(), this);
}

Material& MeshRenderer::material() {
  if (sharedName_.empty()) return material_;
  // The name can change without touching the cached pointer, so it is compared with the name last
  // resolved.
  if (!shared_ || sharedResolved_ != sharedName_) {
    shared_ = Material::Shared(sharedName_);
    sharedResolved_ = sharedName_;
  }
  return *shared_;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Live(); }

void MeshRenderer::OnEnable() {
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void MeshRenderer::OnDisable() {
  StaticBatches::Leave(this);
  std::erase(Live(), this);
}

}  // namespace engine
