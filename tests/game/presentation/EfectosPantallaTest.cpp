// The worn-tape and old-television looks: which shader each picks and the parameters it hands
// it before a frame is copied, and the controls that change them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/presentation/TVCanvasControl.h"
#include "game/presentation/TV_Effect.h"
#include "game/presentation/VHSCanvasControl.h"
#include "game/presentation/VHS_Effect.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

using namespace engine;

namespace {

// Puts one tape effect on a camera object in an empty scene. The tests set its fields, call
// PrepareMaterial themselves in place of a drawn frame, and read the result from the material. The
// scene must exist before the object is created.
class Efectos : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.scenes().CreateEmptyScene("Efectos");
    // A fixed seed makes the random draws repeatable, so the limits on sampled values below give
    // the same verdict on each run.
    Random::Seed(5);
    vhs_ = GameObject::Create("Camara")->AddComponent<VHS_Effect>();
  }
  Engine engine_;
  VHS_Effect* vhs_ = nullptr;
};

}  // namespace

TEST_F(Efectos, TheTapeLookJittersWithinItsOffsetAndTheNoiseDrifts) {
  vhs_->_scan = true;
  vhs_->_scanLinesColor = Color(0, 0, 0, 0.2f);
  vhs_->_adjustLines = 1.5f;
  vhs_->_OffsetDistortion = 2600;
  vhs_->offsetColor = 0.003f;
  vhs_->_textureIntensity = 0.25f;
  // An offset v and the range its jitter may cover, which runs from zero to v: -0.05 allows -0.05
  // to 0.
  struct Caso {
    float v, min, max;
  };
  for (const Caso c : {Caso{0.08f, 0, 0.08f}, Caso{-0.05f, -0.05f, 0}}) {
    SCOPED_TRACE(c.v);
    vhs_->_verticalOffset = c.v;
    // Read before the first frame, so the limit on the step from one frame to the next also holds
    // for the first one.
    float ruidoY = vhs_->material().GetFloat("_OffsetNoiseY");
    // Both start outside the allowed ranges, so the first frame replaces them.
    float menor = 1, mayor = -1;
    for (int i = 0; i < 600; ++i) {
      vhs_->PrepareMaterial();
      const Material& m = vhs_->material();
      const float y = m.GetFloat("_OffsetPosY");
      menor = std::min(menor, y);
      mayor = std::max(mayor, y);
      const float x = m.GetFloat("_OffsetNoiseX");
      ASSERT_TRUE(x >= 0 && x <= 0.6f) << x;
      // Vertical noise is compared with the frame before, because it drifts by at most 0.03;
      // horizontal noise has just a fixed range. The 1e-6 absorbs float rounding.
      ASSERT_LE(std::abs(m.GetFloat("_OffsetNoiseY") - ruidoY), 0.03f + 1e-6f);
      ruidoY = m.GetFloat("_OffsetNoiseY");
    }
    EXPECT_GE(menor, c.min);
    EXPECT_LE(mayor, c.max);
    // For v = 0.08 the extremes must lie more than 0.064 apart, for v = -0.05 more than 0.04.
    EXPECT_GT(mayor - menor, 0.8f * std::abs(c.v));  // it does move, over most of the range
  }
  const Material& m = vhs_->material();
  EXPECT_EQ(m.shader, "Hidden/VHSwithLines");
  EXPECT_FLOAT_EQ(m.GetFloat("_ScanLines"), 1.5f);
  EXPECT_FLOAT_EQ(m.GetFloat("_OffsetDistortion"), 2600);
  EXPECT_FLOAT_EQ(m.GetFloat("_Intensity"), 0.25f);
  EXPECT_FLOAT_EQ(vhs_->offsetColor, 0.003f);  // read back from what the material holds

  // Without an offset the picture holds still but for a rare jump.
  vhs_->_verticalOffset = 0;
  // _scan picks the shader: with it off, the material changes from the version with lines to the
  // plain one.
  vhs_->_scan = false;
  int saltos = 0;
  for (int i = 0; i < 3000; ++i) {
    vhs_->PrepareMaterial();
    const float y = vhs_->material().GetFloat("_OffsetPosY");
    ASSERT_TRUE(y >= -0.5f && y <= 0.5f);
    saltos += y != 0;
  }
  EXPECT_EQ(vhs_->material().shader, "Hidden/VHS");
  EXPECT_GT(saltos, 3);   // about one frame in 150: 20 expected
  EXPECT_LT(saltos, 60);
}

TEST_F(Efectos, TheControlsSetTheLooksAndTheTelevisionPassesThem) {
  auto* control = GameObject::Create("Deslizadores")->AddComponent<VHSCanvasControl>();
  // The control writes straight into the effect assigned here, so the new values can be read from
  // its fields without preparing a material.
  control->_vhs = vhs_;
  control->NoiseTexture(0.5f);
  control->VerticalOffset(0.01f);
  control->OffsetColor(0.02f);
  control->OffsetDistortion(900);
  EXPECT_FLOAT_EQ(vhs_->_textureIntensity, 0.5f);
  EXPECT_FLOAT_EQ(vhs_->_verticalOffset, 0.01f);
  EXPECT_FLOAT_EQ(vhs_->offsetColor, 0.02f);
  EXPECT_FLOAT_EQ(vhs_->_OffsetDistortion, 900);

  auto* tv = GameObject::Create("Tele")->AddComponent<TV_Effect>();
  auto* tvControl = GameObject::Create("DeslizadorTele")->AddComponent<TVCanvasControl>();
  tvControl->_tv = tv;
  tvControl->Resolution(0.5f);
  tv->_hardScan = -6;
  // Copies the fields into the material, so it has to come after both the slider's call and the
  // direct change to _hardScan.
  tv->PrepareMaterial();
  EXPECT_EQ(tv->material().shader, "Hidden/TV");
  EXPECT_FLOAT_EQ(tv->material().GetFloat("resScale"), 0.5f);
  EXPECT_FLOAT_EQ(tv->material().GetFloat("hardScan"), -6);
}
