// Points, the running total, the best score and the order in which the rest
// of the game hears about them.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "platform/kit/HealthComponent.h"
#include "platform/services/PrefStore.h"
#include "scoring/HatredMeter.h"
#include "scoring/HighScoreStore.h"
#include "scoring/ScoreBreakable.h"
#include "scoring/ScoreService.h"
#include "support/SimWorld.h"
#include "support/TestTypes.h"

namespace hush {

// Stands in for the super hit service: publishes IsReady and spends on TryConsume.
class ArmedFist : public SuperHitSource {
 public:
  // Set by a test to arm the fist and cleared by a successful TryConsume, so one arming covers one
  // hit.
  bool ready = false;
  // Counts successful spends; a refused TryConsume leaves it alone.
  int consumed = 0;
  bool IsReady() const override { return ready; }
  bool TryConsume() override {
    if (!ready) return false;
    ready = false;
    ++consumed;
    return true;
  }
};

HUSH_TEST_REGISTER(ArmedFist) { type.Base<SuperHitSource>(); }

namespace {

class ScoreServiceTest : public SimWorld {
 protected:
  // Both members exist before this body runs, so the service and the meter can be joined here.
  // Tests start with an empty meter and a total of 0.
  ScoreServiceTest() { score._hatred = &hatred; }

  // Made on request, so that tests can also run without a hub. Scoring markers and the super hit
  // reach their services through it, while direct calls to Add do not need it.
  GameController& MakeHub() {
    GameController& hub = Make<GameController>("Hub");
    hub.scoreService = &score;
    return hub;
  }

