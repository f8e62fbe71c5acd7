// The lift's model is hidden while the player is past the volume on the
// greater-x side, and shown again once they come back out toward lower x.
#include <gtest/gtest.h>

#include "building/DisableLift.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Puts the hiding volume beside a small lift model and drives it purely by where the player
// stands. The constructor builds the model with two live meshes and a switched-off spare, and
// PutPlayer then moves the player and runs one step. What a position does depends on the positions
// before it, so the order of the PutPlayer calls in a test is part of the case.
class DisableLiftTest : public SimWorld {
 protected:
  DisableLiftTest() {
    GameObject& model = Make("LiftModel", {20, 0, 0});
    cabinMesh = &model.AddComponent<MeshRenderer>();
    GameObject& door = Make("Door", {19, 1, 0}, &model.transform());
    doorMesh = &door.AddComponent<MeshRenderer>();
    GameObject& spare = Make("Spare", {21, 1, 0}, &model.transform());
    spareMesh = &spare.AddComponent<MeshRenderer>();
    // Switched off before the first Step, so the collection at Start passes it over; the last test
    // relies on that.
    spare.SetActive(false);
    GameObject& volume = Make("Hider", {X, 1, 0});
    volume.AddComponent<BoxCollider>().isTrigger = true;
    volume.AddComponent<DisableLift>().lift.Reset(&model);
    Player();
    Step();  // Start collects the meshes
  }
  void PutPlayer(float x) {
    Player().transform().SetPosition({x, 1, 0});
    // One step of the fixed length, so physics gets to see this position before the next move.
    Step(1, Time::fixedDeltaTime());
  }
  bool Shown() const { return cabinMesh->enabled() && doorMesh->enabled(); }
  // Not the negation of Shown: with just one of the two meshes switched off both are false, so a
  // half-hidden lift fails either check.
  bool Hidden() const { return !cabinMesh->enabled() && !doorMesh->enabled(); }

  static constexpr float X = 5;  // the volume is 1 m deep along x
  MeshRenderer* cabinMesh = nullptr;
  MeshRenderer* doorMesh = nullptr;
  MeshRenderer* spareMesh = nullptr;
};

TEST_F(DisableLiftTest, WalkingThroughTowardGreaterXHidesTheLiftAndKeepsItHidden) {
  // 4.7 lies inside the volume, which spans 4.5 to 5.5 along x; 8 and 2 below are well clear of
  // it.
  PutPlayer(X - 0.3f);
  EXPECT_TRUE(Hidden());
  PutPlayer(X + 3);
  EXPECT_TRUE(Hidden()) << "leaving on the far side shows nothing";
  PutPlayer(X + 0.3f);
  EXPECT_TRUE(Hidden()) << "entering from the far side changes nothing";
  PutPlayer(X - 3);
  EXPECT_TRUE(Shown()) << "back out toward lower x";
}

TEST_F(DisableLiftTest, EnteringFromTheFarSideAndLeavingThereChangesNothing) {
  PutPlayer(X + 0.3f);
  PutPlayer(X + 3);
  EXPECT_TRUE(Shown());
}

TEST_F(DisableLiftTest, OnlyThePlayerAndOnlyTheMeshesActiveAtTheStart) {
  GameObject& cat = Make("Cat", {X - 0.3f, 1, 0});
  cat.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  Step(1, Time::fixedDeltaTime());
  EXPECT_TRUE(Shown()) << "a cat walking in hides nothing";
  spareMesh->gameObject().SetActive(true);
  // The spare is active by now, but it was not among the meshes collected at the start.
  PutPlayer(X - 0.3f);
  EXPECT_TRUE(Hidden());
  EXPECT_TRUE(spareMesh->enabled()) << "a part switched on later is not the volume's to hide";
}

}  // namespace
}  // namespace hush
