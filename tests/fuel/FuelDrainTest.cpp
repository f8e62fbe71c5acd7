// The drain in the scene: one ticker at a time, handing over when it goes,
// game time only; the enforcer follows the model and leaves nothing behind.
#include "fuel/CarFuelEnforcer.h"
#include "fuel/CarFuelTicker.h"
#include "fuel/FuelService.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Puts tickers or an enforcer into a simulated scene, runs frames and reads the result back from
// FuelService. The level is static and shared, so a second draining ticker would show up as a
// doubled loss. A full tank lasts 180 s, which is what the expected levels are worked out from.
class FuelDrainTest : public SimWorld {};

TEST_F(FuelDrainTest, OneFrameDrainsItsShareOfTheTank) {
  Make<CarFuelTicker>("Ticker");
  Step(1);
  // A frame is 1/60 s and the tank holds 180 s, so one frame takes 1 / (60 * 180) = 1/10800 of it.
  EXPECT_NEAR(FuelService::Fuel01(), 1 - 1.0f / 10800, 1e-7f);
}

TEST_F(FuelDrainTest, TwoTickersHandOverAndNeverDrainTwice) {
  CarFuelTicker& first = Make<CarFuelTicker>("First");
  CarFuelTicker& second = Make<CarFuelTicker>("Second");
  Seconds(1);
  EXPECT_TRUE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_NEAR(FuelService::SecondsLeft(), 179, 1e-3f) << "one second of draining, not two";

  first.SetEnabled(false);
  // Read after the first ticker is off, so the next two frames show the handover alone: one
  // without a drain, then one with it.
  const float level = FuelService::Fuel01();
  Step(1);
  EXPECT_TRUE(second.IsActive()) << "takes over on its next frame";
  EXPECT_EQ(FuelService::Fuel01(), level) << "and drains from the frame after";
  Step(1);
  EXPECT_LT(FuelService::Fuel01(), level);
}

TEST_F(FuelDrainTest, ADestroyedTickerLeavesTheDrainToTheNext) {
  GameObject& first = Make("First");
  first.AddComponent<CarFuelTicker>();
  CarFuelTicker& second = Make<CarFuelTicker>("Second");
  Step(1);
  Destroy(first);
  // Two frames leave room for the destroyed ticker to go and for the other to take its place.
  Step(2);
  EXPECT_TRUE(second.IsActive());
}

TEST_F(FuelDrainTest, DisablingTheOnlyTickerStopsTheDrain) {
  CarFuelTicker& ticker = Make<CarFuelTicker>("Ticker");
  Seconds(1);
  ticker.SetEnabled(false);
  const float level = FuelService::Fuel01();
  EXPECT_FALSE(FuelService::IsDraining());
  Seconds(5);
  EXPECT_EQ(FuelService::Fuel01(), level);
}

TEST_F(FuelDrainTest, TheDrainRunsOnGameTime) {
  Make<CarFuelTicker>("Ticker");
  Step(1);
  const float level = FuelService::Fuel01();
  Time::SetTimeScale(0);
  Seconds(5);
  EXPECT_EQ(FuelService::Fuel01(), level) << "stopped time";
  Time::SetTimeScale(Time::PAUSED);
  Seconds(5);
  EXPECT_NEAR(FuelService::Fuel01(), level, 1e-6f) << "the pause value";
  Time::SetTimeScale(4);
  Seconds(5);
  // Five seconds at four times the speed cost 20 s of fuel.
  EXPECT_NEAR(FuelService::SecondsLeft(), level * 180 - 20, 0.05f) << "fast forward drains faster";
  Time::SetTimeScale(1);
}

TEST_F(FuelDrainTest, TheEnforcerListensOnlyWhileEnabled) {
  const size_t before = FuelService::OnEmpty.Count();
  CarFuelEnforcer& enforcer = Make<CarFuelEnforcer>("Enforcer");
  Step(1);
  EXPECT_EQ(FuelService::OnEmpty.Count(), before + 1);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f) << "enabling it woke the model";
  enforcer.SetEnabled(false);
  EXPECT_EQ(FuelService::OnEmpty.Count(), before);
  // Enabled again so that the destruction itself has a handler to remove.
  enforcer.SetEnabled(true);
  Destroy(enforcer.gameObject());
  Step(1);
  EXPECT_EQ(FuelService::OnEmpty.Count(), before);
  EXPECT_EQ(FuelService::OnFuelChanged01.Count(), 0u);
}

}  // namespace
}  // namespace hush
