// Door handles and key locks: a handle works once; a lock opens for good, and
// only while the player carries the senior's key.
#include "DoorsWorld.h"
#include "doors/ClickOpenDoor.h"
#include "doors/UnlockDoor.h"

namespace hush {
namespace {

// Uses handles and locks on the shut door of one room, flat, while a second room, hall, holds the
// current slot. A plain handle moves the leaf only if the flat is live, so a test either walks the
// player to the door first or uses something that makes the flat current itself. Time then has to
// run, because the leaf needs many frames to swing, before the leaf angle is read. Whether the
// player has the key comes from the global hook DoorLinks::keyHave.
class HandleAndLockTest : public DoorsWorld {
 protected:
  HandleAndLockTest() : flat(MakeRoom("Flat", {0, 0, 0})), hall(MakeRoom("Hall", {10, 0, 0})) {
    MakeHub();
    hall.set->EnableObjs(true);
  }
  // The hook is global and outlives the fixture. One test installs a lambda that refers to its own
  // local variable, so a hook left in place would hold a dangling reference in the next test.
  ~HandleAndLockTest() override { DoorLinks::keyHave = nullptr; }

  ClickOpenDoor& MakeHandle() {
    ClickOpenDoor& handle = Make<ClickOpenDoor>("Handle", {0.5f, 1, 0});
    handle.door = flat.door.door;
    return handle;
  }
  UnlockDoor& MakeLock(int num) {
    UnlockDoor& lock = Make<UnlockDoor>("Lock", {0.5f, 1, 0});
    lock.door = flat.door.door;
    lock.num = num;
    return lock;
  }

  Room flat, hall;
};

TEST_F(HandleAndLockTest, AHandleOpensTheDoorOnceAndIsGone) {
  ClickOpenDoor& handle = MakeHandle();
  GameObject& handleObject = handle.gameObject();
  StandAt({0, 0, 0});  // at the door: its room is current
  handle.Use();
  Seconds(2);
  EXPECT_TRUE(IsOpen(flat.door));
  EXPECT_EQ(handleObject.GetComponent<ClickOpenDoor>(), nullptr) << "the handle works once";

  flat.door.door->Close();
  Seconds(2);
  ASSERT_TRUE(IsShut(flat.door));
  EXPECT_FALSE(flat.door.door->openByTrigger) << "a plain handle does not make the door automatic";
}

// The flat is current here, so a second working Use would reopen the door. Close comes between the
// two uses so that the leaf ends at 180 degrees only if the second one does nothing.
TEST_F(HandleAndLockTest, UsingAHandleTwiceInOneFrameStillOpensOnce) {
  ClickOpenDoor& handle = MakeHandle();
  StandAt({0, 0, 0});
  handle.Use();
  flat.door.door->Close();
  handle.Use();
  Seconds(2);
  EXPECT_TRUE(IsShut(flat.door));
}

TEST_F(HandleAndLockTest, AHandleOfARoomThatIsNotLiveIsSpentInVain) {
  ClickOpenDoor& handle = MakeHandle();
  GameObject& handleObject = handle.gameObject();
  handle.Use();
  Seconds(2);
  EXPECT_TRUE(IsShut(flat.door)) << "the player was not at this door";
  EXPECT_EQ(handleObject.GetComponent<ClickOpenDoor>(), nullptr);
}

TEST_F(HandleAndLockTest, AnOpenForeverHandleMakesTheDoorAutomaticAndItsRoomCurrent) {
  ClickOpenDoor& handle = MakeHandle();
  handle.openForever = true;
  handle.Use();
  EXPECT_TRUE(flat.set->IsCurrent());
  Seconds(2);
  EXPECT_TRUE(IsOpen(flat.door));
  EXPECT_TRUE(flat.door.door->openByTrigger);
  EXPECT_TRUE(flat.door.door->closeByTrigger);
}

TEST_F(HandleAndLockTest, OnlyTheCrimeScenesHandleEarnsTheDetective) {
  ClickOpenDoor& plain = MakeHandle();
  plain.Use();
  EXPECT_EQ(Services().Count("GetAch 12"), 0);
  ClickOpenDoor& crime = MakeHandle();
  crime.crimeAch = true;
  crime.Use();
  EXPECT_EQ(Services().calls, std::vector<std::string>{"GetAch 12"});
}

// The lock is tried with the hook unset and then with a hook that answers false.
TEST_F(HandleAndLockTest, WithoutTheKeyTheLockDoesNothing) {
  UnlockDoor& lock = MakeLock(1);
  lock.Use();
  DoorLinks::keyHave = [] { return false; };
  lock.Use();
  Seconds(2);
  EXPECT_TRUE(IsShut(flat.door));
  EXPECT_TRUE(lock.gameObject().activeSelf()) << "the lock stays in place";
  EXPECT_TRUE(Services().calls.empty());
  EXPECT_TRUE(hall.set->IsCurrent());
}

TEST_F(HandleAndLockTest, WithTheKeyTheLockOpensTheDoorForGoodAndDisappears) {
  bool keyHave = true;
  DoorLinks::keyHave = [&] { return keyHave; };
  UnlockDoor& lock = MakeLock(1);
  lock.Use();
  EXPECT_EQ(Services().calls, std::vector<std::string>{"Unlock 1"});
  EXPECT_FALSE(lock.gameObject().activeSelf());
  EXPECT_TRUE(flat.set->IsCurrent()) << "the room behind the lock comes on";
  Seconds(2);
  EXPECT_TRUE(IsOpen(flat.door));
  EXPECT_TRUE(flat.door.door->openByTrigger);
  EXPECT_TRUE(flat.door.door->closeByTrigger);
  EXPECT_TRUE(DoorLinks::KeyHave()) << "the key stays with the player";
}

}  // namespace
}  // namespace hush
