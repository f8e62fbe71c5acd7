// A kit character's health: wounds, the knock-out and who hears of it, in which order.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/Registry.h"
#include "platform/kit/HealthComponent.h"
#include "platform/kit/NpcBrain.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/SimWorld.h"
#include "support/TestTypes.h"

namespace hush {

// One log for listeners of different kinds, so that their relative order can be compared. It
// outlives a test, so the fixture clears it.
std::vector<std::string> g_heard;

// Stands at the end of a wired onDie list.
class DeathListener : public SceneScript {
 public:
  void Record() { g_heard.push_back("onDie"); }
};

HUSH_TEST_REGISTER(DeathListener) {
  type.Base<SceneScript>();
  // MakeCharacter's wired call finds the method by this name, so the two strings must match.
  type.Op("Record", &DeathListener::Record);
}

namespace {

class HealthComponentTest : public SimWorld {
 protected:
  HealthComponentTest() {
    g_heard.clear();
    // Both this hook and onAnyDied are static and shared by the tests, so the destructor must undo
    // what is changed here. A listener left behind would log a global death twice in the next
    // test.
    hooked = HealthComponent::trySpendSuperHit;
    HealthComponent::trySpendSuperHit = nullptr;  // the game's hook is tested with the game
    anyDied = HealthComponent::onAnyDied.Add([](HealthComponent& h) { g_heard.push_back("onAnyDied " + h.name()); });
  }
  ~HealthComponentTest() override {
    HealthComponent::onAnyDied.Remove(anyDied);
    HealthComponent::trySpendSuperHit = hooked;
  }

  // The logging listener joins onDeath first, so one that a test adds later is heard after the
  // "onDeath" entry.
  HealthComponent& MakeCharacter(const std::string& name) {
    HealthComponent& health = Make<HealthComponent>(name);
    health.onDeath.Add([](HealthComponent&) { g_heard.push_back("onDeath"); });
    DeathListener& listener = Make<DeathListener>(name + "Listener");
    health.onDie.AddCall({&listener.gameObject(), &listener, "Record", nullptr});
    return health;
  }

  std::function<bool(HealthComponent&)> hooked;
  int anyDied = 0;
};

TEST_F(HealthComponentTest, TheKillingBlowRaisesOwnEventThenTheWiredListThenTheGlobalOneOnce) {
  HealthComponent& goon = MakeCharacter("Goon");
  // A wound: 100 - 30 leaves 70 and raises none of the three events.
  goon.ApplyDamage(30, Vector3::forward(), {}, nullptr, true, false, nullptr, 0);
  EXPECT_TRUE(g_heard.empty());
  EXPECT_FALSE(goon.isDead());
  EXPECT_FLOAT_EQ(goon.health, 70);

  goon.ApplyDamage(70, Vector3::forward(), {}, nullptr, true, false, nullptr, 0);  // exactly to 0
  goon.ApplyDamage(50, Vector3::forward(), {}, nullptr, true, false, nullptr, 0);  // a blow on the body

  EXPECT_TRUE(goon.isDead());
  EXPECT_EQ(g_heard, (std::vector<std::string>{"onDeath", "onDie", "onAnyDied Goon"}));
}

TEST_F(HealthComponentTest, ACharacterThatStartsWithoutHealthNeverDiesAgain) {
  HealthComponent& goon = MakeCharacter("Goon");
  // The health is gone without a blow having taken it, so neither call below is a killing one and
  // no event may follow.
  goon.health = 0;
  goon.Kill();
  goon.Damage(10);
  EXPECT_TRUE(g_heard.empty());
}

TEST_F(HealthComponentTest, TheSuperHitIsSettledBeforeAnyoneHearsAndOnlyOnce) {
  int asked = 0;
  HealthComponent::trySpendSuperHit = [&](HealthComponent&) {
    g_heard.push_back("spend");
    // Grants the first request only, so Goon's knock-out gets the super hit and Other's does not.
    return ++asked == 1;
  };
  HealthComponent& goon = MakeCharacter("Goon");
  HealthComponent& other = MakeCharacter("Other");
  // Reads the flag inside the event itself, so "super" can be logged only if the hit was settled
  // before onDeath was raised.
  goon.onDeath.Add([](HealthComponent& h) { g_heard.push_back(h.WasUsedSuperHit() ? "super" : "plain"); });

  goon.Damage(99);  // a wound spends nothing
  // 100 - 99 left 1, so this is the killing blow and the first to ask the hook.
  goon.Damage(1);
  other.Kill();

  EXPECT_EQ(g_heard, (std::vector<std::string>{"spend", "onDeath", "super", "onDie", "onAnyDied Goon", "spend",
                                               "onDeath", "onDie", "onAnyDied Other"}));
  EXPECT_TRUE(goon.WasUsedSuperHit());
  EXPECT_FALSE(other.WasUsedSuperHit());
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 1);
}

TEST_F(HealthComponentTest, AKnockOutNotByThePlayerLeavesTheArmedSuperHit) {
  int asked = 0;
  // The comma expression counts the question and then yields true, so a hook asked by mistake
  // would show both in `asked` and in the character's flag.
  HealthComponent::trySpendSuperHit = [&](HealthComponent&) { return ++asked, true; };
  HealthComponent& goon = MakeCharacter("Goon");
  HealthComponent& fallen = MakeCharacter("Fallen");
  goon.ApplyDamage(999, Vector3::forward(), {}, nullptr, /*byPlayer=*/false, false, nullptr, 0);
  fallen.DamageNotByPlayer(100);
  EXPECT_TRUE(goon.isDead());
  EXPECT_TRUE(fallen.isDead());
  EXPECT_FALSE(fallen.killedByPlayer());
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(goon.WasUsedSuperHit());
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 0);
}

