// The rating prompt: when it comes due, the reachability probe against local
// servers that answer, refuse and stay silent, and when it stays away.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdsManager.h"
#include "platform/engine/Time.h"
#include "platform/services/FakeClock.h"
#include "platform/services/PrefStore.h"
#include "shell/RateGameTime.h"
#include "support/LocalHttpServer.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// 31 days of January, 28 of February and 5 of March make 64. This holds for 2026 and 2027, but in
// a leap year 5 March would be day 65.
constexpr int DAY = 64;  // 5 March

// Follows the rating prompt from its timer through the reachability probe to the panel, the stored
// day and the thanks. The probe talks to real local sockets and so needs wall-clock time, while
// timers advance with simulated frames; tests that probe have to supply both. Whether a prompt is
// switched off is settled when it is created, so preferences, market and date must be in place
// before Prompt is called.
class RateGameTimeTest : public SimWorld {
 protected:
  // Keeps requests to the local servers away from any proxy configured on the machine. The last
  // argument overwrites a value that is already set.
  static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1,localhost", 1); }

  // With due left true the prompt acts as if its timer had already run out.
  RateGameTime& Prompt(const std::string& probe, bool due = true) {
    RateGameTime& rate = Make<RateGameTime>("Rate");
    rate.probeUrl = probe;
    rate.rateTime = due;
    rate.ratePause = &panel;
    rate.thanksPanel = &thanks;
    return rate;
  }
  // Frames until the probe has come back (or a generous wall-clock limit).
  void StepWhileProbing(RateGameTime& rate, std::chrono::seconds limit = std::chrono::seconds(9)) {
    // The limit uses the steady clock because simulated frames pass much faster than the network
    // answers. The short sleep gives the probe real time, and the Step lets the component notice
    // the result. Running into the limit is not reported here; the caller's checks have to show
    // it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (rate.probing() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Step();
    }
  }
  GameObject& Hidden(const std::string& name) {
    GameObject& object = Make(name);
    object.SetActive(false);
    return object;
  }

  FakeClock clock{1.8e9, LocalDate::Make(2026, 3, 5)};
  GameObject& panel = Hidden("RatePanel");
  GameObject& thanks = Hidden("Thanks");
};

TEST_F(RateGameTimeTest, ComesDueAfterItsTimerInRealTimeAlsoWhilePaused) {
  RateGameTime& rate = Prompt("http://127.0.0.1:1/", false);
  Time::SetTimeScale(Time::PAUSED);
  // 299 s and then 300.1 s bracket a timer of 300 s. The game is paused throughout, so the timer
  // can't be counting scaled time.
  Seconds(299);
  EXPECT_FALSE(rate.rateTime);
  Seconds(1.1f);
  EXPECT_TRUE(rate.rateTime);
  EXPECT_TRUE(rate.already);
}

TEST_F(RateGameTimeTest, AnAnsweringProbeShowsThePanelAndStoresTheDay) {
  // Stops early if the fake clock and DAY disagree, as the stored text checked below would then
  // mean nothing.
  ASSERT_EQ(Clock::LocalDayOfYear(), DAY);
  LocalHttpServer server(LocalHttpServer::Response(204, ""));
  RateGameTime& rate = Prompt(server.Url("/generate_204"));
  rate.StartRatePanel();
  StepWhileProbing(rate);
  EXPECT_TRUE(panel.activeSelf());
  // Showing the panel uses up the due state and records the day as text.
  EXPECT_FALSE(rate.rateTime);
  EXPECT_EQ(PrefStore::Instance().GetString("DateRate"), "64");
}

