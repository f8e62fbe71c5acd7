// The killer is blind until the player has seen him: one frame on screen,
// and a second later he hunts.
#include <gtest/gtest.h>

#include "AnimatedWorld.h"
#include "platform/kit/NpcBrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "residents/KillerAttack.h"

namespace hush {
namespace {

class KillerAttackTest : public AnimatedWorld {
 protected:
  void SetUp() override {
    GameObject& killer = Make("Killer", {0, 0, 3});
    brain = &killer.AddComponent<NpcBrain>();
    attack = &killer.AddComponent<KillerAttack>();
    auto& body = Make<SkinnedMeshRenderer>("Body", {0, 0.9f, 3}, &killer.transform());
    body.shape = MeshShape::Capsule;
    body.size = {0.6f, 1.8f, 0.6f};
    attack->mesh.Reset(&body);
    Player().transform().SetPosition({0, 0, 1});  // two metres in front of him
    LookAway();
  }
  void LookAway() { Eyes({0, 1.6f, 1}, {0, 0, -1}); }
  void LookAtHim() { Eyes({0, 1.6f, 1}, {0, 0, 1}); }
  bool Gone() { return !FindObject("Killer")->GetComponent<KillerAttack>(); }

  NpcBrain* brain = nullptr;
  KillerAttack* attack = nullptr;
};

TEST_F(KillerAttackTest, OffScreenHeIsBlindEvenRightNextToThePlayer) {
  brain->wait = true;  // whatever the scene or anyone says
  Seconds(3);
  EXPECT_FALSE(brain->wait);
  EXPECT_FALSE(brain->seesTarget());
  EXPECT_FALSE(Gone());
}

TEST_F(KillerAttackTest, OneGlimpseMakesHimHuntOneSecondLater) {
  Step();
  LookAtHim();
  Step();  // a single frame on screen
  LookAway();
  Seconds(0.9f);
  EXPECT_FALSE(brain->wait) << "out of sight again: blind until the second is up";
  EXPECT_FALSE(Gone());
  Seconds(0.2f);
  EXPECT_TRUE(brain->wait);
  EXPECT_TRUE(Gone());
  Seconds(0.5f);
  EXPECT_TRUE(brain->wait) << "and he stays on the hunt";
  EXPECT_TRUE(brain->seesTarget());
}

// Whether the player's eyes sit on the level's layer or on a layer of their own.
class KillerBehindAWallTest : public KillerAttackTest, public ::testing::WithParamInterface<int> {};

TEST_P(KillerBehindAWallTest, BehindAWallHeIsNotSeenThoughTheCameraFacesHim) {
  camera->gameObject().SetLayer(GetParam());
  camera->gameObject().AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};  // the player's own body
  GameObject& wall = Make("Wall", {0, 1.5f, 2});
  wall.AddComponent<BoxCollider>().size = {4, 3, 0.2f};
  LookAtHim();
  Seconds(2);
  EXPECT_FALSE(attack->seen());
  EXPECT_FALSE(brain->wait);
  EXPECT_FALSE(Gone());
  wall.SetActive(false);
  Step();
  EXPECT_TRUE(attack->seen()) << "nothing but his own viewer's body in the way";
}

INSTANTIATE_TEST_SUITE_P(ViewerLayers, KillerBehindAWallTest, ::testing::Values(0, 8));

TEST_F(KillerAttackTest, WithoutABodyToSeeHeStaysBlindAndItIsSaidOnce) {
  GameObject& other = Make("Stranger", {0, 0, 4});
  auto& brain2 = other.AddComponent<NpcBrain>();
  other.AddComponent<KillerAttack>();
  LookAtHim();
  Seconds(2);
  EXPECT_FALSE(brain2.wait);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stranger: KillerAttack has no mesh"));
}

TEST_F(KillerAttackTest, TheSecondIsGameTime) {
  Time::SetTimeScale(0);
  LookAtHim();
  Seconds(3);
  EXPECT_FALSE(brain->wait) << "a stopped game brings the hunt no closer";
  Time::SetTimeScale(1);
  Seconds(1.1f);
  EXPECT_TRUE(brain->wait);
}

}  // namespace
}  // namespace hush
