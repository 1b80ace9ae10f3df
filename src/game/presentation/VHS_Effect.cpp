/*
 * Chooses the tape shader with or without scan lines at each PrepareMaterial and fills its
 * material from the fields, adding fresh random values for the noise and the vertical jitter. Part
 * of the state lives in the material itself: the vertical noise offset is read back and changed
 * from call to call.
 */
#include "game/presentation/VHS_Effect.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistration.h"

void VHS_Effect::Reflect(engine::TypeBuilder<VHS_Effect>& t) {
  t.Field("_VHSNoise", &VHS_Effect::_VHSNoise)
      .Field("_textureIntensity", &VHS_Effect::_textureIntensity)
      .Field("_verticalOffset", &VHS_Effect::_verticalOffset)
      .Field("offsetColor", &VHS_Effect::offsetColor)
      .Field("_OffsetDistortion", &VHS_Effect::_OffsetDistortion)
      .Field("_scan", &VHS_Effect::_scan)
      .Field("_adjustLines", &VHS_Effect::_adjustLines)
      .Field("_scanLinesColor", &VHS_Effect::_scanLinesColor);
}
VG_REGISTER_COMPONENT(VHS_Effect);

void VHS_Effect::Start() { material_.SetFloat("_OffsetPosY", _verticalOffset); }

void VHS_Effect::PrepareMaterial() {
  if (_scan) {
    material_.SetShader("Hidden/VHSwithLines");
    // Line colour and spacing value are sent only while the shader with lines is in use.
    material_.SetColor("_ScanLinesColor", _scanLinesColor);
    material_.SetFloat("_ScanLines", _adjustLines);
  } else {
    material_.SetShader("Hidden/VHS");
  }
  material_.SetFloat("_OffsetDistortion", _OffsetDistortion);
  material_.SetFloat("_OffsetColor", offsetColor);
  material_.SetFloat("_OffsetNoiseX", engine::Random::Range(0.0f, 0.6f));
  if (!_VHSNoise.empty()) material_.SetTexture("_SecondaryTex", _VHSNoise);
  // Each call moves the last value by at most 0.03 either way, so it wanders, whereas the X offset
  // above is drawn anew.
  material_.SetFloat("_OffsetNoiseY", material_.GetFloat("_OffsetNoiseY") + engine::Random::Range(-0.03f, 0.03f));
  material_.SetFloat("_Intensity", _textureIntensity);
  // The picture jitters by up to the offset; with no offset it still jumps now and then.
  const float v = _verticalOffset;
  if (v == 0) material_.SetFloat("_OffsetPosY", 0);
  // With v = 0.076 and a draw of 0.05 the offset is 0.026; it stays between 0 and v. The negative
  // case mirrors this.
  if (v > 0) material_.SetFloat("_OffsetPosY", v - engine::Random::Range(0.0f, v));
  if (v < 0) material_.SetFloat("_OffsetPosY", v + engine::Random::Range(0.0f, -v));
  // Replaces the zero set above in about one call in 150; the next call sets it back to zero.
  if (v == 0 && engine::Random::Range(0, 150) == 1) material_.SetFloat("_OffsetPosY", engine::Random::Range(-0.5f, 0.5f));
  offsetColor = material_.GetFloat("_OffsetColor");
}
