// The real hush-sim on the game scene: two weapons picked up in the corridor,
// switched with a number key and with the wheel, one dropped, taken back from
// the floor and from the wheel; then the senior's key after ten silenced
// sources, and the lock it opens.
#include <gtest/gtest.h>

#include "support/SimProcess.h"

namespace hush {
namespace {

// Holds a weapon's number. The tests below meet 0 for empty hands, 1 for fists, 2 for the bat, 3
// for the pan and 7 for the plunger.
constexpr const char* IN_HAND = "@/Player/CameraPivot/MainCamera/Weapons:PlayerWeapons.currentWeapon";
// Owning is tracked apart from holding: the flag goes false when the plunger is dropped and true
// when it is taken back, whatever number is in hand.
constexpr const char* PLUNGER_OWNED =
    "@/Player/CameraPivot/MainCamera/Weapons/WeaponPivot/Plunger:KitWeapon.haveWeapon";
// The plunger lying in the world sits under the corridor floor, on a different path from the one
// the player carries.
constexpr const char* DROPPED = "@/Floor3/Shell/CorridorFloor/Plunger.position";
// Names the component without a field; the tests append ".dis" or ".giving". They wrap it in
// std::string first, because two character pointers cannot be added.
constexpr const char* KEY_HAND = "@/Floor3/Flat2/Senior:KeyHandIK";

class WeaponsScenarioTest : public ::testing::Test {
 protected:
  // One long game serves every test, each reading its own stretch of it. Shifting a step in the
  // scenario also shifts what later dumps see, so the times here and there must change together.
  static void SetUpTestSuite() { run = RunGameScenario("tests/e2e/weapons/weapons_scenario.json"); }
  static nlohmann::json At(const std::string& ref, double t) { return run.DumpAt(ref, t); }
  static inline SimRun run;
};

TEST_F(WeaponsScenarioTest, RunsCleanly) {
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  EXPECT_TRUE(Lines(run.trace, "warn").empty()) << run.output;
}

TEST_F(WeaponsScenarioTest, TwoWeaponsArePickedUpAndANumberKeySwitchesBetweenThem) {
  // Each pickup puts the new weapon straight into the hand, 1 to 2 to 3, and key 2 then goes back
  // to the bat without a pickup.
  EXPECT_EQ(At(IN_HAND, 0.5), 1) << "fists from the start";
  EXPECT_EQ(At(IN_HAND, 3.5), 2) << "the bat";
  EXPECT_EQ(At(IN_HAND, 5.0), 3) << "the pan";
  EXPECT_EQ(At(IN_HAND, 6.5), 2) << "key 2";
}

TEST_F(WeaponsScenarioTest, TheWheelTurnsAStepAndHandsOverTheWeaponInFront) {
  EXPECT_EQ(At("@/Player/CameraPivot/MainCamera/WeaponWheel.active", 7.1), true);
  EXPECT_EQ(At("@/HUD/WeaponWheelPanel/Select.active", 7.3), false) << "hidden while it turns";
  // The wheel counts its places from 0, so the sixth place is 5. That is not the weapon's number,
  // which is 7 once the plunger is in hand.
  EXPECT_EQ(At("@/Player/CameraPivot/MainCamera/WeaponWheel:circle.front", 8.5), 5);
  EXPECT_EQ(At("@/HUD/WeaponWheelPanel/Select.active", 8.5), true);
  EXPECT_EQ(At("@/HUD/WeaponWheelPanel.active", 8.7), false) << "taking closes the panel";
  EXPECT_EQ(At(IN_HAND, 9.5), 7) << "the plunger, sixth on the wheel";
}

TEST_F(WeaponsScenarioTest, ADroppedWeaponFallsAndIsTakenBackFromTheFloorAndFromTheWheel) {
  const nlohmann::json thrown = At(DROPPED, 10.2);
  const nlohmann::json lying = At(DROPPED, 11.5);
  // Both values must be arrays before they are indexed, because reading a coordinate from a
  // missing dump would throw instead of failing with the trace. Index 0 is x and index 1 is the
  // height.
  ASSERT_TRUE(thrown.is_array()) << run.output;
  ASSERT_TRUE(lying.is_array()) << run.output;
  // The range is 7.01 to 7.11, so the plunger must lie just above the floor, neither sunk into it
  // nor still in the air.
  EXPECT_NEAR(lying[1].get<double>(), 7.06, 0.05) << "on the corridor floor (7.0)";
  EXPECT_GT(lying[0].get<double>() - thrown[0].get<double>(), 0.5) << "thrown ahead";
  EXPECT_EQ(At(PLUNGER_OWNED, 11.5), false);
  EXPECT_EQ(At(IN_HAND, 11.5), 2) << "the hands go on to the next weapon";
  EXPECT_EQ(At(IN_HAND, 13.0), 7) << "used on the floor, it is back in hand";
  EXPECT_EQ(At(PLUNGER_OWNED, 14.5), false) << "dropped again";
  // The same mouse wheel has two uses, and an open weapon wheel takes it over: the hand stays at 2
  // while the circle turns, and the front place is 5 again by 16.5.
  EXPECT_EQ(At("@/Player/CameraPivot/MainCamera/WeaponWheel:circle.stepping", 15.1), true)
      << "with the wheel open the mouse wheel turns it";
  EXPECT_EQ(At(IN_HAND, 15.5), 2) << "and does not switch the weapon in hand";
  EXPECT_EQ(At("@/Player/CameraPivot/MainCamera/WeaponWheel:circle.front", 16.5), 5) << "turned back";
  EXPECT_EQ(At(PLUNGER_OWNED, 17.6), true) << "and given back by the wheel";
  EXPECT_EQ(At(IN_HAND, 17.6), 7);
}

TEST_F(WeaponsScenarioTest, TheTenthSilencedSourceHandsOutTheKeyWhichOpensTheLock) {
  // The flag reads backwards: true means the component is idle, false that it is at work. It is
  // true before the tenth source, false while the key is on offer, and true again at 25.5 when the
  // hand is done.
  EXPECT_EQ(At(std::string(KEY_HAND) + ".dis", 17.2), true) << "the ninth does nothing";
  EXPECT_EQ(At("@/Floor3/Flat2/Senior/KeyHand/Key.active", 17.2), false);
  EXPECT_EQ(At(std::string(KEY_HAND) + ".dis", 17.4), false) << "the tenth";
  EXPECT_EQ(At("@/Floor3/Flat2/Senior/KeyHand/Key.active", 17.4), true);
  EXPECT_EQ(At("@/Floor3/Flat2/Senior:MoveHead.dis", 17.4), false) << "her head follows the player";
  EXPECT_EQ(At(IN_HAND, 19.0), 0) << "her doorway empties the hands";
  EXPECT_EQ(At(std::string(KEY_HAND) + ".giving", 20.5), false) << "the bell's answer takes two seconds";
  EXPECT_EQ(At(std::string(KEY_HAND) + ".giving", 22.5), true) << "the door opens: the hand reaches out";
  // Compares the two positions in full and exactly, so the hand must have arrived at its goal and
  // not merely be near it.
  EXPECT_EQ(At("@/Floor3/Flat2/Senior/KeyHand.position", 23.5), At("@/Floor3/Flat2/Senior/HandGive.position", 23.5));
  EXPECT_EQ(At("@/HUD/KeyIcon1.active", 24.2), true);
  EXPECT_EQ(At("@/HUD/KeyIcon2.active", 24.2), true);
  EXPECT_EQ(Lines(run.trace, "sound", "clip", "key_take").size(), 1u) << run.output;
  EXPECT_EQ(At(std::string(KEY_HAND) + ".dis", 25.5), true) << "the hand is back and done";
  EXPECT_EQ(At(IN_HAND, 27.5), 7) << "leaving her door gives back the weapon it took";
  // Taking the key lit both icons, and opening one lock puts out one of them, so the second is
  // still there for another lock.
  EXPECT_EQ(At("@/HUD/KeyIcon1.active", 29.0), false) << "lock 0 uses the first icon";
  EXPECT_EQ(At("@/HUD/KeyIcon2.active", 29.0), true);
  // The door is checked on both sides: the lock is gone from view, and the door itself now answers
  // to its trigger.
  EXPECT_EQ(At("@/Floor4/Doors/Flat3Door/Hinge/Leaf/Lock.active", 29.0), false);
  EXPECT_EQ(At("@/Floor4/Doors/Flat3Door:RotateDoor.openByTrigger", 29.0), true);
}

}  // namespace
}  // namespace hush
