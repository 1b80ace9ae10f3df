/*
 * Writes values from scene controls into the fields of one tape effect, unclamped, and does
 * nothing when there is no effect. The effect reads them at its next PrepareMaterial.
 */
#include "game/presentation/VHSCanvasControl.h"

#include "platform/core/TypeRegistration.h"

void VHSCanvasControl::Reflect(engine::TypeBuilder<VHSCanvasControl>& t) {
  t.Field("_vhs", &VHSCanvasControl::_vhs)
      .Operation("NoiseTexture", &VHSCanvasControl::NoiseTexture)
      .Operation("VerticalOffset", &VHSCanvasControl::VerticalOffset)
      .Operation("OffsetColor", &VHSCanvasControl::OffsetColor)
      .Operation("OffsetDistortion", &VHSCanvasControl::OffsetDistortion);
}
VG_REGISTER_COMPONENT(VHSCanvasControl);

void VHSCanvasControl::NoiseTexture(float f) {
  if (VHS_Effect* v = _vhs.Get()) v->_textureIntensity = f;
}
// Either sign makes the picture jitter between zero and this value; exactly zero selects the rare
// jumps instead.
void VHSCanvasControl::VerticalOffset(float f) {
  if (VHS_Effect* v = _vhs.Get()) v->_verticalOffset = f;
}
void VHSCanvasControl::OffsetColor(float f) {
  if (VHS_Effect* v = _vhs.Get()) v->offsetColor = f;
}
void VHSCanvasControl::OffsetDistortion(float f) {
  if (VHS_Effect* v = _vhs.Get()) v->_OffsetDistortion = f;
}
