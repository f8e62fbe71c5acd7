/*
 * Checks a hand weapon's swing from the key press to its effect on whatever stands in front of the
 * player. The fixture hangs the weapon under the camera; a test puts a box ahead, swings, and
 * waits just past the hit delay before reading the result. The struck object shows the blow
 * through its health, its broken state, its recorded hits or its speed. Further cases cover what
 * prevents a swing or cuts it short, and the reload, which moves rounds from the ammunition to the
 * clip.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/kit/BreakableProp.h"
#include "platform/kit/HealthComponent.h"
#include "platform/kit/HitReceiver.h"
#include "platform/kit/KitWeapon.h"
#include "platform/physics/Rigidbody.h"

namespace hush {
namespace {

// A game creature's answer to blows, as the dogs or the cat give it.
class HitCounter : public SceneScript, public HitReceiver {
 public:
  void OnWeaponHit(const HitInfo& hit) override { hits.push_back(hit); }
  std::vector<HitInfo> hits;
};

class KitWeaponTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    // As a child of the camera, the weapon moves and turns with the view.
    GameObject& hands = Make("Bat", camera->transform().position(), &camera->transform());
    weapon = &hands.AddComponent<KitWeapon>();
    weapon->haveWeapon = true;
    Step();
  }
  // A body standing in front of the player, its near face `distance` m from the eyes.
  GameObject& Target(const std::string& name, float distance) {
    // Half the box's depth of 0.5 is added, so a distance of 1 gives a centre at z = 1.25 and a
    // near face at z = 1.
    return Box(name, {0, 1, distance + 0.25f}, {0.5f, 2, 0.5f});
  }
  void Swing() {
    Tap("attack");
    // Ends just after the blow is due but before the weapon is ready again, which the attack-rate
    // test relies on.
    Seconds(weapon->hitDelay + 0.05f);
  }

  KitWeapon* weapon = nullptr;
};

struct RangeCase {
  float distance;
  bool reached;
};

class WeaponRangeTest : public KitWeaponTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(WeaponRangeTest, DamagesAHealthOnlyWithinRange) {
  auto& health = Target("Neighbour", GetParam().distance).AddComponent<HealthComponent>();
  Swing();
  EXPECT_FLOAT_EQ(health.health, GetParam().reached ? 75 : 100);
}

// The reach ends somewhere between 1.7 and 1.9 m, measured to the near face.
INSTANTIATE_TEST_SUITE_P(Distances, WeaponRangeTest,
                         ::testing::Values(RangeCase{0.6f, true}, RangeCase{1.7f, true}, RangeCase{1.9f, false},
                                           RangeCase{3.0f, false}));

TEST_F(KitWeaponTest, TheBlowLandsAfterTheSwingDelay) {
  auto& health = Target("Neighbour", 1).AddComponent<HealthComponent>();
  Tap("attack");
  EXPECT_TRUE(weapon->attacking);
  EXPECT_FLOAT_EQ(health.health, 100);
  Seconds(weapon->hitDelay + 0.05f);
  EXPECT_FLOAT_EQ(health.health, 75);
  Seconds(weapon->attackRate);
  EXPECT_FALSE(weapon->attacking);
}

TEST_F(KitWeaponTest, ThePlayersOwnCapsuleNeverTakesTheBlow) {
  // The player's capsule is nearer to the eyes than the target is, so the weapon has to pass it
  // over.
  auto& ownHealth = player->AddComponent<HealthComponent>();
  auto& health = Target("Neighbour", 1).AddComponent<HealthComponent>();
  Swing();
  EXPECT_FLOAT_EQ(ownHealth.health, 100);
  EXPECT_FLOAT_EQ(health.health, 75);
}

TEST_F(KitWeaponTest, AHealthOnAParentTakesTheBlowOfAChildCollider) {
  GameObject& body = Make("Zombie", {0, 0, 1.25f});
  auto& health = body.AddComponent<HealthComponent>();
  // The collider's own object has no health, so the weapon must look further up the hierarchy.
  GameObject& torso = Make("Torso", {0, 1, 1.25f}, &body.transform());
  torso.AddComponent<BoxCollider>().size = {0.5f, 2, 0.5f};
  Swing();
  EXPECT_FLOAT_EQ(health.health, 75);
}

TEST_F(KitWeaponTest, SwingsNoFasterThanTheAttackRate) {
  auto& health = Target("Neighbour", 1).AddComponent<HealthComponent>();
  Swing();
  Swing();  // still inside the first swing
  EXPECT_FLOAT_EQ(health.health, 75);
  Seconds(weapon->attackRate);
  Swing();
  EXPECT_FLOAT_EQ(health.health, 50);
}

TEST_F(KitWeaponTest, BreaksABreakableProp) {
  auto& vase = Target("Vase", 1).AddComponent<BreakableProp>();
  Swing();
  EXPECT_TRUE(vase.isBroken());
}

TEST_F(KitWeaponTest, TellsTheGamesHitReceivers) {
  auto& dog = Target("Dog", 1).AddComponent<HitCounter>();
  Swing();
  ASSERT_EQ(dog.hits.size(), 1u);
  EXPECT_FLOAT_EQ(dog.hits[0].damage, 25);
  EXPECT_TRUE(dog.hits[0].byPlayer);
  EXPECT_EQ(dog.hits[0].attacker, &player->transform());
  EXPECT_NEAR(dog.hits[0].direction.z, 1, 1e-4f);
  EXPECT_NEAR(dog.hits[0].point.z, 1, 0.02f);
}

TEST_F(KitWeaponTest, PushesALooseObject) {
  // Centred at eye height, since the box is only 0.3 m tall and the level view must meet it.
  GameObject& ball = Make("Ball", {0, EYE_HEIGHT, 1.2f});
  ball.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
  auto& body = ball.AddComponent<Rigidbody>();
  body.useGravity = false;
  Swing();
  EXPECT_GT(body.velocity().z, 1);
}

TEST_F(KitWeaponTest, CarriedFoodNeverAttacks) {
  weapon->damage = 0;
  auto& dog = Target("Dog", 1).AddComponent<HitCounter>();
  Swing();
  EXPECT_FALSE(weapon->attacking);
  EXPECT_TRUE(dog.hits.empty());
}

TEST_F(KitWeaponTest, NoAttackWhileRunningOrWithBusyHands) {
  auto& dog = Target("Dog", 1).AddComponent<HitCounter>();
  // The two flags are set one at a time, so each must stop a swing by itself; the last swing shows
  // that nothing else was blocking.
  walker->hideWeapon = true;
  Swing();
  walker->hideWeapon = false;
  walker->holdingObject = true;
  Swing();
  walker->holdingObject = false;
  EXPECT_TRUE(dog.hits.empty());
  Swing();
  EXPECT_EQ(dog.hits.size(), 1u);
}

TEST_F(KitWeaponTest, PuttingTheWeaponAwayMidSwingClearsTheSwing) {
  auto& dog = Target("Dog", 1).AddComponent<HitCounter>();
  Tap("attack");
  // The press has started the swing but the blow is not yet due; the wait below checks that it is
  // dropped.
  weapon->gameObject().SetActive(false);
  Seconds(1);
  EXPECT_TRUE(dog.hits.empty());
  weapon->gameObject().SetActive(true);
  EXPECT_FALSE(weapon->attacking);
  // A busy state left over from the dropped swing would block this one.
  Swing();
  EXPECT_EQ(dog.hits.size(), 1u);
}

TEST_F(KitWeaponTest, ReloadRefillsTheClipFromAmmunition) {
  // With an empty clip of 6, the reload takes 6 of the 10 rounds and leaves 4.
  weapon->bulletsPerClip = 6;
  weapon->ammo = 10;
  weapon->StartReload();
  EXPECT_TRUE(weapon->IsReloading());
  Seconds(weapon->reloadTime + 0.05f);
  EXPECT_FALSE(weapon->IsReloading());
  EXPECT_EQ(weapon->bulletsReloaded, 6);
  EXPECT_EQ(weapon->ammo, 4);
}

TEST_F(KitWeaponTest, StoppedReloadChangesNothing) {
  weapon->bulletsPerClip = 6;
  weapon->ammo = 10;
  weapon->StartReload();
  weapon->StopReload();
  // Waiting past the reload time shows that the rounds do not arrive late.
  Seconds(weapon->reloadTime + 0.05f);
  EXPECT_EQ(weapon->bulletsReloaded, 0);
  EXPECT_EQ(weapon->ammo, 10);
}

}  // namespace
}  // namespace hush
