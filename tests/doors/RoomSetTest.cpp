// Room sets and hinged doors: which rooms are live, when their objects go off,
// and which doors may open.
#include "DoorsWorld.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hush {
namespace {

// Checks how the live rooms, their objects and their doors depend on one another. Two static
// slots, EnableObjects::enObjNow and enObjDouble, name the current and the second room; tests fill
// them directly, through EnableObjs, through Open(true) or by walking the player into a doorway. A
// room that is let go keeps its objects on until its door is shut, so most sequences open a door,
// make another room current and then close the door. Later tests cover the swing of the leaf and
// what the doorway does to the player's hands.
class RoomSetTest : public DoorsWorld {};

TEST_F(RoomSetTest, ObjectsStayOnUntilTheFirstFrameTheDoorIsWithinATenthOfADegreeOfShut) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  kitchen.door.door->Open(true);
  // IsOpen accepts 0.1 degree of error, so the leaf can pass it while still moving; waiting for
  // isOpening to end as well makes sure the swing is over.
  ASSERT_TRUE(RunUntil([&] { return IsOpen(kitchen.door) && !kitchen.door.door->isOpening(); }));

  hall.set->EnableObjs(true);  // the kitchen leaves the live set with its door wide open
  EXPECT_TRUE(hall.set->IsCurrent());
  Seconds(1);
  EXPECT_TRUE(AllOn(kitchen)) << "nothing may vanish while the door stands open";

  kitchen.door.door->Close();
  int frames = 0;
  // The angle is read before each Step, so the loop ends on the first frame inside the tolerance
  // and no further frame runs before the objects are checked. The limit of 600 frames keeps a door
  // that does not shut from hanging the test.
  while (!IsShut(kitchen.door) && frames < 600) {
    EXPECT_TRUE(AllOn(kitchen)) << "off before the door was shut, at frame " << frames << ", leaf y "
                                << LeafY(kitchen.door);
    Step();
    ++frames;
  }
  ASSERT_LT(frames, 600) << "the door never shut";
  EXPECT_TRUE(AllOff(kitchen)) << "the objects go off in the very frame the door is shut";
  EXPECT_FLOAT_EQ(LeafY(kitchen.door), SHUT_Y) << "a shut leaf snaps onto the shut rotation";
  EXPECT_TRUE(AllOn(hall));
}

struct AjarCase {
  float degrees;  // how far the leaf stands from its shut rotation
  bool holdsTheRoomOn;
};

class AjarDoorTest : public RoomSetTest, public ::testing::WithParamInterface<AjarCase> {};

// The leaf is placed by hand, without Close, so only the angle decides. At 180.15 degrees the
// kitchen is still on after a second; at 180.05 it is off and the leaf has been moved to exactly
// 180. The kitchen is made current first so that switching on the hall lets it go.
TEST_P(AjarDoorTest, ALeafMoreThanATenthOfADegreeAjarHoldsTheRoomOn) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  kitchen.set->EnableObjs(true);
  kitchen.door.leaf->SetRotation(Quaternion::Euler(0, SHUT_Y + GetParam().degrees, 0));
  hall.set->EnableObjs(true);
  Seconds(1);
  EXPECT_EQ(AllOn(kitchen), GetParam().holdsTheRoomOn) << GetParam().degrees << " degrees";
  if (!GetParam().holdsTheRoomOn) {
    EXPECT_FLOAT_EQ(LeafY(kitchen.door), SHUT_Y) << "snapped shut";
  }
}

// The angles lie on both sides of the 0.1 limit and on both sides of shut, so a comparison that
// forgot the sign would fail at -0.15.
INSTANTIATE_TEST_SUITE_P(Angles, AjarDoorTest,
                         ::testing::Values(AjarCase{0.5f, true}, AjarCase{0.15f, true}, AjarCase{-0.15f, true},
                                           AjarCase{0.05f, false}, AjarCase{-0.05f, false}));

// No frame runs between DisableObjs and the check, so the objects must go off inside the call
// itself.
TEST_F(RoomSetTest, ARoomWhoseDoorIsAlreadyShutGoesOffAtOnce) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.set->EnableObjs(true);
  kitchen.set->DisableObjs();
  EXPECT_TRUE(AllOff(kitchen));
}

struct OpenCase {
  const char* label;
  int live;  // 0: neither, 1: current room, 2: second room
  bool en;
  bool opens;
};

class OpenRefusalTest : public RoomSetTest, public ::testing::WithParamInterface<OpenCase> {};

