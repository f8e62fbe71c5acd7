// The lights a frame is shaded with: the first live moon, and only the few
// nearest lamps whose reach the camera can see; each draw only those reaching it.
#include <gtest/gtest.h>

#include "app/desktop/LightSet.h"
#include "platform/math/MathExpect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using mathtest::Near;

// The camera keeps the pose it is made with, at the origin looking along +z, so a lamp's z is its
// depth in the view and a negative z lies behind the eye.
class LightSetTest : public SimWorld {
 protected:
  LightSetTest() : camera(Make<Camera>("Eye")) {}

  // Returns the light itself so that a test can still change it, as the "Off" lamp is disabled
  // right after it is made.
  Light& Lamp(const std::string& name, Vector3 at, float range = 3, float intensity = 1) {
    auto& light = Make<Light>(name, at);
    light.type = LightType::Point;
    light.range = range;
    light.intensity = intensity;
    return light;
  }

  Camera& camera;
  LightSet lights;
};

TEST_F(LightSetTest, WithoutAMoonASoftDefaultLights) {
  lights.Build(camera);
  EXPECT_EQ(lights.sun(), LightSet::DEFAULT_SUN);
  EXPECT_TRUE(lights.points().empty());
}

TEST_F(LightSetTest, TheFirstLiveMoonLightsTowardsWhereItShinesFrom) {
  // Made before the moon, so taking the first directional light without asking whether it is
  // enabled would pick this one.
  auto& off = Make<Light>("Off");
  off.type = LightType::Directional;
  off.SetEnabled(false);
  auto& moon = Make<Light>("Moon");
  moon.type = LightType::Directional;
  moon.color = {0.5f, 0.6f, 0.8f, 1};
  moon.intensity = 0.5f;
  moon.transform().SetEulerAngles({90, 0, 0});  // shining straight down
  lights.Build(camera);
  // The colour is multiplied by the intensity, alpha included: 0.5, 0.6, 0.8 and 1 times 0.5.
  EXPECT_EQ(lights.sun(), (Color{0.25f, 0.3f, 0.4f, 0.5f}));
  EXPECT_TRUE(Near(lights.toSun(), {0, 1, 0}, 1e-4f));
}

TEST_F(LightSetTest, OnlyLiveLampsInViewCountNearestFirstAtMostTheMaximum) {
  // With a range of 3 its light ends at z = -7, wholly behind the eye.
  Lamp("Behind", {0, 0, -10});
  Lamp("Dark", {0, 0, 4}, 3, 0);
  Lamp("Off", {0, 0, 4}).SetEnabled(false);
  // Its range of 3 carries its light from z = -1 to z = 2, in front of the eye, and at distance 1
  // it is the nearest. The intensity of 2 marks it in the colour check below.
  Lamp("BehindButReaching", {0, 0, -1}, 3, 2);
  for (int i = 0; i < LightSet::MAX_POINT + 2; ++i) Lamp("Ahead" + std::to_string(i), {0, 0, 5.0f + i});
  lights.Build(camera);
  ASSERT_EQ(lights.points().size(), size_t{LightSet::MAX_POINT});
  EXPECT_TRUE(Near(lights.points()[0].position, {0, 0, -1}, 1e-5f));
  EXPECT_EQ(lights.points()[0].color, (Color{2, 2, 2, 2}));
  // Slot 0 belongs to the lamp behind the eye, so slot i holds Ahead(i - 1) at z = 5 + (i - 1).
  for (int i = 1; i < LightSet::MAX_POINT; ++i)
    EXPECT_TRUE(Near(lights.points()[i].position, {0, 0, 4.0f + i}, 1e-5f)) << i;
}

TEST_F(LightSetTest, ALampOnTheSameStoreyComesBeforeOneAFloorAway) {
  // Upstairs0 is about 4.6 away in a straight line and the corridor lamp 9, so plain distance
  // would give the wrong order: a difference in height has to weigh more.
  for (int i = 0; i < LightSet::MAX_POINT; ++i) Lamp("Upstairs" + std::to_string(i), {0, 3.5f, 3.0f + i}, 8);
  Lamp("DownTheCorridor", {0, 0, 9}, 8);
  lights.Build(camera);
  ASSERT_EQ(lights.points().size(), size_t{LightSet::MAX_POINT});
  EXPECT_TRUE(Near(lights.points()[0].position, {0, 0, 9}, 1e-5f));
}

TEST_F(LightSetTest, ADrawPaysOnlyForTheLampsThatReachIt) {
  Lamp("Near", {0, 0, 5}, 2);
  Lamp("Far", {0, 0, 20}, 2);
  lights.Build(camera);
  ASSERT_EQ(lights.points().size(), 2u);
  const struct {
    Bounds box;
    // Bit i stands for points()[i]. The near lamp sorts first and is bit 0. The box's second
    // vector is half its size, so the long wall spans z = 3 to 21.
    uint32_t mask;
  } cases[] = {
      {{{0, 0, 5}, {0.1f, 0.1f, 0.1f}}, 0b01},     // around the near lamp
      {{{1.9f, 0, 5}, {0.1f, 0.1f, 0.1f}}, 0b01},  // its nearest corner just inside the reach
      {{{3, 0, 5}, {0.5f, 0.5f, 0.5f}}, 0},        // just out of reach
      {{{0, 0, 12}, {0.5f, 0.5f, 9}}, 0b11},       // a long wall past both
  };
  for (const auto& c : cases) EXPECT_EQ(lights.Reaching(c.box), c.mask) << c.box.center.x << "," << c.box.center.z;
}

}  // namespace
}  // namespace hush
