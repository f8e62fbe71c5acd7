// The small props: the matrix room's scrolling walls, ragdoll masses, a
// dropped thing that rides on what it lands on, and the bicycle trick.
#include <gtest/gtest.h>

#include "AnimatedWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "residents/Bicycle.h"
#include "residents/LinkPhysicsObject.h"
#include "residents/MatrixRoom.h"
#include "residents/RagdollSettings.h"

namespace hush {
namespace {

using SetPiecesTest = AnimatedWorld;

// --- the matrix room ---------------------------------------------------------------------

TEST_F(SetPiecesTest, TheMatrixScrollsItsOwnKindOfRenderer) {
  GameObject& wall = Make("Wall");
  MeshRenderer& plain = wall.AddComponent<MeshRenderer>();
  SkinnedMeshRenderer& skin = wall.AddComponent<SkinnedMeshRenderer>();
  MatrixRoom& room = wall.AddComponent<MatrixRoom>();
  room.speed = 0.5f;
  // Four quarter-second frames at speed 0.5 add 0.5 in all, so the expected 2.5 implies a scroll
  // that began at 2.
  Step(4, 0.25f);
  EXPECT_FLOAT_EQ(room.scroll(), 2.5f);
  EXPECT_FLOAT_EQ(plain.material().textureOffset.y, 2.5f);
  EXPECT_FLOAT_EQ(skin.material().textureOffset.y, 0) << "the room scrolls its mesh, not a figure's skin";
}

TEST_F(SetPiecesTest, ScrollingDownwardsWrapsBelowOne) {
  GameObject& wall = Make("Wall");
  MeshRenderer& plain = wall.AddComponent<MeshRenderer>();
  MatrixRoom& room = wall.AddComponent<MatrixRoom>();
  room.speed = -2;
  // Each frame moves the scroll by -2 * 0.25 = -0.5. From 2 it goes to 1.5, 1.0 and 0.5; the
  // material gets the 0.5 first, and then the position, now below one, is raised by one to 1.5.
  // The two columns therefore differ in that row only.
  const float expected[][2] = {{1.5f, 1.5f}, {1.0f, 1.0f}, {0.5f, 1.5f}, {1.0f, 1.0f}};  // offset, position
  Step(1, 0.01f);                                                                        // Start
  // Set after the starting frame, so whatever that frame did to the scroll is overwritten and the
  // table begins from 2.
  room.t = 2;
  for (const auto& e : expected) {
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(plain.material().textureOffset.y, e[0]);
    EXPECT_FLOAT_EQ(room.scroll(), e[1]);
  }
}

// --- ragdoll masses ------------------------------------------------------------------------

TEST_F(SetPiecesTest, RagdollMassesGoToTheBodiesThatAreSet) {
  RagdollSettings& ragdoll = Make<RagdollSettings>("Ragdoll");
  Rigidbody& pelvis = Make<Rigidbody>("Pelvis");
  Rigidbody& head = Make<Rigidbody>("HeadBone");
  ragdoll.Pelvis.Reset(&pelvis);
  ragdoll.Head.Reset(&head);
  ragdoll.massPelvis = 12.5f;
  ragdoll.massHead = 4;
  ragdoll.massLeftFoot = 99;  // no body: nothing to weigh
  Step();
  EXPECT_FLOAT_EQ(pelvis.mass, 12.5f);
  EXPECT_FLOAT_EQ(head.mass, 4);
}

// --- linking to what lies below ----------------------------------------------------------------

class LinkTest : public AnimatedWorld {
 protected:
  // Without a Rigidbody the block counts as static, something a dropped thing may be adopted by. A
  // test that wants a body adds one to the result.
  GameObject& Solid(const std::string& name, Vector3 centre, Vector3 size, int layer = 0) {
    GameObject& block = Make(name, centre);
    block.AddComponent<BoxCollider>().size = size;
    block.SetLayer(layer);
    return block;
  }
  // The link goes on last. Outside a batch it looks below as soon as it is added, so position,
  // collider and body must already be in place.
  GameObject& Dropped(Vector3 at) {
    GameObject& item = Make("Bottle", at);
    item.AddComponent<BoxCollider>().size = {0.1f, 0.3f, 0.1f};
    item.AddComponent<Rigidbody>();
    item.AddComponent<LinkPhysicsObject>();
    return item;
  }
};

// From y = 2 downwards lie the hand (top at 1.55), the shelf on layer 8 (1.225), the table (0.8)
// and the floor (0). The hand is passed because it has a body, the shelf because of its layer, so
// the table adopts the bottle.
TEST_F(LinkTest, AdoptedByTheFirstStaticThingBelowPassingBodiesAndOtherLayers) {
  Solid("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
  GameObject& table = Solid("Table", {0, 0.4f, 0}, {1, 0.8f, 1});
  Solid("Hand", {0, 1.5f, 0}, {0.2f, 0.1f, 0.2f}).AddComponent<Rigidbody>().isKinematic = true;
  Solid("PlayerLayerShelf", {0, 1.2f, 0}, {0.5f, 0.05f, 0.5f}, 8);
  GameObject& bottle = Dropped({0, 2, 0});
  EXPECT_EQ(bottle.transform().parent(), &table.transform());
  EXPECT_EQ(bottle.GetComponent<LinkPhysicsObject>(), nullptr) << "it goes once done";
  EXPECT_EQ(bottle.transform().position(), (Vector3{0, 2, 0})) << "it stays where it is";
}

// The floor's top is at 0 and the bottle's centre at 5.5, half a metre beyond reach. The component
// must remove itself even though it found nothing.
TEST_F(LinkTest, NothingWithinFiveMetresLeavesItAloneAndStillGoes) {
  Solid("Floor", {0, -0.1f, 0}, {10, 0.2f, 10});
  GameObject& bottle = Dropped({0, 5.5f, 0});
  EXPECT_EQ(bottle.transform().parent(), nullptr);
  Step();
  EXPECT_EQ(bottle.GetComponent<LinkPhysicsObject>(), nullptr);
}

// In a loading scene what lies below may come later in the file.
TEST_F(LinkTest, PlacedWithTheSceneItWaitsForEverythingToBeThere) {
  // The bottle is made before the shelf, so a search at that moment would find nothing. Its parent
  // is checked only after the batch has closed and a frame has run.
  engine.BeginBatch();
  GameObject& bottle = Dropped({0, 1, 0});
  GameObject& shelf = Solid("Shelf", {0, 0.5f, 0}, {1, 0.1f, 1});
  engine.EndBatch();
  Step();
  EXPECT_EQ(bottle.transform().parent(), &shelf.transform());
}

// --- the bicycle trick -----------------------------------------------------------------------

class BicycleTest : public AnimatedWorld {
 protected:
  // Both volumes work the same bicycle. Passing the first must be known to the second, so the
  // armed state cannot belong to one volume alone.
  void SetUp() override {
    bike = &Make("Bike");
    arm = &Volume("SeeVolume", true);
    flip = &Volume("FlipVolume", false);
  }
  GameObject& Volume(const std::string& name, bool seeTrig) {
    // Counting from 1 puts the volumes at x = 10 and 20: neither is at the origin, and a visit to
    // one cannot touch the other.
    GameObject& v = Make(name, {float(volumes++) * 10, 0, 0});
    v.AddComponent<BoxCollider>().isTrigger = true;
    auto& trick = v.AddComponent<Bicycle>();
    trick.bicycle.Reset(bike);
    trick.seeTrig = seeTrig;
    return v;
  }
  void Through(GameObject& volume) {
    Enter(volume);
    Leave(volume);
  }

  GameObject* bike = nullptr;
  GameObject* arm = nullptr;
  GameObject* flip = nullptr;
  int volumes = 1;
};

// Two passes through the arming volume must equal one. If arming toggled, the next flip would do
// nothing; if it added up, the flip after that would bring the bicycle back.
TEST_F(BicycleTest, SeenOnceOrTwiceTheBicycleFlipsOncePerArming) {
  Through(*flip);
  EXPECT_TRUE(bike->activeSelf()) << "not armed: nothing happens";
  Through(*arm);
  Through(*arm);
  Through(*flip);
  EXPECT_FALSE(bike->activeSelf());
  Through(*flip);
  EXPECT_FALSE(bike->activeSelf()) << "disarmed by the flip";
  Through(*arm);
  Through(*flip);
  EXPECT_TRUE(bike->activeSelf());
}

// The cat really overlaps the arming volume. The player's pass through the flip volume then shows
// whether that armed anything, since an armed flip would hide the bicycle.
TEST_F(BicycleTest, OnlyThePlayerWorksTheTrick) {
  GameObject& cat = Make("Cat", FAR_AWAY);
  cat.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  cat.AddComponent<Rigidbody>().isKinematic = true;
  cat.transform().SetPosition(arm->transform().position());
  Step(2, Time::fixedDeltaTime());
  Through(*flip);
  EXPECT_TRUE(bike->activeSelf());
}

}  // namespace
}  // namespace hush