// The slots are written directly, so the room's state is set without touching its objects or door.
// Both IsOpen and IsShut are checked because a leaf stuck halfway would satisfy neither.
TEST_P(OpenRefusalTest, OnlyALiveRoomsDoorOpens) {
  const OpenCase c = GetParam();
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  EnableObjects::enObjNow = hall.set;
  if (c.live == 1) EnableObjects::enObjNow = kitchen.set;
  if (c.live == 2) EnableObjects::enObjDouble = kitchen.set;
  kitchen.door.door->Open(c.en);
  Seconds(2);
  EXPECT_EQ(IsOpen(kitchen.door), c.opens) << c.label;
  EXPECT_EQ(IsShut(kitchen.door), !c.opens) << c.label;
}

// The labels contain spaces and commas, which GoogleTest does not accept in test names, so the
// names use the row index, from Case0 to Case3, and the label appears in the failure message.
INSTANTIATE_TEST_SUITE_P(Cases, OpenRefusalTest,
                         ::testing::Values(OpenCase{"not live", 0, false, false},
                                           OpenCase{"not live, made current first", 0, true, true},
                                           OpenCase{"current", 1, false, true}, OpenCase{"second", 2, false, true}),
                         [](const auto& row) { return "Case" + std::to_string(row.index); });

TEST_F(RoomSetTest, AMadeCurrentRoomStaysCurrentButNotIfASecondRoomIsLive) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  Room porch = MakeRoom("Porch", {20, 0, 0});
  EnableObjects::enObjNow = hall.set;
  EnableObjects::enObjDouble = porch.set;
  kitchen.door.door->Open(true);
  Seconds(2);
  EXPECT_TRUE(hall.set->IsCurrent()) << "between two front doors the live pair does not change";
  EXPECT_TRUE(IsShut(kitchen.door)) << "so the kitchen is not live and its door stays shut";
  EXPECT_TRUE(AllOn(kitchen)) << "its objects come on all the same";
}

// The hall stays current throughout; clearing the second slot is the only change between the
// refused Open and the one that works.
TEST_F(RoomSetTest, ADoorWithoutARoomOpensOnlyWhileNoSecondRoomIsLiveOrNoRoomIsCurrent) {
  Hinged gate = MakeDoor("Gate", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  Room porch = MakeRoom("Porch", {20, 0, 0});
  EnableObjects::enObjNow = hall.set;
  EnableObjects::enObjDouble = porch.set;
  gate.door->Open(false);
  Seconds(2);
  EXPECT_TRUE(IsShut(gate)) << "both live slots are taken";

  EnableObjects::enObjDouble.Reset();
  gate.door->Open(false);
  Seconds(2);
  EXPECT_TRUE(IsOpen(gate));
}

// The open door leaves the kitchen's switch-off pending when the hall comes on. EnableObjs on the
// kitchen must drop that pending work, or the later Close would complete it and turn the objects
// off.
TEST_F(RoomSetTest, SwitchingTheRoomOnAgainBeforeItsDoorShutsCallsOffTheSwitchOff) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  kitchen.door.door->Open(true);
  Seconds(2);
  hall.set->EnableObjs(true);
  ASSERT_TRUE(kitchen.set->IsSwitchingOff());
  kitchen.set->EnableObjs(true);
  EXPECT_FALSE(kitchen.set->IsSwitchingOff());
  kitchen.door.door->Close();
  Seconds(3);
  ASSERT_TRUE(IsShut(kitchen.door));
  EXPECT_TRUE(AllOn(kitchen));
  EXPECT_TRUE(kitchen.set->IsCurrent());
  // The hall was let go when the kitchen came back; its door was shut all along.
  EXPECT_TRUE(AllOff(hall));
}

// Same course as the test above, except that the kitchen becomes current again through its doorway
// instead of EnableObjs. The pending switch-off survives that, so a room can be current with its
// objects off.
TEST_F(RoomSetTest, WalkingBackIntoTheDoorwayMakesTheRoomCurrentButDoesNotSaveItsObjects) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  kitchen.door.door->Open(true);
  Seconds(2);
  StandAt({10, 0, 0});  // the hall's doorway: the kitchen is let go
  EXPECT_TRUE(hall.set->IsCurrent());
  StandAt({0, 0, 0});  // back in the kitchen's doorway
  EXPECT_TRUE(kitchen.set->IsCurrent());
  kitchen.door.door->Close();
  Seconds(3);
  EXPECT_TRUE(AllOff(kitchen)) << "only switching the room on calls off a pending switch-off";
}

TEST_F(RoomSetTest, TheStartRoomIsCurrentBeforeTheFirstFrame) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  hall.set->startEnable = true;
  EXPECT_FALSE(EnableObjects::enObjNow);
  Step();
  EXPECT_TRUE(hall.set->IsCurrent());
  EXPECT_FALSE(kitchen.set->IsCurrent());
}

