// What the game does when the kit breaks a prop or knocks a character out.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/KitHooks.h"
#include "core/NoiseSource.h"
#include "platform/engine/Registry.h"
#include "platform/kit/BreakableProp.h"
#include "platform/kit/HealthComponent.h"
#include "platform/render/ParticleSystem.h"
#include "residents/Painting.h"
#include "scoring/ScoreBreakable.h"
#include "scoring/ScoreService.h"
#include "support/SimWorld.h"
#include "support/TestTypes.h"

namespace hush {

// Checks in which order a prop's break or a character's death reaches the score, the dust, the
// painting, the noise count and the super hit. Probe scripts and listeners append a word to this
// one log as things happen, so a test can compare a whole sequence at once. The fixture wires a
// hub with a score service, an end trigger and a single expected noise source, and the tests then
// damage or kill through the kit's own components. The log outlives each test, so the fixture
// empties it first.
std::vector<std::string> g_order;

// Hears "Broke" on the prop.
class BrokeProbe : public SceneScript, public BreakListener {
 public:
  void Broke() override { g_order.push_back("broke"); }
};

// Notices its object being switched off (the dust) or on (the way to the end).
class ActiveProbe : public SceneScript {
 public:
  std::string onName, offName;
  void OnEnable() override {
    // An empty name keeps the probe silent for that direction. Without the check, a probe meant
    // only for switching off would also log an empty entry when it is switched on.
    if (!onName.empty()) g_order.push_back(onName);
  }
  void OnDisable() override {
    if (!offName.empty()) g_order.push_back(offName);
  }
};

// Stands in for the super hit service.
class FistProbe : public SuperHitSource {
 public:
  bool ready = false;
  bool IsReady() const override { return ready; }
  // Logs before looking at the state, so even a call on an unarmed hit leaves a trace. It returns
  // whether the hit was armed and disarms it, so a second call in a row returns false.
  bool TryConsume() override {
    g_order.push_back("consume");
    const bool was = ready;
    ready = false;
    return was;
  }
};

HUSH_TEST_REGISTER(BrokeProbe) {
  // Registering the method under the string "Broke" is what lets it be called by name.
  type.Base<SceneScript>();
  type.Op("Broke", &BrokeProbe::Broke);
}
HUSH_TEST_REGISTER(ActiveProbe) { type.Base<SceneScript>(); }
HUSH_TEST_REGISTER(FistProbe) { type.Base<SuperHitSource>(); }

namespace {

class KitHooksTest : public SimWorld {
 protected:
  KitHooksTest() {
    g_order.clear();
    score.OnScoreAdded.Add([](int32_t points) { g_order.push_back("score " + std::to_string(points)); });
    // The trigger starts switched off so that turning it on later is a real change, which the
    // probe logs as "end".
    end.SetActive(false);
    end.AddComponent<ActiveProbe>().onName = "end";
    hub.scoreService = &score;
    hub.gameOverTrigger = &end;
    // With one source expected, silencing the single vase already completes the count and switches
    // the end trigger on.
    hub.allNoiseSourcesCount = 1;
  }

  // A vase that scores, smokes, gets painted and counts as a noise source; the
  // painting's firework going off tells when it was painted.
  BreakableProp& MakeLoadedProp() {
    GameObject& prop = Make("Vase");
    prop.AddComponent<BrokeProbe>();
    prop.AddComponent<ScoreBreakable>();
    prop.AddComponent<NoiseSource>();
    GameObject& firework = Make("Firework");
    firework.AddComponent<ActiveProbe>().offName = "paint";
    prop.AddComponent<Painting>().firework = &firework;
    GameObject& dust = Make("Dust", {}, &prop.transform());
    dust.AddComponent<ParticleSystem>();
    dust.AddComponent<ActiveProbe>().offName = "dust off";
    return prop.AddComponent<BreakableProp>();
  }

  ScoreService& score = Make<ScoreService>("Score");
  GameObject& end = Make("GameOverZone");
  GameController& hub = Make<GameController>("Hub");
};

TEST_F(KitHooksTest, AWeaponBreakRunsTheFourStepsInOrderAfterBroke) {
  BreakableProp& prop = MakeLoadedProp();

  prop.Damage(1);

  // After "broke" come the four steps: score, dust, painting and noise count. The count has no
  // entry of its own; "end" appears because 1 of 1 sources is now silenced.
  EXPECT_EQ(g_order, (std::vector<std::string>{"broke", "score 50", "dust off", "paint", "end"}));
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 1);
}

TEST_F(KitHooksTest, EveryLaterBlowRunsTheStepsAgainWithoutBreakingAgain) {
  BreakableProp& prop = MakeLoadedProp();
  prop.Damage(1);
  // Drops the first blow's entries so that the comparison below sees the second blow alone.
  g_order.clear();

  prop.Damage(1);

  // No second "Broke"; the dust and the firework are already off; the prop is
  // one noise source, so it is not counted a second time.
  EXPECT_EQ(g_order, std::vector<std::string>{"score 50"});
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 1);
}

