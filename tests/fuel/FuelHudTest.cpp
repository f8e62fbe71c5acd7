// The fuel HUD: the panels a player sees at each level (also on entering a
// scene), the crawl and hidden controls of an empty tank, the self-refill
// countdown, and the refuel by advertisement with its failed dialog.
#include "fuel/ConfirmDialog.h"
#include "fuel/FuelHud.h"
#include "fuel/FuelService.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/services/FakeClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "superhit/IRewardAds.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Keeps the requests; the test answers them.
struct HeldAds : IRewardAds {
  // Holding the callback lets a test look at the HUD, or destroy it, between the request and the
  // answer.
  void ShowRewardAd(OnComplete onComplete) override { pending.push_back(std::move(onComplete)); }
  // Answers the oldest request first. The callback is taken out of the list before it runs, so one
  // that asks for another advertisement finds the list in order. A failed ASSERT leaves this
  // helper only; the calling test goes on.
  void Answer(bool rewarded) {
    ASSERT_FALSE(pending.empty()) << "nobody asked for an advertisement";
    OnComplete next = std::move(pending.front());
    pending.erase(pending.begin());
    next(rewarded);
  }
  std::vector<OnComplete> pending;
};

// The HUD is built on demand, so a test can set the level first and see what a newly entered scene
// shows. Until Hud() has run, the pointers below are null and the helpers that read panels must
// not be called.
class FuelHudTest : public SimWorld {
 protected:
  // Builds the HUD the way a scene file does: every field set before it wakes.
  FuelHud& Hud() {
    engine.BeginBatch();
    walker = &Make<PlayerWalker>("Player");
    GameObject& root = Make("HUD");
    hud = &root.AddComponent<FuelHud>();
    hud->fuelBar = &Make<Image>("Gauge", {}, &root.transform());
    hud->warnPanel = &Make("Warn", {}, &root.transform());
    hud->emptyPanel = &Make("Empty", {}, &root.transform());
    hud->nowPanel = &Make("Now", {}, &root.transform());
    hud->warnRefuelBtn = &Make<Button>("Refuel", {}, &hud->warnPanel->transform());
    hud->emptyRefuelBtn = &Make<Button>("Refuel", {}, &hud->emptyPanel->transform());
    hud->nowRefuelBtn = &Make<Button>("Refuel", {}, &hud->nowPanel->transform());
    hud->warnCountdownText = &Make<Text>("Seconds", {}, &hud->warnPanel->transform());
    hud->emptyAutoRefillText = &Make<Text>("Countdown", {}, &hud->emptyPanel->transform());
    dialog = &Make<ConfirmDialog>("Failed", {}, &root.transform());
    // The panel is a child of the dialog, so hiding it leaves the dialog's own object active.
    dialog->root = &Make("Panel", {}, &dialog->transform());
    dialog->yesButton = &Make<Button>("Ok", {}, &dialog->root->transform());
    dialog->noButton = &Make<Button>("Close", {}, &dialog->root->transform());
    hud->failedDialog = dialog;
    hud->buttonsToHide = {&Make("RefuelNowButton", {}, &root.transform()), &Make("YellButton", {}, &root.transform())};
    hud->walker = walker;
    auto held = std::make_unique<HeldAds>();
    // The HUD takes ownership two lines down, so this pointer is good only as long as the HUD
    // lives.
    ads = held.get();
    hud->UseRewardAds(std::move(held));
    engine.EndBatch();
    return *hud;
  }

  bool Shows(const Ref<GameObject>& panel) const { return panel->activeSelf(); }
  std::vector<bool> Panels() const { return {Shows(hud->warnPanel), Shows(hud->emptyPanel), Shows(hud->nowPanel)}; }
  // False as soon as one control is hidden, so a false answer does not prove that both are.
  bool ControlsShown() const {
    for (const Ref<GameObject>& control : hud->buttonsToHide)
      if (!control->activeSelf()) return false;
    return true;
  }
  std::string Countdown() const { return hud->emptyAutoRefillText->text; }
  // Stops at the first empty tick. The limit of 200 is above the 180 s of a full tank and keeps a
  // broken drain from looping for ever.
  void DrainToEmpty() {
    for (int i = 0; i < 200 && !FuelService::IsEmpty(); ++i) FuelService::Tick(1);
  }