// The empty entry goes in front, so a loop that stopped there instead of skipping it would leave
// the real objects untouched.
TEST_F(RoomSetTest, EmptyEntriesAreSkipped) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.set->gos.insert(kitchen.set->gos.begin(), Ref<GameObject>());
  kitchen.set->DisableObjs();
  EXPECT_TRUE(AllOff(kitchen));
  kitchen.set->EnableObjs(true);
  EXPECT_TRUE(AllOn(kitchen));
}

struct CakeCase {
  bool haveCake;
  std::vector<bool> on;  // of six objects, after the room is switched on
};

class CakeRoomTest : public RoomSetTest, public ::testing::WithParamInterface<CakeCase> {};

// Of six objects, indices 0 to 3 come on without the cake, and indices 1 to 5 with it. Index 0 is
// switched on beforehand, so the cake case passes only if EnableObjs turns it off, not merely if
// it leaves it alone.
TEST_P(CakeRoomTest, TheCakeDecidesWhichSetComesOn) {
  Room party = MakeRoom("Party", {0, 0, 0}, 6);
  CakeProbe& cake = party.set->gameObject().AddComponent<CakeProbe>();
  cake.haveCake = GetParam().haveCake;
  party.set->DisableObjs();
  ASSERT_TRUE(AllOff(party));
  party.objects[0]->SetActive(true);  // what the cake replaces stands there at first
  party.set->EnableObjs(true);
  std::vector<bool> on;
  for (GameObject* o : party.objects) on.push_back(o->activeSelf());
  EXPECT_EQ(on, GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Cases, CakeRoomTest,
                         ::testing::Values(CakeCase{false, {true, true, true, true, false, false}},
                                           CakeCase{true, {false, true, true, true, true, true}}));

// Without the cake the set covers indices 0 to 3, but only 0 and 1 exist here, so the count must
// be limited by the size of the list.
TEST_F(RoomSetTest, ACakeRoomShorterThanItsPlainSetSwitchesOnWhatItHas) {
  Room party = MakeRoom("Party", {0, 0, 0}, 2);
  party.set->gameObject().AddComponent<CakeProbe>();
  party.set->DisableObjs();
  party.set->EnableObjs(false);
  EXPECT_TRUE(AllOn(party));
}

// --- the leaf ------------------------------------------------------------------------

TEST_F(RoomSetTest, TheLeafSlowsAsItNearsItsTargetAndStopsThere) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.door.door->Open(true);
  std::vector<float> steps;
  float last = LeafY(kitchen.door);
  for (int i = 0; i < 120 && kitchen.door.door->isOpening(); ++i) {
    Step();
    steps.push_back(LeafY(kitchen.door) - last);
    last = LeafY(kitchen.door);
  }
  ASSERT_FALSE(kitchen.door.door->isOpening());
  EXPECT_FLOAT_EQ(LeafY(kitchen.door), OPEN_Y);
  ASSERT_GT(steps.size(), 4u);
  EXPECT_GT(steps[1], 0);
  // The last entry belongs to the frame that ended the swing, so the one before it is compared
  // with a frame a quarter of the way in. The size check above keeps the two apart: with five
  // entries they are indices 3 and 1.
  EXPECT_LT(steps[steps.size() - 2], steps[steps.size() / 4]) << "the swing eases out near the end";
  Seconds(1);
  EXPECT_FLOAT_EQ(LeafY(kitchen.door), OPEN_Y);
}

// In both directions the weight is high near shut and low near open, though opening and closing
// measure from different rotations. Each direction is read after its first frame and again at its
// end, so a mix-up of the two rotations shows.
TEST_F(RoomSetTest, TheBendFollowsTheLeaf) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  SkinnedMeshRenderer& bend = kitchen.door.leaf->gameObject().AddComponent<SkinnedMeshRenderer>();
  kitchen.door.door->smr = &bend;
  kitchen.door.door->Open(true);
  Step();
  EXPECT_GT(bend.GetBlendShapeWeight(0), 90) << "just off the frame it is nearly a right angle away";
  ASSERT_TRUE(RunUntil([&] { return !kitchen.door.door->isOpening(); }));
  EXPECT_LT(bend.GetBlendShapeWeight(0), 1) << "at the open rotation the bend is gone";
  kitchen.door.door->Close();
  Step();
  EXPECT_LT(bend.GetBlendShapeWeight(0), 20) << "closing measures from the shut rotation: wide open reads low";
  ASSERT_TRUE(RunUntil([&] { return !kitchen.door.door->isClosing(); }));
  EXPECT_GT(bend.GetBlendShapeWeight(0), 99.8f);
}

