/*
 * Checks how a character notices, chases and strikes the player, and what keeps it from doing so.
 * The tests place it some way along +Z from the player, who stands at the origin, let time run,
 * and then read the ground distance and the player's hit points. Sight needs `wait` to be true,
 * the player within range and no wall between them.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/kit/HealthComponent.h"
#include "platform/kit/NpcBrain.h"

namespace hush {
namespace {

class NpcBrainTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
  }
  // `health` follows the character made last. The variant without a controller checks that the
  // brain can also move a plain object.
  NpcBrain& Killer(Vector3 feet, bool withController = true) {
    GameObject& body = Make("Killer", feet);
    if (withController) body.AddComponent<CharacterController>().center = {0, 1, 0};
    health = &body.AddComponent<HealthComponent>();
    return body.AddComponent<NpcBrain>();
  }
  float FlatDistance(const NpcBrain& brain) const {
    Vector3 d = brain.transform().position() - Feet();
    // Height is dropped, so a body resting slightly above the floor does not add to the distance.
    d.y = 0;
    return d.Magnitude();
  }

  HealthComponent* health = nullptr;
};

TEST_F(NpcBrainTest, WhileNotSeeingItStandsStillNextToThePlayer) {
  NpcBrain& brain = Killer({0, 0, 4});
  const Vector3 start = brain.transform().position();
  Seconds(3);
  EXPECT_FALSE(brain.seesTarget());
  EXPECT_NEAR(Vector3::Distance(brain.transform().position(), start), 0, 0.02f);
  EXPECT_FLOAT_EQ(avatar->hitPoints, 100);
}

struct ChaseCase {
  const char* name;
  bool withController;
};

class NpcChaseTest : public NpcBrainTest, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(NpcChaseTest, OnceItSeesItWalksToThePlayerAndAttacks) {
  NpcBrain& brain = Killer({0, 0, 8}, GetParam().withController);
  brain.wait = true;
  Seconds(1);
  EXPECT_TRUE(brain.seesTarget());
  // 2.5 m/s: about 2.5 m closer after a second.
  EXPECT_NEAR(FlatDistance(brain), 8 - 2.5f, 0.2f);
  EXPECT_FLOAT_EQ(avatar->hitPoints, 100);

  Seconds(2.5f);  // arrives (6.5 m at 2.5 m/s) and strikes once
  EXPECT_TRUE(brain.inAttackRange());
  EXPECT_LE(FlatDistance(brain), brain.attackRange);
  EXPECT_FLOAT_EQ(avatar->hitPoints, 90);
  // It faces the player.
  EXPECT_LT(brain.transform().forward().z, -0.99f);

  Seconds(2.4f);  // two more blows, 1.2 s apart
  // Three blows of 10 in all: 100 - 30.
  EXPECT_FLOAT_EQ(avatar->hitPoints, 70);
}

INSTANTIATE_TEST_SUITE_P(Bodies, NpcChaseTest,
                         ::testing::Values(ChaseCase{"controller", true}, ChaseCase{"plain", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(NpcBrainTest, APlayerBeyondSightRangeIsNotSeen) {
  NpcBrain& brain = Killer({0, 0, 20});
  brain.wait = true;
  Seconds(1);
  EXPECT_FALSE(brain.seesTarget());
  EXPECT_NEAR(FlatDistance(brain), 20, 0.02f);
}

TEST_F(NpcBrainTest, AWallBlocksItsSight) {
  // The wall rises from the floor to 3 m, halfway between the two. The chase test shows that the
  // player is seen from 8 m, so here only the wall can hide it.
  Box("Wall", {0, 1.5f, 4}, {10, 3, 0.5f});
  NpcBrain& brain = Killer({0, 0, 8});
  brain.wait = true;
  Seconds(1);
  EXPECT_FALSE(brain.seesTarget());
  EXPECT_NEAR(FlatDistance(brain), 8, 0.02f);
}

TEST_F(NpcBrainTest, SwitchingBackToBlindStopsThePursuit) {
  NpcBrain& brain = Killer({0, 0, 8});
  brain.wait = true;
  Seconds(1);
  brain.wait = false;
  const float distance = FlatDistance(brain);
  Seconds(1);
  EXPECT_NEAR(FlatDistance(brain), distance, 0.02f);
}

TEST_F(NpcBrainTest, AKnockedOutCharacterThinksNoMore) {
  NpcBrain& brain = Killer({0, 0, 1.5f});
  brain.wait = true;
  Step();
  health->Kill();
  // Read after the knock-out, because the frame before it may already have landed a blow. At 1.2 s
  // apart, the 3 s below would leave time for two more.
  const float hitPoints = avatar->hitPoints;
  Seconds(3);
  EXPECT_FLOAT_EQ(avatar->hitPoints, hitPoints);
}

}  // namespace
}  // namespace hush
