/*
 * Checks three parts of the player rig in turn: the input reader, the avatar's hit points and the
 * easing of the weapon pivot. The input cases run a frame after changing an action or a move,
 * since the reader takes up its state frame by frame. The avatar cases call the avatar directly
 * and need no further frame.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/kit/WeaponAimer.h"

namespace hush {
namespace {

class PlayerPartsTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    Step();
  }
};

TEST_F(PlayerPartsTest, APressIsConsumedOnceWhateverTheNumberOfReaders) {
  Hold("drop");
  Step();
  EXPECT_TRUE(input->ConsumePress("drop"));
  // The first read uses the press up, so a second reader in the same frame gets nothing, while
  // Held still answers true.
  EXPECT_FALSE(input->ConsumePress("drop"));
  EXPECT_TRUE(input->Held("drop"));
  Step();  // still held: no new press
  EXPECT_FALSE(input->ConsumePress("drop"));
  Release("drop");
  Step();
  EXPECT_TRUE(input->Released("drop"));
}

TEST_F(PlayerPartsTest, LockedInputReadsNeutral) {
  input->inputLocked = true;
  Hold("jump");
  SetMove({0, 1});
  Step();
  EXPECT_FALSE(input->Held("jump"));
  EXPECT_FALSE(input->ConsumePress("jump"));
  EXPECT_EQ(input->Move(), Vector2{});
}

TEST_F(PlayerPartsTest, DiagonalMoveIsNoFasterThanStraight) {
  SetMove({1, 1});
  Step();
  // The raw vector is about 1.41 long and has to be cut to 1.
  EXPECT_NEAR(input->Move().Magnitude(), 1, 1e-5f);
}

struct DamageCase {
  const char* name;
  std::vector<float> blows;
  float heal;
  float hitPoints;
  bool dead;
};

class AvatarDamageTest : public PlayerPartsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(AvatarDamageTest, HitPointsAndDeath) {
  const DamageCase& c = GetParam();
  int deaths = 0;
  avatar->onDeath.Add([&deaths](PlayerAvatar&) { ++deaths; });
  // The blows come before the healing, so a row can ask for healing after death.
  for (float blow : c.blows) avatar->ApplyDamage(blow);
  avatar->HealPlayer(c.heal);
  EXPECT_FLOAT_EQ(avatar->hitPoints, c.hitPoints);
  EXPECT_EQ(avatar->isDead(), c.dead);
  EXPECT_EQ(deaths, c.dead ? 1 : 0);
}

// In the second row 100 - 30 + 50 would be 120 but stops at 100. In the fourth, the extra blow and
// the healing of 50 leave the dead avatar at 0, and onDeath is still raised only once.
INSTANTIATE_TEST_SUITE_P(Cases, AvatarDamageTest,
                         ::testing::Values(DamageCase{"wounded", {10, 10}, 0, 80, false},
                                           DamageCase{"healedToTheMaximumOnly", {30}, 50, 100, false},
                                           DamageCase{"killed", {60, 40}, 0, 0, true},
                                           DamageCase{"deadStaysDead", {100, 10}, 50, 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PlayerPartsTest, TheAimerEasesTheGunDownForASwitchAndBack) {
  GameObject& pivot = Make("WeaponPivot", camera->transform().position(), &camera->transform());
  auto& aimer = pivot.AddComponent<WeaponAimer>();
  const float rest = pivot.transform().localPosition().y;
  aimer.switchMove = -0.4f;
  Step();
  const float firstFrame = pivot.transform().localPosition().y - rest;
  EXPECT_LT(firstFrame, 0);
  EXPECT_GT(firstFrame, -0.4f);  // eased, not snapped
  Seconds(1);
  EXPECT_NEAR(pivot.transform().localPosition().y - rest, -0.4f, 0.01f);
  aimer.switchMove = 0;
  Seconds(1);
  EXPECT_NEAR(pivot.transform().localPosition().y, rest, 0.01f);
}

}  // namespace
}  // namespace hush
