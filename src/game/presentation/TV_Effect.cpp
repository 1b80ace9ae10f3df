/*
 * Hands the two look settings to the television shader's material at each PrepareMaterial, so a
 * changed field shows from the next call.
 */
#include "game/presentation/TV_Effect.h"

#include "platform/core/TypeRegistration.h"

void TV_Effect::Reflect(engine::TypeBuilder<TV_Effect>& t) {
  t.Field("_hardScan", &TV_Effect::_hardScan).Field("_resolution", &TV_Effect::_resolution);
}
VG_REGISTER_COMPONENT(TV_Effect);

void TV_Effect::PrepareMaterial() {
  material_.SetShader("Hidden/TV");
  material_.SetFloat("hardScan", _hardScan);
  material_.SetFloat("resScale", _resolution);
}