TEST_F(HealthComponentTest, KillIsCallableByNameAsAPlayersBlow) {
  HealthComponent& goon = MakeCharacter("Goon");
  // More than the usual 100, so Kill has to take whatever health there is and not a fixed amount.
  goon.health = 250;
  ASSERT_TRUE(Registry::Get().Call(goon, "Kill", nullptr));
  EXPECT_TRUE(goon.isDead());
  EXPECT_TRUE(goon.killedByPlayer());
  EXPECT_FALSE(goon.killedByExplosion());
  EXPECT_EQ(g_heard.back(), "onAnyDied Goon");
}

TEST_F(HealthComponentTest, TheKnockedOutStopAnimatingAndThinking) {
  HealthComponent& goon = MakeCharacter("Goon");
  Animator& animator = goon.gameObject().AddComponent<Animator>();
  NpcBrain& brain = goon.gameObject().AddComponent<NpcBrain>();
  goon.Kill();
  EXPECT_FALSE(animator.enabled());
  EXPECT_FALSE(brain.enabled());
}

TEST_F(HealthComponentTest, ABodyWithoutPhysicsTipsOverAwayFromTheBlow) {
  HealthComponent& goon = MakeCharacter("Goon");
  goon.ApplyDamage(500, Vector3::forward(), {}, nullptr, true, false, nullptr, 0);
  const Vector3 up = goon.transform().up();
  // With neither a collider nor a Rigidbody, the body is simply turned: its up axis goes from (0,
  // 1, 0) to about (0, 0, 1), the direction of the blow.
  EXPECT_NEAR(up.y, 0, 1e-4f);
  EXPECT_GT(up.z, 0.99f);
}

TEST_F(HealthComponentTest, AHeldBodyGoesLimpAndTheStruckPartTakesTheForce) {
  HealthComponent& goon = MakeCharacter("Goon");
  goon.gameObject().AddComponent<BoxCollider>();
  Rigidbody& body = goon.gameObject().AddComponent<Rigidbody>();
  // These settings make up the held state. The knock-out must undo the first two for the push to
  // show, since a kinematic body is not moved by forces.
  body.isKinematic = true;
  body.freezeRotation = true;
  body.useGravity = false;
  Step();

  goon.ApplyDamage(500, Vector3::right(), {}, nullptr, true, true, &body, 3);
  Step();

  EXPECT_FALSE(body.isKinematic);
  EXPECT_FALSE(body.freezeRotation);
  EXPECT_GT(body.velocity().x, 1.0f);  // 3 units of impulse on a body of mass 1
  EXPECT_TRUE(goon.killedByExplosion());
}

TEST_F(HealthComponentTest, AWoundPushesTheStruckPartToo) {
  HealthComponent& goon = MakeCharacter("Goon");
  goon.gameObject().AddComponent<BoxCollider>();
  Rigidbody& body = goon.gameObject().AddComponent<Rigidbody>();
  body.useGravity = false;
  Step();
  // An impulse of 2 on a mass of 1 gives about 2 m/s, and the bound of 1 below leaves room for
  // losses during the step.
  goon.ApplyDamage(10, Vector3::forward(), {}, nullptr, true, false, &body, 2);
  Step();
  EXPECT_GT(body.velocity().z, 1.0f);
  EXPECT_FALSE(goon.isDead());
}

}  // namespace
}  // namespace hush
