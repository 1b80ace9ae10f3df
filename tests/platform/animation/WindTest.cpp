// Wind zones and the things they sway: which way and how far a swaying object leans in a
// directional and in a spherical zone, under a turned parent, hanging, and as the wind pulses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/animation/WindSway.h"
#include "platform/animation/WindZone.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace engine;

namespace {

// Each test gets its own engine holding one empty scene. Zone and Stalk create their objects in
// that scene, so they can only be called after SetUp has run.
class Wind : public ::testing::Test {
 protected:
  void SetUp() override { engine_.scenes().CreateEmptyScene("Patio"); }

  // Pulse and turbulence are zeroed so that the lean follows from main, bend and distance alone
  // and can be compared with an exact figure; a test that wants changing wind sets them on the
  // returned zone.
  WindZone* Zone(WindZoneMode mode, float main, const Vec3& euler = {0, 90, 0}) {
    auto* o = GameObject::Create("Viento");
    o->transform().SetLocalEulerAngles(euler);  // yaw 90: blowing along +X
    auto* z = o->AddComponent<WindZone>();
    z->mode = mode;
    z->windMain = main;
    z->windTurbulence = 0;
    z->windPulseMagnitude = 0;
    return z;
  }
  // The parent is attached with false and the position set afterwards, so at is local to the
  // parent. The limit of 25 degrees is what the gale case runs into.
  WindSway* Stalk(const Vec3& at, float bend = 6.0f, GameObject* parent = nullptr) {
    auto* o = GameObject::Create("Tallo");
    if (parent) o->transform().SetParent(&parent->transform(), false);
    o->transform().SetLocalPosition(at);
    auto* s = o->AddComponent<WindSway>();
    s->bend = bend;
    s->maxAngle = 25.0f;
    return s;
  }
  static Vec3 Up(const WindSway* s) { return s->gameObject()->transform().up(); }
  Engine engine_;
};

}  // namespace

TEST_F(Wind, AStalkLeansWithADirectionalWindByItsBendUpToItsLimit) {
  struct Case {
    const char* what;
    float main, bend;
    Vec3 zoneEuler;
    bool turnedParent;
    float angle;  // signed: positive leans the top toward +X
  };
  for (const Case& c : {Case{"still air", 0, 6, {0, 90, 0}, false, 0}, Case{"a breeze", 1, 6, {0, 90, 0}, false, 6},
                        Case{"a gale is capped", 10, 6, {0, 90, 0}, false, 25},
                        Case{"under a turned parent", 1, 6, {0, 90, 0}, true, 6},
                        Case{"a hanging sheet swings its lower edge downwind", 1, -6, {0, 90, 0}, false, -6},
                        Case{"wind along the stalk does not bend it", 1, 6, {-90, 0, 0}, false, 0}}) {
    SCOPED_TRACE(c.what);
    // A new scene for every case, so that the zone and stalk of the case before do not take part
    // in this one.
    engine_.scenes().CreateEmptyScene("Patio");
    Zone(WindZoneMode::Directional, c.main, c.zoneEuler);
    GameObject* parent = nullptr;
    if (c.turnedParent) {
      parent = GameObject::Create("Mata");
      parent->transform().SetLocalEulerAngles({0, 90, 0});
    }
    WindSway* s = Stalk({0, 0, 0}, c.bend, parent);
    engine_.Step(0.02f);
    // Only the size of the lean is compared here, because its sense is checked through the up
    // vector below: 6 degrees gives up.x of about 0.105, the capped 25 about 0.423, and the
    // hanging sheet about -0.105.
    EXPECT_NEAR(std::abs(s->angle()), std::abs(c.angle), 1e-3f);
    const Vec3 up = Up(s);
    EXPECT_NEAR(up.x, std::sin(glm::radians(c.angle)), 1e-3f);
    EXPECT_NEAR(up.z, 0.0f, 1e-3f);
  }
}

TEST_F(Wind, ASphericalZoneBlowsOutwardAndFadesToItsRadius) {
  WindZone* z = Zone(WindZoneMode::Spherical, 2.0f);
  z->radius = 5.0f;
  WindSway* inside = Stalk({0, 0, 3});
  // Six metres from the centre, beyond the radius of 5, so no wind reaches it.
  WindSway* outside = Stalk({6, 0, 0});
  engine_.Step(0.02f);
  // At 3 m of 5 the wind keeps 1 - 0.6 = 0.4 of its strength: 2 * 0.4 * 6 = 4.8 degrees, well
  // below the limit.
  EXPECT_NEAR(inside->angle(), 2.0f * (1 - 3.0f / 5.0f) * 6.0f, 1e-3f);
  EXPECT_GT(Up(inside).z, 0.01f) << "leans away from the centre";
  EXPECT_FLOAT_EQ(outside->angle(), 0.0f);
  // A zone that is switched off blows nothing: the stalk stands as it was placed.
  z->gameObject()->SetActive(false);
  // The angle is worked out while the engine steps, so switching the zone off shows only after
  // another one.
  engine_.Step(0.02f);
  EXPECT_FLOAT_EQ(inside->angle(), 0.0f);
  EXPECT_NEAR(Up(inside).y, 1.0f, 1e-6f);
}

TEST_F(Wind, PulseAndGustsMoveTheLeanWithinTheirBoundsAndNotInStep) {
  WindZone* z = Zone(WindZoneMode::Directional, 1.0f);
  z->windPulseMagnitude = 0.5f;
  z->windPulseFrequency = 0.5f;
  z->windTurbulence = 0.3f;
  WindSway* a = Stalk({0, 0, 0}, 4.0f);
  // Same bend and same zone as the first stalk; only the place differs, so any gap between the two
  // angles comes from position.
  WindSway* b = Stalk({3, 0, 7}, 4.0f);
  float low = 1e9f, high = -1e9f, apart = 0;
  // 300 steps of 0.02 s make 6 s, three full periods at 0.5 pulses a second, so both ends of the
  // pulse are met.
  for (int i = 0; i < 300; ++i) {
    engine_.Step(0.02f);
    low = std::min(low, a->angle());
    high = std::max(high, a->angle());
    apart = std::max(apart, std::abs(a->angle() - b->angle()));
  }
  // With pulse and turbulence both against the main wind the lean is 0.2 * 4 = 0.8 degrees, and
  // with both adding to it 1.8 * 4 = 7.2.
  EXPECT_GE(low, (1.0f - 0.5f - 0.3f) * 4.0f - 1e-3f);
  EXPECT_LE(high, (1.0f + 0.5f + 0.3f) * 4.0f + 1e-3f);
  EXPECT_GT(high - low, 2.0f) << "a two-second pulse over six seconds";
  EXPECT_GT(apart, 0.1f) << "two places do not sway as one";
}