  ScoreService& score = Make<ScoreService>("Score");
  HatredMeter& hatred = Make<HatredMeter>("Hatred");
};

struct PointsCase {
  // Meter value before the addition, from 0 to 1. With the half added to it, the multiplier runs
  // from 0.5 to 1.5.
  float hatred;
  ScoreType type;
  int32_t points;
};

void PrintTo(const PointsCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << "kind " << static_cast<int>(c.type) << " at " << c.hatred << " pays " << c.points;
}

class ScorePointsTest : public ScoreServiceTest, public ::testing::WithParamInterface<PointsCase> {};

// Points are the base times (meter + 0.5), rounded up. A neighbour has base 200, so a meter at
// 0.25 gives 200 * 0.75 = 150. In double precision the 0.7 case would come out just under 240 and
// pay 240, so the type of the arithmetic is part of the rule. A kind outside the enum pays 0.
TEST_P(ScorePointsTest, BaseTimesHatredPlusHalfRoundedUpInSinglePrecision) {
  hatred._value = GetParam().hatred;
  // Asked before Add, because Add refills the meter and would change the answer.
  EXPECT_EQ(score.Compute(GetParam().type), GetParam().points);
  EXPECT_EQ(score.Add(GetParam().type), GetParam().points);
  EXPECT_EQ(score.Total(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultRules, ScorePointsTest,
    ::testing::Values(PointsCase{0.0f, ScoreType::Neighbor, 100}, PointsCase{0.25f, ScoreType::Neighbor, 150},
                      PointsCase{0.7f, ScoreType::Neighbor, 241},  // 200 * 1.2000000477f = 240.00002
                      PointsCase{1.0f, ScoreType::Neighbor, 300}, PointsCase{0.0f, ScoreType::Prop, 50},
                      PointsCase{1.0f, ScoreType::Prop, 150}, PointsCase{0.0f, ScoreType::Prop4x, 200},
                      PointsCase{1.0f, ScoreType::Prop4x, 600}, PointsCase{0.0f, ScoreType::Prop8x, 400},
                      PointsCase{1.0f, ScoreType::Prop8x, 1200}, PointsCase{0.0f, ScoreType::Superhit, 200},
                      PointsCase{1.0f, ScoreType::Superhit, 600}, PointsCase{1.0f, static_cast<ScoreType>(9), 0}));

TEST_F(ScoreServiceTest, SceneRulesChangeTheBaseValues) {
  score._rules.neighbor = 50;
  score._rules.prop = 7;
  hatred._value = 0.5f;  // multiplier 1
  // The larger kinds are derived: Prop8x is 8 * 7 and Prop4x is 4 * 7, while Superhit is twice the
  // neighbour value. Changing two fields therefore moves all five.
  EXPECT_EQ(score._rules.Base(ScoreType::Prop8x), 56);
  EXPECT_EQ(score._rules.Base(ScoreType::Superhit), 100);
  EXPECT_EQ(score.Add(ScoreType::Prop4x), 28);
  EXPECT_EQ(score.Add(ScoreType::Superhit), 150);  // the meter is full now: 100 * 1.5
}

TEST_F(ScoreServiceTest, ComputeChangesNothing) {
  hatred._value = 0.3f;
  const int32_t once = score.Compute(ScoreType::Neighbor);
  EXPECT_EQ(score.Compute(ScoreType::Neighbor), once);
  EXPECT_EQ(score.Total(), 0);
  EXPECT_FLOAT_EQ(hatred.Value(), 0.3f);
  // A missing key shows that not even a best score was stored.
  EXPECT_FALSE(PrefStore::Instance().HasKey(HighScoreStore::Key));
}

TEST_F(ScoreServiceTest, WithoutAMeterTheMultiplierIsAHalfAndNothingIsRefilled) {
  score._hatred = nullptr;
  // 200 * 0.5 = 100, and the second addition pays the same, where a refilled meter would have
  // raised it to 300.
  EXPECT_EQ(score.Add(ScoreType::Neighbor), 100);
  EXPECT_EQ(score.Add(ScoreType::Neighbor), 100);
  EXPECT_FLOAT_EQ(hatred.Value(), 0);
}

// Listeners record what they can see at their moment. OnScoreAdded still finds the old total and
// the old meter; OnTotalChanged finds the new total but the old best score; the refill comes last,
// after the best score is stored. A listener to OnScoreAdded that needs the new total must add the
// points itself.
TEST_F(ScoreServiceTest, AdditionIsAnnouncedBeforeTheTotalThenTheBestScoreThenTheRefill) {
  std::vector<std::string> seen;
  score.OnScoreAdded.Add([&](int32_t points) {
    seen.push_back("added " + std::to_string(points) + " total " + std::to_string(score.Total()) + " meter " +
                   std::to_string(hatred.Value()));
  });
  score.OnTotalChanged.Add([&](int32_t total) {
    seen.push_back("total " + std::to_string(total) + " best " + std::to_string(HighScoreStore::Get()) + " meter " +
                   std::to_string(hatred.Value()));
  });
  hatred.OnChanged.Add([&](float value) {
    seen.push_back("meter " + std::to_string(value) + " best " + std::to_string(HighScoreStore::Get()));
  });

  score.Add(ScoreType::Neighbor);

  EXPECT_EQ(seen, (std::vector<std::string>{"added 100 total 0 meter 0.000000", "total 100 best 0 meter 0.000000",
                                            "meter 1.000000 best 100"}));
}

TEST_F(ScoreServiceTest, TwoAdditionsInOneFrameTheSecondAtTheFullMeter) {
  Step();
  EXPECT_EQ(score.Add(ScoreType::Neighbor), 100);
  // The first addition filled the meter at once, so this one pays 200 * 1.5 without a frame in
  // between.
  EXPECT_EQ(score.Add(ScoreType::Neighbor), 300);
  Step();
  EXPECT_EQ(score.Total(), 400);
}

TEST_F(ScoreServiceTest, BestScoreIsRewrittenOnlyWhenBeaten) {
  PrefStore::Instance().SetInt(HighScoreStore::Key, 100);
  // Setting up the old best score was itself a write, so the record is emptied before the part
  // under test.
  prefWrites.clear();

  score.Add(ScoreType::Neighbor);  // total 100 ties the best
  EXPECT_TRUE(prefWrites.empty());

  score._rules.neighbor = 2;
  // The first addition filled the meter. Emptied again, it makes the new base pay 2 * 0.5 = 1;
  // left full, it would pay 3.
  hatred._value = 0;
  score.Add(ScoreType::Neighbor);  // one point more
  EXPECT_EQ(prefWrites, std::vector<std::string>{"Score=101"});
  EXPECT_EQ(HighScoreStore::Get(), 101);
}

TEST_F(ScoreServiceTest, BestScoreRisesDuringPlayNotOnlyAtTheEnd) {
  score.Add(ScoreType::Prop);
  EXPECT_EQ(HighScoreStore::Get(), 50);
  score.Add(ScoreType::Prop);
  // The second prop meets a full meter and pays 150, so the best score goes from 50 to 200 in
  // mid-play.
  EXPECT_EQ(HighScoreStore::Get(), 200);
}

// --- kit characters ---------------------------------------------------------------

TEST_F(ScoreServiceTest, AKitDeathScoresTheDefaultKind) {
  score._defaultType = ScoreType::Prop;
  // Nothing links the goon to the service: it hears of kit deaths by itself, and the default kind
  // sets the pay.
  HealthComponent& goon = Make<HealthComponent>("Goon");
  goon.Kill();
  EXPECT_EQ(score.Total(), 50);
}

TEST_F(ScoreServiceTest, AKitDeathWithTheSuperHitScoresSuperhitWhateverTheDefault) {
  score._defaultType = ScoreType::Prop;
  GameController& hub = MakeHub();
  ArmedFist& fist = Make<ArmedFist>("Fist");
  fist.ready = true;
  // The armed fist is what turns this death into a Superhit; without it the default kind would pay
  // 50.
  hub.superHit = &fist;
  HealthComponent& goon = Make<HealthComponent>("Goon");

  goon.Kill();

  EXPECT_TRUE(goon.WasUsedSuperHit());
  // The hit is spent exactly once for one death.
  EXPECT_EQ(fist.consumed, 1);
  EXPECT_EQ(score.Total(), 200);  // Superhit at an empty meter
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 1);
}

TEST_F(ScoreServiceTest, ADisabledServiceIgnoresKitDeaths) {
  score.SetEnabled(false);
  Make<HealthComponent>("Goon").Kill();
  EXPECT_EQ(score.Total(), 0);
}

// --- scoring markers ----------------------------------------------------------------

struct MarkerCase {
  // The kind set on the object itself; the next field is the kind passed in by whoever calls
  // AddScore.
  ScoreType marker;
  ScoreType caller;
  int32_t points;
};

void PrintTo(const MarkerCase& c, std::ostream* out) {
  *out << "marker " << static_cast<int>(c.marker) << " caller " << static_cast<int>(c.caller) << " pays " << c.points;
}

class ScoreBreakableTest : public ScoreServiceTest, public ::testing::WithParamInterface<MarkerCase> {};

// Neighbor on a marker means no kind of its own, so the caller's counts: Neighbor with a Prop
// caller pays 50, not 100. Another kind on the marker overrides the caller: Prop8x pays 400 for
// either one. A marker therefore cannot force Neighbor on a caller that passes something else.
TEST_P(ScoreBreakableTest, AMarkerLeftAtNeighborPassesTheCallersKind) {
  // The marker is given no service directly, so it needs the hub to find one.
  MakeHub();
  ScoreBreakable& marker = Make<ScoreBreakable>("Vase");
  marker.scoreNew = GetParam().marker;
  marker.AddScore(GetParam().caller);
  EXPECT_EQ(score.Total(), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScoreBreakableTest,
                         ::testing::Values(MarkerCase{ScoreType::Neighbor, ScoreType::Prop, 50},
                                           MarkerCase{ScoreType::Neighbor, ScoreType::Neighbor, 100},
                                           MarkerCase{ScoreType::Prop8x, ScoreType::Prop, 400},
                                           MarkerCase{ScoreType::Prop8x, ScoreType::Neighbor, 400},
                                           MarkerCase{ScoreType::Superhit, ScoreType::Prop, 200}));

TEST_F(ScoreServiceTest, AMarkerWithoutAHubOrServiceAddsNothing) {
  ScoreBreakable& marker = Make<ScoreBreakable>("Vase");
  marker.AddScore(ScoreType::Prop);  // no hub at all
  GameController& hub = MakeHub();
  // Now the hub exists but has no service, the second way in which the chain can be broken.
  hub.scoreService = nullptr;
  marker.AddScore(ScoreType::Prop);
  EXPECT_EQ(score.Total(), 0);
}

TEST_F(ScoreServiceTest, AddIsCallableByNameWithAnIntegerKind) {
  json points;
  // The plain number 3 is turned into Prop8x, which pays 800 * 0.5 at an empty meter, and the
  // result comes back through the json value.
  ASSERT_TRUE(Registry::Get().Call(score, "Add", 3, false, &points));
  EXPECT_EQ(points, 400);
}

}  // namespace
}  // namespace hush
