// The super hit's charges: the first-run grant, what is loaded and stored,
// arming and spending with the events in order, and the killing blow.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "platform/kit/HealthComponent.h"
#include "platform/services/PrefStore.h"
#include "scoring/ScoreService.h"
#include "superhit/PlayerPrefsSuperHitStorage.h"
#include "superhit/SuperHitService.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// The keys are spelled out here, so a change to the service's default keys, which would orphan
// saved charges, makes these tests fail.
constexpr const char* CHARGES = "superhit.charges";
constexpr const char* FIRST_RUN = "superhit.first_run_done";

// Tests prepare the store, wake a service through MakeService, and compare three records: the
// service's own state, the events in `events`, and the writes in prefWrites from SimWorld.
class SuperHitServiceTest : public SimWorld {
 protected:
  // The service wakes with the fields the setup gives it, as from a scene file.
  SuperHitService& MakeService(const std::function<void(SuperHitService&)>& setup = {}) {
    engine.BeginBatch();
    SuperHitService& service = Make<SuperHitService>("SuperHit");
    // Runs inside the batch, so the maximum and the storage are set before the service loads its
    // count.
    if (setup) setup(service);
    engine.EndBatch();
    // Both listeners append to the same list, which lets a test check the order between a change
    // of count and a change of arming.
    service.OnChargesChanged.Add(
        [this](int32_t p, int32_t c) { events.push_back("charges " + std::to_string(p) + "->" + std::to_string(c)); });
    service.OnFistChargedChanged.Add([this](bool armed) { events.push_back(armed ? "armed" : "spent"); });
    return service;
  }
  void Stored(int charges, bool firstRunDone = true) {
    PrefStore::Instance().SetInt(CHARGES, charges);
    if (firstRunDone) PrefStore::Instance().SetInt(FIRST_RUN, 1);
    // The writes made just above are recorded too. Clearing them leaves only what the service
    // writes itself.
    prefWrites.clear();
  }

  std::vector<std::string> events;
  PrefStore& prefs = PrefStore::Instance();
};

TEST_F(SuperHitServiceTest, TheVeryFirstRunGrantsOneChargeOnce) {
  SuperHitService& first = MakeService();
  EXPECT_EQ(first.Charges(), 1);
  // The count is written before the flag. In the other order, an interruption between the two
  // would leave the flag set with no count.
  EXPECT_EQ(prefWrites, (std::vector<std::string>{"superhit.charges=1", "superhit.first_run_done=1"}));
  EXPECT_TRUE(events.empty()) << "creation raises no event";
  // Arming stores a count of 0, and the armed state itself is not stored. The second service
  // therefore loads 0 and starts unarmed.
  ASSERT_TRUE(first.TryPrepare());
  SuperHitService& later = MakeService();
  EXPECT_EQ(later.Charges(), 0) << "no second grant; the charge armed in the last scene is gone";
  EXPECT_FALSE(later.IsReady()) << "every scene starts unarmed";
}

// One starting state of the store and what a waking service makes of it. `writes` lists the exact
// writes expected, so an empty list means that loading leaves the store alone.
struct LoadCase {
  const char* name;
  std::optional<int> stored;  // the count in the store, if any
  bool firstRunDone;
  int32_t max;
  int32_t charges;
  std::vector<std::string> writes;
};

// GoogleTest finds this by overload and prints the case's name in a failure, not the raw bytes of
// the struct.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class SuperHitLoad : public SuperHitServiceTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SuperHitLoad, TakesTheStoredCountWithinTheMaximum) {
  // A missing count is left out of the store altogether, because it loads differently from a
  // stored 0: the former gives 1 charge, the latter none.
  if (GetParam().stored) PrefStore::Instance().SetInt(CHARGES, *GetParam().stored);
  if (GetParam().firstRunDone) PrefStore::Instance().SetInt(FIRST_RUN, 1);
  prefWrites.clear();
  SuperHitService& service = MakeService([](SuperHitService& s) { s._maxCharges = GetParam().max; });
  EXPECT_EQ(service.Charges(), GetParam().charges);
  EXPECT_FALSE(service.IsReady());
  EXPECT_EQ(prefWrites, GetParam().writes);
}