TEST_F(RoomSetTest, AKeyHandMovesOnceWhenTheDoorStartsToOpenAndOnceWhenItStartsToClose) {
  Room senior = MakeRoom("Senior", {0, 0, 0});
  CallProbe& hand = Make<CallProbe>("KeyHand");
  senior.door.door->senior = &hand;
  senior.door.door->Open(true);
  Seconds(2);
  EXPECT_EQ(hand.Count("ChangeGiving"), 1);
  senior.door.door->Close();
  Seconds(2);
  EXPECT_EQ(hand.Count("ChangeGiving"), 2);
  senior.door.door->Close();  // closing a shut door: the hand is already back
  Seconds(1);
  EXPECT_EQ(hand.Count("ChangeGiving"), 2);
}

// --- the player in the doorway --------------------------------------------------------

TEST_F(RoomSetTest, WalkingIntoADoorwayMakesItsRoomCurrentAndLetsTheLastOneGo) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Room hall = MakeRoom("Hall", {10, 0, 0});
  StandAt({0, 0, 0});
  EXPECT_TRUE(kitchen.set->IsCurrent());
  EXPECT_TRUE(IsShut(kitchen.door)) << "a plain doorway does not open the door";
  StandAt({10, 0, 0});
  EXPECT_TRUE(hall.set->IsCurrent());
  EXPECT_TRUE(AllOff(kitchen)) << "the kitchen's door is shut, so it goes at once";
  EXPECT_TRUE(AllOn(hall)) << "walking in does not switch a room on";
}

// The door is made automatic so that a collider wrongly taken for the player would swing the leaf
// as well as change the current room.
TEST_F(RoomSetTest, OnlyThePlayerCounts) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.door.door->openByTrigger = true;
  BoxCollider& cat = Make<BoxCollider>("Cat", {0, 0, 0});
  cat.size = {0.3f, 0.3f, 0.3f};
  Seconds(1);
  EXPECT_FALSE(kitchen.set->IsCurrent());
  EXPECT_TRUE(IsShut(kitchen.door));
}

TEST_F(RoomSetTest, AnAutomaticDoorOpensAsThePlayerComesAndClosesAsThePlayerGoes) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.door.door->openByTrigger = true;
  kitchen.door.door->closeByTrigger = true;
  StandAt({0, 0, 0});
  EXPECT_TRUE(kitchen.set->IsCurrent());
  Seconds(2);
  EXPECT_TRUE(IsOpen(kitchen.door));
  StandAt(FAR_AWAY);
  Seconds(2);
  EXPECT_TRUE(IsShut(kitchen.door));
  EXPECT_TRUE(kitchen.set->IsCurrent()) << "leaving the doorway alone does not change the room";
}

TEST_F(RoomSetTest, OpenForeverMakesTheDoorAutomatic) {
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.door.door->OpenForever(true);
  Seconds(2);
  EXPECT_TRUE(IsOpen(kitchen.door));
  // The player has to enter the volume first, because it is leaving it that closes the door.
  StandAt({0, 0, 0});
  StandAt(FAR_AWAY);
  Seconds(2);
  EXPECT_TRUE(IsShut(kitchen.door));
  StandAt({0, 0, 0});
  Seconds(2);
  EXPECT_TRUE(IsOpen(kitchen.door));
}

// The probe does not obey, so currentWeapon stays 3 after a selection of 0 and the door asks
// again. The three positions give two selections: the first step only enters, the next two find
// the player inside. Leaving calls TakeBackWeapon once, even though the hands are empty by then.
TEST_F(RoomSetTest, HandsAreEmptiedInTheDoorwayAndTheWeaponComesBackOutside) {
  MakeHub();
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  kitchen.door.door->hideWeapon = true;
  Weapons().currentWeapon = 3;
  StandAt({0, 0, 0});
  StandAt({0, 0, 0.1f});
  StandAt({0, 0, 0.2f});
  EXPECT_EQ(Weapons().selected, (std::vector<int>{0, 0})) << "every physics step inside while a weapon is held";
  Weapons().currentWeapon = 0;
  StandAt({0, 0, 0.3f});
  EXPECT_EQ(Weapons().selected.size(), 2u) << "empty hands: nothing more to do";
  EXPECT_EQ(Weapons().takeBackCalls, 0);
  StandAt(FAR_AWAY);
  EXPECT_EQ(Weapons().takeBackCalls, 1);
}

// The hub and its weapons are present, so the empty records come from hideWeapon being left unset
// and not from a lack of anything to call.
TEST_F(RoomSetTest, ADoorThatKeepsWeaponsLeavesTheHandsAlone) {
  MakeHub();
  Room kitchen = MakeRoom("Kitchen", {0, 0, 0});
  Weapons().currentWeapon = 3;
  StandAt({0, 0, 0});
  StandAt({0, 0, 0.1f});
  StandAt(FAR_AWAY);
  EXPECT_TRUE(Weapons().selected.empty());
  EXPECT_EQ(Weapons().takeBackCalls, 0);
}

}  // namespace
}  // namespace hush