TEST_F(RateGameTimeTest, ARefusedOrSilentProbeLeavesNoPanelAndNoDay) {
  // Two ways to fail: a closed port refuses the connection, while the silent server never replies,
  // so only the probe's own time limit ends the wait.
  LocalHttpServer silent("", LocalHttpServer::Mode::Silent);
  const std::string urls[] = {"http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/",
                              silent.Url("/")};
  for (const std::string& url : urls) {
    RateGameTime& rate = Prompt(url);
    rate.StartRatePanel();
    rate.StartRatePanel();  // a second floor change drops the first request
    const auto start = std::chrono::steady_clock::now();
    StepWhileProbing(rate);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(panel.activeSelf()) << url;
    EXPECT_TRUE(rate.rateTime) << "still due: " << url;
    EXPECT_FALSE(PrefStore::Instance().HasKey("DateRate")) << url;
    // The extra three seconds allow for frame stepping and a busy machine.
    EXPECT_LT(waited, RateGameTime::PROBE_TOTAL_SECONDS + 3) << "the probe gives up: " << url;
    Destroy(rate.gameObject());
    Step();
  }
}

TEST_F(RateGameTimeTest, APromptSwitchedOffAtCreationIgnoresTheFloorChange) {
  LocalHttpServer server(LocalHttpServer::Response(200, "ok"));
  struct Case {
    const char* why;
    bool appStore;
    int rated;
    const char* shownOn;
  };
  // Each case has a single reason to be switched off. Both preferences are rewritten every time
  // and the AdsManager is destroyed at the end, so no reason carries over into the next case.
  for (const Case& c : {Case{"App Store build", true, 0, ""}, Case{"already rated", false, 1, ""},
                        Case{"already shown today", false, 0, "64"}}) {
    if (c.appStore) Make<AdsManager>("Ads").market = Market::AppStore;
    PrefStore::Instance().SetInt("Rate", c.rated);
    PrefStore::Instance().SetString("DateRate", c.shownOn);
    RateGameTime& rate = Prompt(server.Url("/"));  // the scene says it is due at once
    EXPECT_TRUE(rate.switchedOff()) << c.why;
    rate.StartRatePanel();
    // A request sent by mistake would need real time to reach the server; without this pause the
    // check for no request could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Seconds(0.5f);
    EXPECT_FALSE(panel.activeSelf()) << c.why;
    EXPECT_EQ(server.request(), "") << "no probe was sent: " << c.why;
    Destroy(rate.gameObject());
    if (AdsManager* ads = AdsManager::Instance.Get()) Destroy(ads->gameObject());
    Step();
  }
}

TEST_F(RateGameTimeTest, ShownOnADayItStaysOffThatDayAndComesBackTheNext) {
  PrefStore::Instance().SetString("DateRate", "64");
  EXPECT_TRUE(Prompt("http://127.0.0.1:1/").switchedOff());
  clock.SetLocal(LocalDate::Make(2026, 3, 6));
  EXPECT_FALSE(Prompt("http://127.0.0.1:1/").switchedOff());
  // 5 March 2027 is day 64 as well, so the prompt stays off a year later.
  clock.SetLocal(LocalDate::Make(2027, 3, 5));
  EXPECT_TRUE(Prompt("http://127.0.0.1:1/").switchedOff()) << "only the day of the year is kept";
}

TEST_F(RateGameTimeTest, FollowingTheLinkThanksLaterAndEndsThePromptForGood) {
  RateGameTime& rate = Prompt("http://127.0.0.1:1/");
  Time::SetTimeScale(Time::PAUSED);
  rate.ClickOnLink();
  // 1.4 s and then 1.6 s bracket the delay before the thanks, which must pass in real time because
  // the game is paused.
  Seconds(1.4f);
  EXPECT_FALSE(thanks.activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(thanks.activeSelf());
  EXPECT_EQ(PrefStore::Instance().GetInt("Rate"), 1);
  // A date other than day 64 shows that the Rate flag, and not a stored day, keeps the prompt
  // away.
  clock.SetLocal(LocalDate::Make(2026, 7, 1));
  EXPECT_TRUE(Prompt("http://127.0.0.1:1/").switchedOff());
}

}  // namespace
}  // namespace hush
