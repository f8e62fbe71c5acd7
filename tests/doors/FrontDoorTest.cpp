// Front doors: two flats whose doors face each other across a landing. Their
// volumes overlap in the middle, and walking from one flat to the other hands
// the player over from one room to the next.
#include "DoorsWorld.h"

namespace hush {
namespace {

class FrontDoorTest : public DoorsWorld {
 protected:
  // West flat's doorway at x = 0, east flat's at x = 1.6: 2 m volumes overlap
  // between x = 0.6 and 1.0.
  static constexpr Vector3 WEST_ONLY{-0.5f, 0, 0}, BOTH{0.8f, 0, 0}, EAST_ONLY{2.1f, 0, 0};

  FrontDoorTest() : west(MakeRoom("West", {0, 0, 0})), east(MakeRoom("East", {1.6f, 0, 0})) {
    for (Room* r : {&west, &east}) {
      r->door.door->frontDoor = true;
      r->door.door->openByTrigger = true;
      r->door.door->closeByTrigger = true;
    }
    west.set->startEnable = true;
    Step();
  }

  Room west, east;
};

TEST_F(FrontDoorTest, CrossingToTheOtherFlatKeepsItAndLetsTheFirstGoOnceItsDoorIsShut) {
  StandAt(WEST_ONLY);
  EXPECT_TRUE(RotateDoor::enterTrig);
  EXPECT_TRUE(west.set->IsCurrent());
  StandAt(BOTH);
  EXPECT_TRUE(east.set->IsSecond()) << "between the two doors both rooms are live";
  EXPECT_TRUE(west.set->IsCurrent());
  Seconds(1.5f);
  EXPECT_TRUE(IsOpen(west.door));
  EXPECT_TRUE(IsOpen(east.door)) << "the second room is live, so its door opens";

  StandAt(EAST_ONLY);  // out of the west door's volume, toward the east flat
  EXPECT_TRUE(east.set->IsCurrent());
  EXPECT_FALSE(EnableObjects::enObjDouble);
  EXPECT_TRUE(AllOn(west)) << "the west door is still swinging shut";
  ASSERT_TRUE(RunUntil([&] { return IsShut(west.door); }));
  EXPECT_TRUE(AllOff(west));
  EXPECT_TRUE(AllOn(east));

  StandAt(FAR_AWAY);
  EXPECT_FALSE(RotateDoor::enterTrig);
  EXPECT_TRUE(east.set->IsCurrent());
}

TEST_F(FrontDoorTest, TurningBackKeepsTheFirstFlatAndLetsTheOtherGo) {
  StandAt(WEST_ONLY);
  StandAt(BOTH);
  Seconds(1.5f);
  StandAt(WEST_ONLY);  // out of the east door's volume, back toward the west flat
  EXPECT_TRUE(west.set->IsCurrent());
  EXPECT_FALSE(EnableObjects::enObjDouble);
  EXPECT_TRUE(RotateDoor::enterTrig) << "still inside the west door's volume";
  ASSERT_TRUE(RunUntil([&] { return IsShut(east.door); }));
  EXPECT_TRUE(AllOff(east));
  EXPECT_TRUE(AllOn(west));
  StandAt({-20, 0, 0});
  EXPECT_FALSE(RotateDoor::enterTrig);
}

TEST_F(FrontDoorTest, OneFrontDoorAloneNeverMakesASecondRoom) {
  StandAt(WEST_ONLY);
  StandAt({-20, 0, 0});
  StandAt(EAST_ONLY);
  EXPECT_FALSE(EnableObjects::enObjDouble);
  EXPECT_TRUE(east.set->IsCurrent());
  ASSERT_TRUE(RunUntil([&] { return IsShut(west.door); }));
  EXPECT_TRUE(AllOff(west));
}

}  // namespace
}  // namespace hush
