/*
 * Checks how look input turns the view and how saved settings reach the camera. Look deltas go in
 * through the input system and take effect on the next step, after which the tests read the angles
 * back from the transforms. The horizontal part turns the player and the vertical part the pivot
 * under it, stopped at 85 degrees either way. Saved settings are read in the first frame, so they
 * must be stored before it.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/services/PrefStore.h"

namespace hush {
namespace {

class PlayerCameraTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    Step();
  }
  // Euler angles may be reported from 0 to 360; DeltaAngle turns 350 into -10.
  float Pitch() const { return Mathf::DeltaAngle(0, look->transform().localEulerAngles().x); }
  // How far the view's forward points up, in degrees.
  float ViewElevation() const {
    const Vector3 f = camera->transform().forward();
    // The forward vector has length 1, so its y is the sine of the elevation.
    return Mathf::Asin(f.y) * Mathf::Rad2Deg;
  }
};

TEST_F(PlayerCameraTest, LookingUpRaisesTheView) {
  Look({0, 10});
  Step();
  EXPECT_NEAR(ViewElevation(), 10, 0.01f);
  EXPECT_NEAR(Pitch(), -10, 0.01f);
}

TEST_F(PlayerCameraTest, PitchStopsAt85DegreesBothWays) {
  Look({0, 500});
  Step();
  EXPECT_NEAR(ViewElevation(), 85, 0.01f);
  Look({0, -100});
  Step();
  EXPECT_NEAR(ViewElevation(), -15, 0.01f);  // the extra went nowhere: 85 - 100
  Look({0, -500});
  Step();
  EXPECT_NEAR(ViewElevation(), -85, 0.01f);
}

struct InvertCase {
  bool invertY;
  float sensitivity;
  float lookY;
  float elevation;
};

class CameraInvertTest : public PlayerCameraTest, public ::testing::WithParamInterface<InvertCase> {};

TEST_P(CameraInvertTest, ElevationFollowsSensitivityAndInversion) {
  const InvertCase& c = GetParam();
  look->SetInvertY(c.invertY);
  look->SetSensitivity(c.sensitivity);
  Look({0, c.lookY});
  Step();
  EXPECT_NEAR(ViewElevation(), c.elevation, 0.01f);
}

// The expected angle is lookY times the sensitivity, negated when inverted: -10 * 0.5 is -5 and
// becomes 5, while 20 * 10 is 200, becomes -200 and stops at -85.
INSTANTIATE_TEST_SUITE_P(Cases, CameraInvertTest,
                         ::testing::Values(InvertCase{false, 1, 10, 10}, InvertCase{true, 1, 10, -10},
                                           InvertCase{false, 2, -10, -20}, InvertCase{true, 0.5f, -10, 5},
                                           InvertCase{true, 10, 20, -85}));

TEST_F(PlayerCameraTest, YawTurnsTheWholePlayerAndPitchOnlyTheHead) {
  Look({30, 20});
  Step();
  EXPECT_NEAR(player->transform().eulerAngles().y, 30, 0.01f);
  EXPECT_NEAR(player->transform().eulerAngles().x, 0, 0.01f);
  EXPECT_NEAR(look->transform().localEulerAngles().y, 0, 0.01f);
  EXPECT_TRUE(look->isRotating());
  Step();
  // A frame without look input ends the rotating state.
  EXPECT_FALSE(look->isRotating());
}

TEST_F(PlayerCameraTest, PausedGameIgnoresLook) {
  Time::SetTimeScale(Time::PAUSED);
  Look({30, 20});
  Step();
  // The time scale is global, so it is put back before the checks. No frame runs after this, so
  // they see what the paused frame left.
  Time::SetTimeScale(1);
  EXPECT_NEAR(ViewElevation(), 0, 0.01f);
  EXPECT_NEAR(player->transform().eulerAngles().y, 0, 0.01f);
}

TEST_F(PlayerCameraTest, CrouchingLowersTheEyes) {
  const float standing = camera->transform().position().y;
  Hold("crouch");
  Seconds(0.5f);
  EXPECT_NEAR(standing - camera->transform().position().y, look->crouchEyeDrop, 0.01f);
  Release("crouch");
  Seconds(0.5f);
  EXPECT_NEAR(camera->transform().position().y, standing, 0.01f);
}

// Has no SetUp, so a test can store settings or change fields before the rig's first frame.
class SavedSettingsTest : public KitWorld {};

TEST_F(SavedSettingsTest, StartReadsTheSavedSettings) {
  PrefStore::Instance().SetFloat("MouseSensitivity", 2);
  PrefStore::Instance().SetInt("InvertY", 1);
  PrefStore::Instance().SetFloat("FieldOfView", 75);
  Floor();
  MakePlayer();
  Step();
  EXPECT_FLOAT_EQ(look->sensitivity, 2);
  EXPECT_TRUE(look->invertY);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 75);
  Look({0, 5});
  Step();
  // 5 * 2 is 10, negated by the saved inversion.
  EXPECT_NEAR(Mathf::Asin(camera->transform().forward().y) * Mathf::Rad2Deg, -10, 0.01f);
}

TEST_F(SavedSettingsTest, WithoutSavedSettingsTheSceneValuesStay) {
  Floor();
  MakePlayer();
  look->fieldOfView = 70;
  Step();
  EXPECT_FLOAT_EQ(look->sensitivity, 1);
  EXPECT_FALSE(look->invertY);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70);
}

}  // namespace
}  // namespace hush
