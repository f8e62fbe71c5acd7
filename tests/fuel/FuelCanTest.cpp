// Fuel cans: anything that walks in fills the tank once; the can is then used
// up, comes back later, or stays, as the scene sets. Stations stay quiet.
#include "fuel/FuelCanPickup.h"
#include "fuel/FuelService.h"
#include "fuel/FuelStationZone.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Builds a can from a collider, a renderer and the pickup, walks something into it, then checks
// the tank, the pick count and what became of the can. Can() sets the two flags that choose the
// ending; WalkIn and WalkOut make the entry and the exit, and a second pick needs an exit in
// between. The level is static state in FuelService, so a test lowers it first wherever a fill has
// to show.
class FuelCanTest : public SimWorld {
 protected:
  FuelCanPickup& Can(bool respawn, bool consume, float respawnSeconds = 30) {
    GameObject& can = Make("Can", {0, 1, 0});
    can.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    can.AddComponent<MeshRenderer>();
    FuelCanPickup& pickup = can.AddComponent<FuelCanPickup>();
    pickup.respawn = respawn;
    pickup.consumeOnPickup = consume;
    pickup.respawnSeconds = respawnSeconds;
    pickup.onPicked.AddListener([this] { ++picked; });
    return pickup;
  }
  void WalkIn(FuelCanPickup& can) { Enter(can.gameObject()); }
  void WalkOut(FuelCanPickup& can) { Leave(can.gameObject()); }

  int picked = 0;
};

TEST_F(FuelCanTest, APartFullTankIsFilledAndTheCanIsUsedUp) {
  FuelCanPickup& can = Can(false, true);
  // A Ref tests false once its object is destroyed. The plain reference would dangle after the
  // wait below, so the last check goes through this one.
  const Ref<GameObject> object(&can.gameObject());
  EXPECT_TRUE(can.GetComponent<BoxCollider>()->isTrigger) << "the can makes its collider a volume";
  FuelService::SetFuel01(0.3f);
  WalkIn(can);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
  EXPECT_EQ(picked, 1);
  EXPECT_FALSE(can.GetComponent<MeshRenderer>()->enabled()) << "out of sight";
  Seconds(1.1f);
  EXPECT_FALSE(object) << "destroyed a second later";
}

TEST_F(FuelCanTest, AFullTankHearsNothingButTheCanIsStillTaken) {
  FuelCanPickup& can = Can(false, true);
  // The first read starts the model with a full tank and announces it. It has to come before the
  // subscription, or changes would count 1 for the start alone.
  FuelService::Fuel01();
  size_t changes = 0;
  Subscription<float> counting(FuelService::OnFuelChanged01, [&](float) { ++changes; });
  WalkIn(can);
  EXPECT_EQ(changes, 0u);
  EXPECT_FALSE(can.IsAvailable());
}

TEST_F(FuelCanTest, TwoCollidersInOneStepTakeItOnce) {
  Can(true, false);
  FuelService::SetFuel01(0.3f);
  for (const char* name : {"Crate", "Ball"}) Make(name, {0, 1, 0}).AddComponent<SphereCollider>().radius = 0.2f;
  // Both spheres sit at the can's centre, so one physics step brings two entries. The first has to
  // close the can at once, not at the end of the step.
  Step(1, Time::fixedDeltaTime());
  EXPECT_EQ(picked, 1) << "anything takes it, not only the player, but only once";
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
}

TEST_F(FuelCanTest, ARespawningCanComesBackAfterItsDelay) {
  FuelCanPickup& can = Can(true, true, 30);
  WalkIn(can);
  WalkOut(can);
  // 29.5 s falls just short of the 30 s delay and one more second passes it, so the two waits
  // bracket the return. With both flags set, the can comes back instead of being destroyed.
  Seconds(29.5f);
  EXPECT_FALSE(can.IsAvailable());
  EXPECT_FALSE(can.GetComponent<BoxCollider>()->enabled());
  Seconds(1);
  EXPECT_TRUE(can.IsAvailable());
  EXPECT_TRUE(can.GetComponent<MeshRenderer>()->enabled());
  FuelService::SetFuel01(0.2f);
  WalkIn(can);
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
}

TEST_F(FuelCanTest, AChildModelIsSwitchedOffAndTheWaitStillEnds) {
  FuelCanPickup& can = Can(true, false, 2);
  // The model is a child, so switching it off leaves the can's own object active and the wait can
  // run on.
  GameObject& model = Make("Model", {}, &can.transform());
  can.modelRoot = &model;
  WalkIn(can);
  WalkOut(can);
  EXPECT_FALSE(model.activeSelf());
  Seconds(2.1f);
  EXPECT_TRUE(model.activeSelf());
}

TEST_F(FuelCanTest, ACanNeitherUsedUpNorAwayRefillsOnEveryEntry) {
  FuelCanPickup& can = Can(false, false);
  FuelService::SetFuel01(0.3f);
  WalkIn(can);
  Step(10, Time::fixedDeltaTime());
  EXPECT_EQ(picked, 1) << "standing in it is one entry";
  WalkOut(can);
  FuelService::SetFuel01(0.3f);
  WalkIn(can);
  EXPECT_EQ(picked, 2);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
  EXPECT_TRUE(can.IsAvailable());
}

TEST_F(FuelCanTest, AStationHidesItsPromptAndNeverRefuelsWithoutAVisitor) {
  engine.BeginBatch();  // the fields are set before it wakes, as a scene file sets them
  GameObject& prompt = Make("Prompt");
  Slider& bar = Make<Slider>("Bar");
  GameObject& station = Make("Station");
  station.AddComponent<BoxCollider>().isTrigger = true;
  FuelStationZone& zone = station.AddComponent<FuelStationZone>();
  zone.promptPanel = &prompt;
  zone.localProgressBar = &bar;
  engine.EndBatch();
  EXPECT_FALSE(prompt.activeSelf());
  EXPECT_FALSE(bar.gameObject().activeSelf());
  // A low tank rules out a full one as the reason that nothing is refuelled below.
  FuelService::SetFuel01(0.2f);
  Enter(station);
  zone.TryStartRefuel();
  Seconds(1);
  EXPECT_FALSE(zone.IsRefueling());
  EXPECT_FALSE(prompt.activeSelf());
}

}  // namespace
}  // namespace hush
