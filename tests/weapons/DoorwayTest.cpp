// The real inventory in a doorway that will not face a weapon (a bell neighbour's).
#include <gtest/gtest.h>

#include "WeaponsWorld.h"
#include "doors/RotateDoor.h"
#include "platform/physics/BoxCollider.h"

namespace hush {
namespace {

class DoorwayTest : public WeaponsWorld {
 protected:
  void SetUp() override {
    WeaponsWorld::SetUp();
    GameObject& volume = Make("Doorway", {0, 1, 5});
    BoxCollider& box = volume.AddComponent<BoxCollider>();
    // The box is centred at z 5 and reaches from z 4 to z 6, so feet placed between 5 and 5.29
    // stay inside it.
    box.size = {2, 2.2f, 2};
    box.isTrigger = true;
    door = &volume.AddComponent<RotateDoor>();
    door->hideWeapon = true;
    doorway = &volume;
  }
  // One frame of one physics step with the player standing there.
  void StandAt(Vector3 feet) {
    player->transform().SetPosition(feet);
    Step(1, Time::fixedDeltaTime());
  }

  RotateDoor* door = nullptr;
  GameObject* doorway = nullptr;
};

TEST_F(DoorwayTest, LeavingGivesBackTheWeaponTheDoorwayTookNotTheHighest) {
  int sounds = 0;
  // The lambda holds a reference to the local count, so the listener has to be removed before the
  // test returns.
  const int listener = engine.System<AudioSystem>().onSoundStarted.Add(
      [&sounds](const AudioSource&, const AudioClip& clip) { sounds += clip.name() == "switch"; });
  Own({2, 3, 4});
  PastTheLoad();
  SelectAndSettle(3);
  // Taking entry 3 made a switch sound of its own, so the count starts again here.
  sounds = 0;
  for (int i = 0; i < 30; ++i) StandAt({0, 0, 5.0f + 0.01f * static_cast<float>(i)});
  EXPECT_EQ(weapons->currentWeapon, 0) << "empty hands in the doorway";
  EXPECT_EQ(sounds, 1) << "one switch although the doorway asks every step";
  StandAt(FAR_AWAY);
  Seconds(1);
  // Entry 4 is owned too, so going back to the highest number would give 4 here.
  EXPECT_EQ(weapons->currentWeapon, 3);
  engine.System<AudioSystem>().onSoundStarted.Remove(listener);
}

TEST_F(DoorwayTest, WalkingThroughWithEmptyHandsBringsNothingOut) {
  Own({2, 3});
  PastTheLoad();
  SelectAndSettle(0);
  // The hands were empty on the way in, so leaving has nothing to give back although 2 and 3 are
  // owned.
  for (int i = 0; i < 10; ++i) StandAt({0, 0, 5});
  StandAt(FAR_AWAY);
  Seconds(1);
  EXPECT_EQ(weapons->currentWeapon, 0);
}

}  // namespace
}  // namespace hush
