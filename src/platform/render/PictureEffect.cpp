/*
 * Registers the effect as a component, with its material as the one reflected field.
 */
#include "platform/render/PictureEffect.h"
#include "platform/core/TypeRegistration.h"

namespace engine {

void PictureEffect::Reflect(TypeBuilder<PictureEffect>& t) { t.Field("material", &PictureEffect::material_); }
VG_REGISTER_COMPONENT(PictureEffect);

}  // namespace engine
