/*
 * Keeps the list of enabled outlines that OutlinePass walks when it draws.
 */
#include "platform/render/Outline.h"
#include "platform/core/TypeRegistration.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Outline*>& Live() {
  static std::vector<Outline*> v;
  return v;
}
}  // namespace

void Outline::Reflect(TypeBuilder<Outline>& t) {
  t.Field("color", &Outline::color).Field("width", &Outline::width).Field("throughWalls", &Outline::throughWalls);
}
VG_REGISTER_COMPONENT(Outline);

// Erased here as well as in OnDisable, so the list never keeps a pointer to a destroyed outline.
Outline::~Outline() { std::erase(Live(), this); }
const std::vector<Outline*>& Outline::All() { return Live(); }
void Outline::OnEnable() {
  // Enabling twice must not list it, and so draw it, twice.
  if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}
void Outline::OnDisable() { std::erase(Live(), this); }

}  // namespace engine