// The count is held between 0 and the maximum, and the maximum is at least 1. So 9 of 4 loads as
// 4, 3 of 2 as 2, -2 as 0, and 3 with a maximum of 0 as 1. Only the missing count is written back.
INSTANTIATE_TEST_SUITE_P(
    Stores, SuperHitLoad,
    ::testing::Values(LoadCase{"stored", 3, true, 4, 3, {}}, LoadCase{"stored zero", 0, true, 4, 0, {}},
                      LoadCase{"above the maximum is clamped, the store untouched", 9, true, 4, 4, {}},
                      LoadCase{"below zero", -2, true, 4, 0, {}},
                      LoadCase{"flag without a count", std::nullopt, true, 4, 1, {"superhit.charges=1"}},
                      LoadCase{"a lowered maximum", 3, true, 2, 2, {}},
                      LoadCase{"a maximum below one is one", 3, true, 0, 1, {}}));

TEST_F(SuperHitServiceTest, ArmingTakesTheChargeAtOnceThenTheKillSpendsIt) {
  Stored(2);
  SuperHitService& service = MakeService();
  ASSERT_TRUE(service.TryPrepare());
  EXPECT_EQ(service.Charges(), 1);
  EXPECT_TRUE(service.IsReady());
  // The lower count is stored on arming and not on the kill, so leaving the scene while armed
  // loses the charge.
  EXPECT_EQ(prefs.GetInt(CHARGES), 1);
  EXPECT_FALSE(service.TryPrepare()) << "one armed at a time";
  EXPECT_EQ(service.Charges(), 1);
  EXPECT_TRUE(service.TryConsume());
  EXPECT_FALSE(service.IsReady());
  EXPECT_EQ(service.Charges(), 1) << "spending does not touch the count";
  EXPECT_FALSE(service.TryConsume());
  // The count changes before the arming is announced, and the two refused calls add nothing to the
  // list.
  EXPECT_EQ(events, (std::vector<std::string>{"charges 2->1", "armed", "spent"}));
}

TEST_F(SuperHitServiceTest, NothingToArmOrRefillChangesNothing) {
  Stored(0);
  SuperHitService& service = MakeService([](SuperHitService& s) { s._maxCharges = 1; });
  EXPECT_FALSE(service.TryPrepare());
  EXPECT_TRUE(service.TryRefillOne());
  EXPECT_FALSE(service.TryRefillOne());
  // The count is already 1, so setting it again raises no event and writes nothing.
  service.SetCharges(1);
  // 7 is clamped to the maximum of 1, which is no change either. Further down, -3 is clamped to 0,
  // which is.
  service.ForceSetCharges(7);
  EXPECT_EQ(service.Charges(), 1);
  service.ForceSetCharges(-3);
  EXPECT_EQ(service.Charges(), 0);
  // Six calls changed the count only twice, and each change gives one event and one write.
  EXPECT_EQ(events, (std::vector<std::string>{"charges 0->1", "charges 1->0"}));
  EXPECT_EQ(prefWrites, (std::vector<std::string>{"superhit.charges=1", "superhit.charges=0"}));
}