  // In the order of Panels(): warn, empty, now. Comparing the whole list also proves that the
  // other panels are off.
  static inline const std::vector<bool> NONE{false, false, false}, WARN{true, false, false}, EMPTY{false, true, false},
      NOW{false, false, true};
  // Wall time moves when a test advances it, separately from the game time that Step and Seconds
  // run.
  FakeClock clock{1'800'000'000.0, LocalDate::Make(2027, 1, 15)};
  FuelHud* hud = nullptr;
  ConfirmDialog* dialog = nullptr;
  PlayerWalker* walker = nullptr;
  HeldAds* ads = nullptr;
};

// --- entering a scene ----------------------------------------------------------------

TEST_F(FuelHudTest, AFullTankShowsOnlyTheGauge) {
  Hud();
  EXPECT_EQ(Panels(), NONE);
  EXPECT_EQ(hud->fuelBar->FillAmount(), 1.0f);
  EXPECT_EQ(hud->fuelBar->color, hud->fuelOkColor);
  EXPECT_TRUE(ControlsShown());
}

TEST_F(FuelHudTest, ASceneEnteredWithAnEmptyTankCrawlsAtOnce) {
  // The tank runs dry before the HUD exists, so the HUD never hears the empty event and has to
  // work from the level it finds.
  DrainToEmpty();
  Hud();
  EXPECT_EQ(Panels(), EMPTY);
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(walker->moveSpeedMult, 0.05f);
  EXPECT_TRUE(hud->IsCountingDown());
  EXPECT_EQ(Countdown(), "Auto-feed in 05:00");
  EXPECT_EQ(hud->fuelBar->color, hud->fuelWarnColor);
}

TEST_F(FuelHudTest, ASceneEnteredLowShowsTheWarningWithTheSecondsLeft) {
  // 20 s is under the 30 s warning, but setting the level raises no event, so the panel must come
  // from the check on entering.
  FuelService::SetFuel01(20.0f / 180);
  Hud();
  EXPECT_EQ(Panels(), WARN);
  EXPECT_EQ(hud->warnCountdownText->text, "20");
  EXPECT_EQ(walker->moveSpeedMult, 1.0f);
}

// --- draining -----------------------------------------------------------------------------

TEST_F(FuelHudTest, TheWarningShowsItsSecondsRoundedUpAndStays) {
  Hud();
  // Opened first so that the warning has a panel to replace.
  hud->OpenDialogRefuelNow();
  FuelService::SetFuel01(30.5f / 180);
  FuelService::Tick(0.52f);  // 29.98 s left
  EXPECT_EQ(Panels(), WARN) << "the warning replaces the now panel";
  EXPECT_EQ(hud->warnCountdownText->text, "30");
  EXPECT_EQ(hud->fuelBar->color, hud->fuelWarnColor);
  // About 25 s are left now, yet the text keeps the number from the moment of the warning.
  FuelService::Tick(5);
  EXPECT_EQ(hud->warnCountdownText->text, "30") << "it does not count down";
  hud->OpenDialogRefuelNow();
  EXPECT_EQ(Panels(), WARN) << "no now panel over the warning";
  FuelService::AddFuel01(0.5f);
  EXPECT_EQ(Panels(), WARN) << "a refill by food or a can leaves it on screen";
}

TEST_F(FuelHudTest, EmptyingHidesTheControlsUntilTheLevelRises) {
  Hud();
  DrainToEmpty();
  EXPECT_EQ(Panels(), EMPTY);
  EXPECT_FALSE(ControlsShown());
  EXPECT_EQ(walker->moveSpeedMult, 0.05f);
  hud->OpenDialogRefuelNow();
  EXPECT_EQ(Panels(), EMPTY);
  FuelService::AddFuel01(0.5f);  // food
  EXPECT_EQ(Panels(), NONE);
  EXPECT_TRUE(ControlsShown());
  EXPECT_EQ(walker->moveSpeedMult, 1.0f);
  EXPECT_EQ(Countdown(), "");
  // Forty frames are two thirds of a second, longer than the 0.6 s in which other tests expect the
  // countdown routine to take its next turn.
  Step(40);
  EXPECT_FALSE(hud->IsCountingDown());
}

TEST_F(FuelHudTest, ALevelInsideTheEmptyBandStaysEmptyOnScreen) {
  Hud();
  DrainToEmpty();
  // The level is above zero but still counts as empty. A HUD that compared with zero itself would
  // bring back the controls and full speed while the service went on counting down.
  FuelService::SetFuel01(0.0000005f);  // the service still calls this empty
  EXPECT_EQ(Panels(), EMPTY);
  EXPECT_EQ(walker->moveSpeedMult, 0.05f);
  EXPECT_FALSE(ControlsShown());
}

// --- the self-refill ------------------------------------------------------------------------

TEST_F(FuelHudTest, TheCountdownFollowsTheWallClockAndRefillsWhenDue) {
  Hud();
  DrainToEmpty();
  EXPECT_EQ(Countdown(), "Auto-feed in 05:00");
  // 300 - 61.2 leaves 238.8 s, rounded up to 239, which is 3:59. The clock moves the countdown,
  // and the game time after it lets the routine show the change.
  clock.Advance(61.2);
  Seconds(0.6f);
  EXPECT_EQ(Countdown(), "Auto-feed in 03:59");
  // 361.2 s have now passed since the tank ran dry, more than the 300 it waits.
  clock.Advance(300);
  Seconds(0.6f);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
  EXPECT_EQ(Panels(), NONE);
  EXPECT_TRUE(ControlsShown());
  EXPECT_EQ(walker->moveSpeedMult, 1.0f);
  EXPECT_EQ(Countdown(), "") << "cleared within the refill's own step";
  EXPECT_FALSE(hud->IsCountingDown());
}

TEST_F(FuelHudTest, ThePausedCountdownRefillsAtTheFirstPingAfter) {
  Hud();
  DrainToEmpty();
  Time::SetTimeScale(Time::PAUSED);
  // The refill is overdue from here on, so the pause is all that holds it back.
  clock.Advance(400);
  Seconds(2);
  EXPECT_TRUE(FuelService::IsEmpty()) << "the routine waits in game time";
  Time::SetTimeScale(1);
  Seconds(0.6f);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
}

TEST_F(FuelHudTest, FormatTimeRoundsUpToWholeSeconds) {
  // Rounding comes before the split into minutes: 59.01 becomes 60 and carries to 01:00. Negative
  // time shows as zero, and an hour stays 60 minutes.
  const std::pair<float, const char*> cases[] = {{300, "05:00"}, {6.2f, "00:07"},   {0, "00:00"},
                                                 {-4, "00:00"},  {59.01f, "01:00"}, {3599.5f, "60:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FuelHud::FormatTime(seconds), text) << seconds;
}

// --- refuel by advertisement ------------------------------------------------------------------

TEST_F(FuelHudTest, AWatchedAdvertisementFromAnyPanelFillsTheTank) {
  Hud();
  DrainToEmpty();
  for (const Ref<Button>& button : {hud->warnRefuelBtn, hud->emptyRefuelBtn, hud->nowRefuelBtn}) {
    FuelService::SetFuel01(0);
    // Setting the level raises no event; the tick does. The refill at the end of each round arms
    // it again for the next button.
    FuelService::Tick(1);  // the empty state
    // An empty tank shows only the empty panel, so the panels of the other two buttons are opened
    // by hand before the press.
    button->gameObject().transform().parent()->gameObject().SetActive(true);
    Press(button->gameObject());
    ads->Answer(true);
    EXPECT_EQ(FuelService::Fuel01(), 1.0f) << button->gameObject().transform().parent()->gameObject().name();
    EXPECT_EQ(Panels(), NONE);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(walker->moveSpeedMult, 1.0f);
  }
}

TEST_F(FuelHudTest, NoAdvertisementShowsTheFailedDialogAndChangesNothing) {
  Hud();
  FuelService::SetFuel01(0.1f);
  // 0.1 is 18 s, low enough for the warning, but no tick has raised it. The sync puts the panel up
  // as entering a scene would.
  hud->SyncPanelsOnSceneEnter();
  Press(hud->warnRefuelBtn->gameObject());
  ads->Answer(false);
  EXPECT_NEAR(FuelService::Fuel01(), 0.1f, 1e-6f);
  EXPECT_EQ(Panels(), NONE);
  EXPECT_TRUE(dialog->IsOpen());
  Press(dialog->noButton->gameObject());
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Panels(), WARN) << "the low tank's panel is back";
}

TEST_F(FuelHudTest, AnEmptyTankGetsItsPanelBackWhenTheFailedDialogCloses) {
  Hud();
  DrainToEmpty();
  Press(hud->emptyRefuelBtn->gameObject());
  ads->Answer(false);
  EXPECT_EQ(Panels(), NONE);
  Press(dialog->yesButton->gameObject());
  EXPECT_EQ(Panels(), EMPTY) << "with its refuel button, the only one left while the controls are hidden";
  EXPECT_TRUE(hud->IsCountingDown());
  EXPECT_EQ(walker->moveSpeedMult, 0.05f);
  // A failed advertisement must not block the next request.
  Press(hud->emptyRefuelBtn->gameObject());
  ads->Answer(true);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
}

TEST_F(FuelHudTest, AnAnswerAfterTheHudIsGoneStillGivesTheFuel) {
  Hud();
  DrainToEmpty();
  Press(hud->emptyRefuelBtn->gameObject());
  HeldAds stillWaiting;
  // The HUD owns the advertisements, so the waiting callback is moved out before both are
  // destroyed.
  stillWaiting.pending = std::move(ads->pending);
  Destroy(hud->gameObject());
  Step(1);
  // The callback must reach the service without touching the HUD it came from.
  stillWaiting.Answer(true);
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
}

TEST_F(FuelHudTest, AGoneHudLeavesNoHandlerOnTheService) {
  Hud();
  DrainToEmpty();
  Destroy(hud->gameObject());
  Step(1);
  for (size_t count : {FuelService::OnFuelChanged01.Count(), FuelService::OnWarn.Count(), FuelService::OnEmpty.Count(),
                       FuelService::OnAutoRefillTick.Count(), FuelService::OnAutoRefilled.Count()})
    EXPECT_EQ(count, 0u);
  // With the refill overdue, the ping raises its events for nobody; a handler left behind would
  // run on a destroyed HUD. The service needs no HUD to refill.
  clock.Advance(400);
  FuelService::AutoRefillPing();
  EXPECT_EQ(FuelService::Fuel01(), 1.0f);
}

}  // namespace
}  // namespace hush
