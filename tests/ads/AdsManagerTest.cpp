// The advertising service against the simulated SDK, whose answers come from
// its own thread: initialization, loads, rewarded shows and their answers,
// the failures, and the store links.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "ads/AdsDelayHost.h"
#include "ads/AdsManager.h"
#include "platform/ads/VantorSimulator.h"
#include "platform/services/UrlOpener.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// These tests drive the advertising service by letting simulated time pass and reading its flags,
// its log lines and the answers it gives. The SDK's callbacks post to the delay host, which the
// constructor therefore boots before a service exists. ReadyAds carries a service through
// initialization and loading, Recorder collects the answers to a show, and faults set on sdk
// decide what goes wrong. Where the order of events matters, a test calls the SDK callbacks itself
// from a thread of its own.
class AdsManagerTest : public SimWorld {
 protected:
  AdsManagerTest() { AdsDelayHost::Boot(); }

  // The game id is filled in before the caller steps a frame. The name lets a test put a second
  // service on an object of its own.
  AdsManager& MakeAds(const std::string& name = "Ads") {
    AdsManager& ads = Make<AdsManager>(name);
    ads.vantorGameId = "hush-test";
    return ads;
  }
  // Initialization, then both loads one second after it, with time to spare.
  AdsManager& ReadyAds() {
    AdsManager& ads = MakeAds();
    Seconds(4);
    return ads;
  }
  // Records every answer with the thread it came on.
  AdsManager::RewardAnswer Recorder() {
    return [this](bool earned) {
      answers.push_back(earned);
      // The flag is folded with its old value, so a single answer from another thread leaves it
      // false for good.
      answeredOnMain = answeredOnMain && std::this_thread::get_id() == mainThread;
    };
  }
  // Searching backwards from position 0 matches only at the start of the text, so this is a prefix
  // test. The lines keep their log order, and comparing the whole list also catches a line too
  // many.
  std::vector<std::string> VantorLines() const {
    std::vector<std::string> lines;
    for (const LogEntry& e : log.entries())
      if (e.text.rfind("[Vantor]", 0) == 0) lines.push_back(e.text);
    return lines;
  }

  VantorSimulator& sdk = engine.System<VantorSimulator>();
  std::vector<bool> answers;
  bool answeredOnMain = true;
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AdsManagerTest, InitializesThenLoadsBothPlacements) {
  AdsManager& ads = MakeAds();
  Seconds(1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Vantor] Initialization Completed"));
  // At one second the SDK is up but the loads, which wait another second, have not begun.
  EXPECT_FALSE(ads.IsRewardReady());
  Seconds(3);
  EXPECT_TRUE(ads.IsRewardReady());
  EXPECT_TRUE(ads.HasAdsReward());
  EXPECT_TRUE(ads.IsInterstitialLoaded());
  EXPECT_EQ(VantorLines(),
            (std::vector<std::string>{"[Vantor] Initialization Completed", "[Vantor] Load completed video",
                                      "[Vantor] Load completed rewardedVideo"}));
}

TEST_F(AdsManagerTest, AWatchedAdvertisementEarnsOnTheMainThreadAndTheNextOneLoads) {
  AdsManager& ads = ReadyAds();
  ads.ShowAdsReward(Recorder());
  // The advertisement ends between 5 and 6.5 seconds after the request, so this look falls inside
  // the countdown and the next one after it.
  Seconds(5);
  EXPECT_TRUE(answers.empty()) << "the countdown is still running";
  Seconds(1.5f);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  EXPECT_TRUE(answeredOnMain);
  // The show has used up the loaded advertisement, so the flag stays down until another load
  // completes.
  EXPECT_FALSE(ads.IsRewardReady());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Vantor] Show completed rewardedVideo with state COMPLETED"));
  Seconds(3);
  EXPECT_TRUE(ads.IsRewardReady()) << "a new load one second after the show";
}

// One way a show ends without a reward: the fault's name as Parse takes it, and the log line it
// must leave. A skip is logged as information, a player failure as a warning.
struct UnwatchedCase {
  const char* fault;
  LogLevel level;
  const char* line;
};

class AdsManagerUnwatched : public AdsManagerTest, public ::testing::WithParamInterface<UnwatchedCase> {};