TEST_F(SuperHitServiceTest, AStorageComponentIsUsedAndAnythingElseFallsBackToThePreferences) {
  PlayerPrefsSuperHitStorage& own = Make<PlayerPrefsSuperHitStorage>("Store");
  own._keyCharges = "mine.charges";
  own._keyFirstRun = "mine.first";
  SuperHitService& withOwn = MakeService([&](SuperHitService& s) { s._storageBehaviour = &own; });
  EXPECT_EQ(prefWrites, (std::vector<std::string>{"mine.charges=1", "mine.first=1"}));
  withOwn.TryPrepare();
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(prefs.GetInt("mine.charges", -1), 0);
  prefWrites.clear();
  // A component that is no storage. The service falls back to the default keys, which are still
  // empty, so the first-run grant happens again under them.
  GameController& notAStore = Make<GameController>("Hub");
  MakeService([&](SuperHitService& s) { s._storageBehaviour = &notAStore; });
  EXPECT_EQ(prefWrites, (std::vector<std::string>{"superhit.charges=1", "superhit.first_run_done=1"}));
}

// The kit's blows in a scene with a hub, the score and the super hit.
class SuperHitKillTest : public SuperHitServiceTest {
 protected:
  SuperHitKillTest() {
    // The members below are built before this body runs, so the service has already woken on an
    // empty store and granted itself one charge. This brings the store to the same state and
    // clears the recorded writes.
    Stored(1);
    hub.scoreService = &score;
    // The hub is wired here, before a test makes its brawler, so a death finds both the score and
    // the super hit.
    hub.superHit = &service;
    score.OnScoreAdded.Add([this](int32_t points) { paid.push_back(points); });
  }
  HealthComponent& Brawler() { return Make<HealthComponent>("Brawler"); }

  ScoreService& score = Make<ScoreService>("Score");
  SuperHitService& service = MakeService();
  GameController& hub = Make<GameController>("Hub");
  std::vector<int32_t> paid;
};

TEST_F(SuperHitKillTest, OnlyTheKillingBlowOfThePlayerSpendsTheArmedCharge) {
  ASSERT_TRUE(service.TryPrepare());
  HealthComponent& brawler = Brawler();
  brawler.Damage(40);
  EXPECT_TRUE(service.IsReady()) << "a wound leaves the charge armed";
  // The first blow of 40 was not fatal, but 40 and 60 together are. The charge is spent by the
  // blow that kills.
  brawler.Damage(60);
  EXPECT_FALSE(service.IsReady());
  EXPECT_TRUE(brawler.WasUsedSuperHit());
  EXPECT_EQ(paid, (std::vector<int32_t>{200})) << "Superhit: twice a neighbour, at an empty meter";
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 1);
}

// Both rows are deaths the player did not deal. They differ only in the explosion flag passed to
// ApplyDamage.
struct OtherDeathCase {
  const char* name;
  bool explosion;
};

class SuperHitOtherDeath : public SuperHitKillTest, public ::testing::WithParamInterface<OtherDeathCase> {};

TEST_P(SuperHitOtherDeath, ADeathThePlayerDidNotDealKeepsTheChargeAndScoresAsUsual) {
  ASSERT_TRUE(service.TryPrepare());
  HealthComponent& brawler = Brawler();
  // 500 is far more than the 100 that killed a brawler above, so a single blow is enough.
  brawler.ApplyDamage(500, {}, {}, nullptr, /*byPlayer=*/false, GetParam().explosion, nullptr, 0);
  EXPECT_TRUE(brawler.isDead());
  EXPECT_TRUE(service.IsReady());
  EXPECT_FALSE(brawler.WasUsedSuperHit());
  // The plain payment, half of the 200 that the super hit earns.
  EXPECT_EQ(paid, (std::vector<int32_t>{100}));
  EXPECT_EQ(analytics.Count("Used Super Power Hit"), 0);
}

// GoogleTest allows only letters, digits and underscores in a test's name. The case names contain
// spaces, so the lambda supplies short ones.
INSTANTIATE_TEST_SUITE_P(Deaths, SuperHitOtherDeath,
                         ::testing::Values(OtherDeathCase{"another character", false},
                                           OtherDeathCase{"an explosion", true}),
                         [](const auto& row) { return row.param.explosion ? "explosion" : "character"; });

}  // namespace
}  // namespace hush