TEST_F(KitHooksTest, ABreakWithoutADamageCallRunsNoSteps) {
  BreakableProp& prop = MakeLoadedProp();
  // Breaks the prop directly instead of through Damage. The listener still hears it, but score and
  // count stay at 0 because the steps follow a damage call, not the break itself.
  prop.Break();
  EXPECT_EQ(g_order, std::vector<std::string>{"broke"});
  EXPECT_EQ(score.Total(), 0);
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 0);
}

TEST_F(KitHooksTest, APlainPropOnlyBreaks) {
  GameObject& object = Make("Crate");
  object.AddComponent<BrokeProbe>();
  // The crate has no score, dust, painting or noise marker, so each step has to pass over it
  // without effect.
  object.AddComponent<BreakableProp>().Damage(5);
  EXPECT_EQ(g_order, std::vector<std::string>{"broke"});
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 0);
}

// --- the super hit ------------------------------------------------------------------

TEST_F(KitHooksTest, AKillingBlowSpendsAnArmedSuperHitBeforeTheDeathIsHeard) {
  FistProbe& fist = Make<FistProbe>("Fist");
  fist.ready = true;
  hub.superHit = &fist;
  HealthComponent& goon = Make<HealthComponent>("Goon");
  // Reads the flag inside the death listener, so the flag must already be set when the death is
  // announced. Setting it afterwards would log a plain "dead".
  goon.onDeath.Add([&](HealthComponent& h) { g_order.push_back(h.WasUsedSuperHit() ? "dead, super" : "dead"); });

  goon.Damage(40);
  EXPECT_TRUE(g_order.empty());  // a wound leaves the hit armed
  // The first 40 only wounds and the further 60 kills, so the hit is spent on the blow that ends
  // the life and not on the first one landed.
  goon.Damage(60);

  // A kill with the super hit scores 200, against 100 for the plain kill in the next test, and the
  // points arrive after the death listeners have run.
  EXPECT_EQ(g_order, (std::vector<std::string>{"consume", "dead, super", "score 200"}));
  EXPECT_FALSE(fist.ready);
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 1);
}

TEST_F(KitHooksTest, AnUnarmedServiceIsNotAskedToSpend) {
  FistProbe& fist = Make<FistProbe>("Fist");
  hub.superHit = &fist;
  HealthComponent& goon = Make<HealthComponent>("Goon");
  goon.Kill();
  // A missing "consume" entry is the proof here: the probe logs every TryConsume call, so the
  // service was asked whether it is ready and then left alone.
  EXPECT_EQ(g_order, std::vector<std::string>{"score 100"});
  EXPECT_FALSE(goon.WasUsedSuperHit());
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 0);
}

TEST_F(KitHooksTest, OneArmedHitIsSpentByOneKillOnly) {
  FistProbe& fist = Make<FistProbe>("Fist");
  hub.superHit = &fist;
  HealthComponent& first = Make<HealthComponent>("First");
  HealthComponent& second = Make<HealthComponent>("Second");
  // Armed once for two kills. The first kill disarms the probe, so the second finds it unready.
  fist.ready = true;
  first.Kill();
  second.Kill();
  EXPECT_TRUE(first.WasUsedSuperHit());
  EXPECT_FALSE(second.WasUsedSuperHit());
}

TEST_F(KitHooksTest, WithoutAHubNothingIsSpent) {
  FistProbe& fist = Make<FistProbe>("Fist");
  fist.ready = true;
  hub.superHit = &fist;
  // The armed hit stays wired to the hub, so the missing hub is the only reason it is not spent.
  // The step lets the destruction take effect before the kill.
  Destroy(hub.gameObject());
  Step();
  HealthComponent& goon = Make<HealthComponent>("Goon");
  goon.Kill();
  EXPECT_FALSE(goon.WasUsedSuperHit());
  EXPECT_TRUE(fist.ready);
}

}  // namespace
}  // namespace hush
