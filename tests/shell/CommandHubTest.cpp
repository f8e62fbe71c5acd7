// The buttons' command hub and the store switches.
#include <gtest/gtest.h>

#include <bit>

#include "ads/AdsManager.h"
#include "platform/engine/Time.h"
#include "platform/services/Application.h"
#include "platform/services/UrlOpener.h"
#include "shell/AmazonSwitcher.h"
#include "shell/IOSSwitcher.h"
#include "shell/MarketSwitcher.h"
#include "shell/Utils.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Exercises the button hub Utils and the three store switchers in a simulated world. The store
// comes from an AdsManager object that a test may leave out, and the URLs a button opens are
// collected as command lines in the opened list. Tests that walk through several stores destroy
// the manager and run a frame after each row, because the manager is found through a static
// Instance and would otherwise decide the next row too.
class CommandHubTest : public SimWorld {
 protected:
  // UrlOpener keeps a static pointer to this fixture's list, so the destructor has to take it
  // back. Without that, a URL opened by a later test would be written into a destroyed vector.
  CommandHubTest() { UrlOpener::SetRecorder(&opened); }
  ~CommandHubTest() override { UrlOpener::SetRecorder(nullptr); }

  void MakeAds(Market market) { Make<AdsManager>("Ads").market = market; }

  std::vector<std::vector<std::string>> opened;
};

TEST_F(CommandHubTest, SetPauseStoresTheSmallestPositiveFloatAndUnpauseOne) {
  Utils& utils = Make<Utils>("Utils");
  utils.SetPause();
  // Bit pattern 1 is the smallest positive float. The bits are compared because EXPECT_FLOAT_EQ
  // tolerates a few neighbouring values and would accept zero as well.
  EXPECT_EQ(std::bit_cast<uint32_t>(Time::timeScale()), 1u);
  utils.SetUnpause();
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(CommandHubTest, ADelayedCloseWaitsWhilePaused) {
  Utils& utils = Make<Utils>("Panel");
  utils.SetPause();
  utils.CloseObjectDelay(1);
  // Three seconds is well past the one-second delay, so a panel that is still open shows that the
  // delay counts scaled time.
  Seconds(3);
  EXPECT_TRUE(utils.gameObject().activeSelf());
  utils.SetUnpause();
  // The two waits bracket the delay: 0.9 s is too short and 1.1 s is enough. The full second
  // therefore runs after the unpause, and the paused stretch added nothing noticeable.
  Seconds(0.9f);
  EXPECT_TRUE(utils.gameObject().activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(utils.gameObject().activeSelf());
}

TEST_F(CommandHubTest, RateOpensTheStoreOfTheBuild) {
  struct Case {
    bool ads;
    Market market;
    std::vector<std::vector<std::string>> expected;
  };
  const std::string google = "https://play.google.com/store/apps/details?id=" + Application::identifier();
  // A bare instance outside the world, used just to read the default Amazon URL so that the test
  // doesn't repeat it.
  Utils defaults;
  // Without an AdsManager nothing opens, whatever market the row names, and the App Store row
  // expects no URL either.
  const std::vector<Case> cases = {
      {false, Market::GooglePlay, {}},
      {true, Market::GooglePlay, {{"xdg-open", google}}},
      {true, Market::Amazon, {{"xdg-open", defaults.amazonProductUrl}}},
      {true, Market::AppStore, {}},
  };
  for (const Case& c : cases) {
    opened.clear();
    if (c.ads) MakeAds(c.market);
    Make<Utils>("Utils").RateAppGP();
    EXPECT_EQ(opened, c.expected) << static_cast<int>(c.market) << " ads " << c.ads;
    if (AdsManager* ads = AdsManager::Instance.Get()) {
      Destroy(ads->gameObject());
      Step();
    }
  }
}

TEST(GooglePlayDetailsUrl, EscapesTheIdentifierAndKeepsOneSlash) {
  // The base already ends in a slash, so none may be added. The space becomes %20 and the
  // ampersand %26, since a raw ampersand would start a new query parameter; the dots stay as they
  // are.
  EXPECT_EQ(Utils::GooglePlayDetailsUrl("https://play.example/", "com.a b&c"),
            "https://play.example/store/apps/details?id=com.a%20b%26c");
}

// Which objects stay visible, by store: none (no ad service), Google Play, Amazon, App Store.
TEST_F(CommandHubTest, SwitchesShowTheirObjectsByStore) {
  struct Row {
    bool ads;
    Market market;
    bool amazonOn, amazonOff, iosOn, iosOff, googleOnly, appstoreOnly, amazonOnly;
  };
  // The first two rows expect the same result: without an ad service the switches behave as on
  // Google Play.
  const Row rows[] = {
      {false, Market::GooglePlay, false, true, false, true, true, false, false},
      {true, Market::GooglePlay, false, true, false, true, true, false, false},
      {true, Market::Amazon, true, false, false, true, false, false, true},
      {true, Market::AppStore, false, true, true, false, false, true, false},
  };
  for (const Row& row : rows) {
    if (row.ads) MakeAds(row.market);
    // Each helper sets its flags straight after creation, before the frame in which the switches
    // act.
    auto amazon = [&](bool is) -> GameObject& {
      auto& s = Make<AmazonSwitcher>("A");
      s.isAmazon = is;
      return s.gameObject();
    };
    auto ios = [&](bool is) -> GameObject& {
      auto& s = Make<IOSSwitcher>("I");
      s.isIOS = is;
      return s.gameObject();
    };
    auto market = [&](bool g, bool a, bool z) -> GameObject& {
      auto& s = Make<MarketSwitcher>("M");
      s.showOnGoogle = g;
      s.showOnAppstore = a;
      s.showOnAmazon = z;
      return s.gameObject();
    };
    // The order must match the expected array below, as both are read with the same index, which
    // is also the switch number in a failure message.
    GameObject* objects[] = {&amazon(true),
                             &amazon(false),
                             &ios(true),
                             &ios(false),
                             &market(true, false, false),
                             &market(false, true, false),
                             &market(false, false, true)};
    Step();
    const bool expected[] = {row.amazonOn,   row.amazonOff,    row.iosOn,     row.iosOff,
                             row.googleOnly, row.appstoreOnly, row.amazonOnly};
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(objects[i]->activeSelf(), expected[i])
          << "store " << static_cast<int>(row.market) << " ads " << row.ads << " switch " << i;
    for (GameObject* o : objects) Destroy(*o);
    if (AdsManager* ads = AdsManager::Instance.Get()) Destroy(ads->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace hush
