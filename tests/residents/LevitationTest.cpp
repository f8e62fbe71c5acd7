// The floating body bobs between its two ends by its curve and is knocked out
// at the fourth signal, by the haunting and not by the player.
#include <gtest/gtest.h>

#include "AnimatedWorld.h"
#include "platform/kit/HealthComponent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "residents/Levitation.h"

namespace hush {
namespace {

// A body with health and a kinematic chest as its child, floating between y = 2 (a) and y = 1 (b).
// The linear curve keeps the expected heights easy to work out.
class LevitationTest : public AnimatedWorld {
 protected:
  void SetUp() override {
    GameObject& body = Make("Floating", {0, 1, 0});
    health = &body.AddComponent<HealthComponent>();
    health->health = health->maxHealth = 500;  // more than three fists' blows
    GameObject& chest = Make("Chest", {0, 1.2f, 0}, &body.transform());
    chest.AddComponent<SphereCollider>().radius = 0.2f;
    chest.AddComponent<Rigidbody>().isKinematic = true;
    levitation = &body.AddComponent<Levitation>();
    levitation->a.Reset(&Make("Up", {0, 2, 0}).transform());
    levitation->b.Reset(&Make("Down", {0, 1, 0}).transform());
    levitation->curve = AnimationCurve::Linear(0, 0, 1, 1);
    levitation->cd.Reset(health);
    levitation->rb.Reset(chest.GetComponent<Rigidbody>());
    // The comma expression counts the request and then returns true, so a super hit would be
    // granted if one were asked for.
    HealthComponent::trySpendSuperHit = [this](HealthComponent&) { return ++superHitsSpent, true; };
  }
  // The hook is static and its lambda holds this, so it must be cleared before the fixture goes or
  // a later test would call into a dead object.
  void TearDown() override { HealthComponent::trySpendSuperHit = nullptr; }
  float Height() { return levitation->transform().position().y; }

  HealthComponent* health = nullptr;
  Levitation* levitation = nullptr;
  int superHitsSpent = 0;
};

TEST_F(LevitationTest, BobsUpAndDownBetweenItsEnds) {
  // Both start outside the range on the wrong side, so the first frame's height replaces them.
  float lowest = 10, highest = -10;
  bool rose = false, fell = false;
  float previous = Height();
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Step();
    const float h = Height();
    lowest = std::min(lowest, h);
    highest = std::max(highest, h);
    // Needs movement in the right direction and nearness to the end in the same frame; the 1e-4
    // margin keeps rounding from passing as movement.
    rose |= h > previous + 1e-4f && h > 1.9f;
    fell |= h < previous - 1e-4f && h < 1.1f;
    previous = h;
  }
  EXPECT_TRUE(rose && fell) << "it went up to the top and came down to the bottom";
  EXPECT_GE(lowest, 1 - 1e-3f) << "never below b";
  EXPECT_LE(highest, 2 + 1e-3f) << "never above a";
}

TEST_F(LevitationTest, TheFourthSignalKnocksItOutAndSpendsNoSuperHit) {
  for (int i = 0; i < 3; ++i) levitation->CounterDis();
  EXPECT_FALSE(health->isDead()) << "three signals do nothing";
  EXPECT_FLOAT_EQ(health->health, 500);
  levitation->CounterDis();
  EXPECT_TRUE(health->isDead());
  // 500 - 999 = -499: health is not clamped at zero, which lets the test read off the size of the
  // blow.
  EXPECT_FLOAT_EQ(health->health, 500 - 999) << "one blow of 999";
  EXPECT_FALSE(health->killedByPlayer());
  EXPECT_EQ(superHitsSpent, 0) << "the player's armed hit is kept for the player's own blow";
  EXPECT_FALSE(health->WasUsedSuperHit());
  levitation->CounterDis();
  EXPECT_EQ(levitation->signals(), 4) << "a fifth does nothing";
}

TEST_F(LevitationTest, KnockedOutItFloatsNoMore) {
  Seconds(0.5f);
  for (int i = 0; i < 4; ++i) levitation->CounterDis();
  // Read with no step since the fourth signal, so it is the height at which the bobbing stopped.
  const float atTheBlow = Height();
  Seconds(2);
  EXPECT_FLOAT_EQ(Height(), atTheBlow);
}

// The player's blows on the body are the signals in the building.
TEST_F(LevitationTest, BlowsThatLeaveItStandingCanBeTheSignals) {
  health->onHurt.AddListener([this] { levitation->CounterDis(); });
  // Three blows take 120 and leave 380. The fourth would leave 340, so it is not the player's
  // damage that kills but the fourth signal, raised by the onHurt listener during that blow.
  for (int i = 0; i < 3; ++i) health->Damage(40);
  EXPECT_FALSE(health->isDead());
  health->Damage(40);
  EXPECT_TRUE(health->isDead());
  EXPECT_FALSE(health->killedByPlayer());
  EXPECT_EQ(superHitsSpent, 0);
}

}  // namespace
}  // namespace hush