TEST_P(AdsManagerUnwatched, AnswersNoOnceAndGrantsNothing) {
  AdsManager& ads = ReadyAds();
  VantorFaults faults;
  std::string error;
  // The assertion ends the test here, because with a name that does not parse the rest would check
  // the wrong show.
  ASSERT_TRUE(VantorFaults::Parse(GetParam().fault, faults, error));
  // The faults are set only after ReadyAds, so initialization and loading succeed and the show
  // alone goes wrong.
  sdk.SetFaults(faults);
  ads.ShowAdsReward(Recorder());
  // Ten seconds outlast the countdown, so a second or late answer would turn up in the list.
  Seconds(10);
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_TRUE(answeredOnMain);
  EXPECT_TRUE(log.Contains(GetParam().level, GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AdsManagerUnwatched,
    ::testing::Values(UnwatchedCase{"skip", LogLevel::Info, "[Vantor] Show completed rewardedVideo with state SKIPPED"},
                      UnwatchedCase{
                          "show", LogLevel::Warning,
                          "[Vantor] Show failed rewardedVideo: VIDEO_PLAYER_ERROR simulated player failure"}));

TEST_F(AdsManagerTest, ASecondRequestReplacesTheFirst) {
  AdsManager& ads = ReadyAds();
  std::vector<int> earnedBy;
  // The number tells which request was answered and its sign tells how: 1 is the first one paid,
  // -1 the first one refused.
  ads.ShowAdsReward([&](bool earned) { earnedBy.push_back(earned ? 1 : -1); });
  Seconds(1);
  ads.ShowAdsReward([&](bool earned) { earnedBy.push_back(earned ? 2 : -2); });
  Seconds(8);
  // The replaced request hears no before the show ends, and the reward then goes to the second one
  // alone.
  EXPECT_EQ(earnedBy, (std::vector<int>{-1, 2}));
}

TEST_F(AdsManagerTest, NothingLoadedAnswersNoAndLoadsTheRewardedPlacement) {
  // Set before the service exists, so its very first loads already fail.
  sdk.SetFaults({.load = true});
  AdsManager& ads = ReadyAds();
  ASSERT_TRUE(log.Contains(LogLevel::Warning, "[Vantor] Load failed rewardedVideo: NO_FILL"));
  // With the fault cleared, the load that the refused request starts can succeed.
  sdk.SetFaults({});
  ads.ShowAdsReward(Recorder());
  // One frame is enough here, as there is no show to wait for.
  Step();
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  // This stops just short of the one second that passes before the new load begins.
  Seconds(0.9f);
  EXPECT_FALSE(ads.IsRewardReady());
  Seconds(2);
  EXPECT_TRUE(ads.IsRewardReady());
}

TEST_F(AdsManagerTest, AFailedInitializationOnlyWarns) {
  sdk.SetFaults({.init = true});
  AdsManager& ads = ReadyAds();
  // Four seconds have passed, so a load attempted after the failure would have added lines of its
  // own to this list.
  EXPECT_EQ(VantorLines(),
            (std::vector<std::string>{"[Vantor] Init failed: INTERNAL_ERROR simulated initialization failure"}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  ads.ShowAdsReward(Recorder());
  Seconds(3);
  // A request after the failed initialization is still answered, and the load it sets off fails
  // for that same reason.
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Vantor] Load failed rewardedVideo: INITIALIZE_FAILED"));
}

TEST_F(AdsManagerTest, AnInterstitialCompletionDropsThePendingReward) {
  AdsManager& ads = ReadyAds();
  ads.ShowAdsReward(Recorder());
  std::thread sdkThread([&] { ads.OnVantorShowComplete("video", VantorShowCompletionState::COMPLETED); });
  // Joining at once fixes the order: the completion is queued before the step that drains it,
  // while the rewarded show is still running.
  sdkThread.join();
  Step();
  // The state says COMPLETED but the placement is not the rewarded one, so the waiting request
  // gets a no.
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  Seconds(8);
  EXPECT_EQ(answers.size(), 1u) << "the rewarded show that follows has nobody to pay";
}

// A real SDK calls back whenever it likes. The callbacks only log and post,
// so the frame loop reading the flags meanwhile is no race (the thread
// sanitizer's run checks it), and the last answer is the one that stays.
TEST_F(AdsManagerTest, CallbacksRacingTheFrameLoopChangeTheFlagsOnlyOnTheMainThread) {
  AdsManager& ads = ReadyAds();
  std::atomic<bool> done{false};
  std::thread sdkThread([&] {
    for (int i = 0; i < 2000; ++i) {
      ads.OnVantorAdLoaded("rewardedVideo");
      // Each round ends with a failure, so the last action to be drained leaves the flag down,
      // however the two threads interleave.
      ads.OnVantorFailedToLoad("rewardedVideo", VantorLoadError::NO_FILL, "gone");
    }
    done = true;
  });
  // Looping on the flag instead of a fixed number of frames keeps the frames overlapping the
  // callbacks until the last one.
  while (!done) {
    Step();
    [[maybe_unused]] volatile bool ready = ads.IsRewardReady();  // a read the sanitizer watches
  }
  sdkThread.join();
  // Callbacks made after the loop's last drain are still queued, and the check below needs them
  // applied.
  Step();
  EXPECT_FALSE(ads.IsRewardReady());
}

TEST_F(AdsManagerTest, ALaterServiceDestroysItself) {
  AdsManager& first = MakeAds();
  // A frame passes so that the first service is in place before the second one appears.
  Step();
  MakeAds("Ads2");
  Step();
  EXPECT_EQ(AdsManager::Instance.Get(), &first);
  EXPECT_EQ(FindObjectsOfType<AdsManager>().size(), 1u);
  EXPECT_EQ(first.gameObject().scene(), &engine.persistentScene());
}

TEST_F(AdsManagerTest, TheShutdownStopsTheSdkThreadBeforeTheServiceGoes) {
  MakeAds();
  Seconds(0.1f);  // initialization under way on the SDK thread
  // The order matters: once the SDK is shut down, advancing its clock far past the end of
  // initialization must complete nothing, and the step would drain anything it had posted.
  sdk.Shutdown();
  sdk.AdvanceTo(100);
  Step();
  EXPECT_FALSE(log.Contains(LogLevel::Info, "[Vantor] Initialization Completed"));
}

// The store link and the developer link expected for one market.
struct LinkCase {
  Market market;
  const char* store;
  const char* profile;
};

class AdsManagerLinks : public AdsManagerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AdsManagerLinks, PickTheLinksOfTheMarket) {
  AdsManager& ads = MakeAds();
  // Each link has a text of its own, so one picked for the wrong market or purpose cannot pass.
  ads.googlePlayUrl = "https://example.org/play";
  ads.appstoreUrl = "https://example.org/apple";
  ads.profileGooglePlayUrl = "https://example.org/play-dev";
  ads.profileAmazonUrl = "https://example.org/amazon-dev";
  ads.market = GetParam().market;
  EXPECT_EQ(ads.MarketUrl(), GetParam().store);
  EXPECT_EQ(ads.DeveloperProfileUrl(), GetParam().profile);
  std::vector<std::vector<std::string>> opened;
  UrlOpener::SetRecorder(&opened);
  ads.ShowMoreGames();
  // The recorder is a pointer to a local list, so it is cleared before the list goes out of scope.
  // It also comes ahead of the assertion below, whose early return would otherwise leave it set.
  UrlOpener::SetRecorder(nullptr);
  // Reads the first character, which is zero for an empty string.
  if (*GetParam().profile) {
    ASSERT_EQ(opened.size(), 1u);
    // An opening is recorded as a list of strings, with the link as its last entry.
    EXPECT_EQ(opened[0].back(), GetParam().profile);
  } else {
    EXPECT_TRUE(opened.empty()) << "an empty link opens nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Markets, AdsManagerLinks,
                         ::testing::Values(LinkCase{Market::GooglePlay, "https://example.org/play",
                                                    "https://example.org/play-dev"},
                                           LinkCase{Market::Amazon, "", "https://example.org/amazon-dev"},
                                           LinkCase{Market::AppStore, "https://example.org/apple", ""}));

}  // namespace
}  // namespace hush
