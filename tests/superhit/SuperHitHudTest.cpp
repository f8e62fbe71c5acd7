// The super hit on the HUD: the ring and fist fills, the buttons, and the
// rewarded advertisement behind the plus button, with and without an
// advertising service.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ads/AdsDelayHost.h"
#include "ads/AdsManager.h"
#include "platform/ads/VantorSimulator.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/HealthComponent.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scoring/UIPopup.h"
#include "superhit/SuperHitService.h"
#include "superhit/SuperHitUIController.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Holds the request so the test decides when, and what, to answer.
class HeldAds : public IRewardAds {
 public:
  // The slot belongs to the test, because the HUD takes ownership of this object and the test
  // still has to reach the callback afterwards.
  explicit HeldAds(OnComplete& slot) : _slot(slot) {}
  // Only stores the callback. The HUD stays in its waiting state until the test calls the slot
  // with true or false.
  void ShowRewardAd(OnComplete onComplete) override { _slot = std::move(onComplete); }

 private:
  OnComplete& _slot;
};

// Tests call Build first, since the pointers below are null until then. They then tap buttons or
// change the service directly, and read the result from the fills, the interactable flags and the
// popup.
class SuperHitHudTest : public SimWorld {
 protected:
  SuperHitHudTest() { canvas.AddComponent<Canvas>(); }

  // A service woken with `charges` stored, and the HUD wired to it.
  void Build(int charges, int maxCharges = 4) {
    // With the first-run flag set the service grants nothing of its own, so it loads exactly
    // `charges`. Both values must be stored before the service wakes, because that is when it
    // reads them.
    PrefStore::Instance().SetInt("superhit.first_run_done", 1);
    PrefStore::Instance().SetInt("superhit.charges", charges);
    // The batch holds back waking until EndBatch. The stored count is clamped to the maximum at
    // that point, so _maxCharges has to be in place by then.
    engine.BeginBatch();
    service = &Make<SuperHitService>("SuperHit");
    service->_maxCharges = maxCharges;
    engine.EndBatch();
    fist = &Element("Fist").gameObject().AddComponent<Button>();
    plus = &Element("Plus").gameObject().AddComponent<Button>();
    ring = &Element("Ring").gameObject().AddComponent<Image>();
    fistFill = &Element("FistFill").gameObject().AddComponent<Image>();
    GameObject& popupObject = Element("Prize").gameObject();
    prizeText = &popupObject.AddComponent<Text>();
    // The popup sleeps until its origin and target are set.
    popupObject.SetActive(false);
    popup = &popupObject.AddComponent<UIPopup>();
    popup->_origin = &Element("From");
    popup->_target = &Element("To");
    popupObject.SetActive(true);
    GameObject& hudObject = Make("SuperHitHud", {}, &canvas.transform());
    // The controller draws as soon as it is enabled, so it stays inactive until the service and
    // all its widgets are wired.
    hudObject.SetActive(false);
    hud = &hudObject.AddComponent<SuperHitUIController>();
    hud->_service = service;
    hud->_fistButton = fist;
    hud->_plusButton = plus;
    hud->_ringFillImage = ring;
    hud->_fistFillImage = fistFill;
    hud->_prizePopup = popup;
    hudObject.SetActive(true);
  }
  RectTransform& Element(const std::string& name) {
    RectTransform& rt = Make(name, {}, &canvas.transform()).AddComponent<RectTransform>();
    rt.sizeDelta = {80, 80};
    return rt;
  }
  void Click(Button& button) { Press(button.gameObject()); }

  GameObject& canvas = Make("Canvas");
  SuperHitService* service = nullptr;
  SuperHitUIController* hud = nullptr;
  Button *fist = nullptr, *plus = nullptr;
  Image *ring = nullptr, *fistFill = nullptr;
  Text* prizeText = nullptr;
  UIPopup* popup = nullptr;
};

TEST_F(SuperHitHudTest, DrawsTheChargesAtOnceWhenEnabled) {
  Build(1);
  // One charge of four is 0.25. No frame has run since Build, so the first drawing is set directly
  // and not eased.
  EXPECT_FLOAT_EQ(ring->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(fistFill->FillAmount(), 0);
  EXPECT_TRUE(plus->gameObject().activeSelf());
  EXPECT_TRUE(fist->interactable);
  EXPECT_TRUE(plus->interactable);
}

// As in the building, where the HUD comes before the hub in the scene file.
TEST_F(SuperHitHudTest, AHudThatWakesBeforeTheServiceShowsTheStoredCountFromItsFirstFrame) {
  PrefStore::Instance().SetInt("superhit.first_run_done", 1);
  PrefStore::Instance().SetInt("superhit.charges", 2);
  // Both objects wake at EndBatch, with the HUD made first. The references are filled in before
  // that, so the HUD knows its service although the service has not loaded yet.
  engine.BeginBatch();
  Image& fill = Element("Ring").gameObject().AddComponent<Image>();
  SuperHitUIController& early = Make<SuperHitUIController>("Hud");
  SuperHitService& late = Make<SuperHitService>("SuperHit");
  early._service = &late;
  early._ringFillImage = &fill;
  engine.EndBatch();
  Step();
  // The maximum is left at its default here. Two charges filling half the ring means that default
  // is 4.
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
}

TEST_F(SuperHitHudTest, WithoutAnAdServicePlusGrantsAChargeAtOnce) {
  Build(1);
  Click(*plus);
  EXPECT_EQ(service->Charges(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "RewardAdsAdapter.Show() — эмуляция успеха"));
  EXPECT_TRUE(popup->isShowing());
  EXPECT_EQ(prizeText->text, SuperHitUIController::PRIZE_TEXT);
  // The emulated success arrives inside the click itself, so the buttons are unlocked again before
  // any frame runs.
  EXPECT_TRUE(plus->interactable);
  // Long enough for the ring's refill to finish. It then stands at 2 of 4.
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(ring->FillAmount(), 0.5f);
}

TEST_F(SuperHitHudTest, AtTheMaximumPlusIsHiddenUntilAChargeIsArmed) {
  Build(4);
  EXPECT_FALSE(plus->gameObject().activeSelf());
  // Arming takes the count from 4 to 3, which makes room for another charge and brings the plus
  // button back at once.
  Click(*fist);
  EXPECT_TRUE(service->IsReady());
  EXPECT_TRUE(plus->gameObject().activeSelf());
  Seconds(1.1f);
  // The ring shows the 3 charges left of 4, while the fist shows the armed charge as completely
  // full.
  EXPECT_FLOAT_EQ(ring->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(fistFill->FillAmount(), 1);
}

TEST_F(SuperHitHudTest, TheFistsKeyArmsLikeATapAndIsLockedWithTheButton) {
  Build(2);
  IRewardAds::OnComplete answer;
  hud->SetRewardAds(std::make_unique<HeldAds>(answer));
  Click(*plus);
  InputSystem::SetAction(Input::SUPER_HIT, true, InputSystem::SCRIPT);
  // The action is set from the test, and a frame has to run for the HUD to react to it.
  Step();
  EXPECT_FALSE(service->IsReady()) << "locked while the advertisement's answer is awaited";
  // The key goes up before the answer comes, so the press further down is a new one.
  InputSystem::SetAction(Input::SUPER_HIT, false, InputSystem::SCRIPT);
  // A refusal unlocks the buttons without adding a charge.
  answer(false);
  Step();
  InputSystem::SetAction(Input::SUPER_HIT, true, InputSystem::SCRIPT);
  Step();
  EXPECT_TRUE(service->IsReady());
  // Two were stored, none was granted, and the accepted key press took one.
  EXPECT_EQ(service->Charges(), 1);
}

TEST_F(SuperHitHudTest, TheFistDoesNothingWithoutChargesOrWhileArmed) {
  Build(0);
  Click(*fist);
  EXPECT_FALSE(service->IsReady());
  // The first tap now arms and takes the count from 2 to 1. The second finds a charge already
  // armed and leaves the count alone.
  service->SetCharges(2);
  Click(*fist);
  Click(*fist);
  EXPECT_EQ(service->Charges(), 1) << "the second tap takes nothing";
}

// The fills ease as 1 - cos(pi x / 2) in real time, so they run while paused.
TEST_F(SuperHitHudTest, TheFistDrainsOverItsOwnTimeAfterTheKillEvenWhilePaused) {
  Build(1);
  hud->_armDownAnimSeconds = 2;
  Click(*fist);
  // Lets the fist fill up completely, so the drain measured below starts from 1.
  Seconds(1.1f);
  Time::SetTimeScale(0);
  ASSERT_TRUE(service->TryConsume());
  Seconds(1);
  // One second of two is x = 0.5, so the eased part is 1 - cos(pi / 4), about 0.293, and the fist
  // should still be about 0.707 full.
  const float eased = 1.0f - std::cos(std::numbers::pi_v<float> * 0.5f / 2.0f);
  // At this point the fill moves by roughly 0.009 a frame, so the tolerance allows for about two
  // frames.
  EXPECT_NEAR(fistFill->FillAmount(), 1.0f - eased, 0.02f);
  // That makes 2.1 seconds in all, just past the 2 seconds of the drain.
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(fistFill->FillAmount(), 0);
}

TEST_F(SuperHitHudTest, AZeroDurationJumpsToTheEnd) {
  Build(3);
  hud->_refillAnimSeconds = 0;
  service->SetCharges(1);
  // Read without stepping a frame: with no duration the ring must be at 1 of 4 as soon as the
  // count changes.
  EXPECT_FLOAT_EQ(ring->FillAmount(), 0.25f);
}

TEST_F(SuperHitHudTest, AYesThatArrivesAtTheMaximumGrantsNothing) {
  Build(3);
  IRewardAds::OnComplete answer;
  hud->SetRewardAds(std::make_unique<HeldAds>(answer));
  Click(*plus);
  EXPECT_FALSE(fist->interactable);
  EXPECT_FALSE(plus->interactable);
  // The last free place is filled while the answer is still open, so the yes below finds 4 of 4.
  service->SetCharges(4);
  // Stops here if the HUD never handed over its callback, since there would be nothing to call.
  ASSERT_TRUE(answer);
  answer(true);
  EXPECT_EQ(service->Charges(), 4);
  EXPECT_FALSE(popup->isShowing());
  // The fist is unlocked even though nothing was granted. The plus button is hidden because the
  // count is at the maximum.
  EXPECT_TRUE(fist->interactable);
  EXPECT_FALSE(plus->gameObject().activeSelf());
}

// With the advertising service on the simulated SDK: the buttons wait for
// the advertisement, and come back whatever its end.
class SuperHitHudWithAds : public SuperHitHudTest {
 protected:
  SuperHitHudWithAds() {
    AdsDelayHost::Boot();
    Make<AdsManager>("Ads").vantorGameId = "hush-test";
    Seconds(4);  // initialized and loaded
  }
  VantorSimulator& sdk = engine.System<VantorSimulator>();
};

TEST_F(SuperHitHudWithAds, AWatchedAdvertisementGrantsAChargeWithThePopup) {
  Build(1);
  Click(*plus);
  EXPECT_FALSE(plus->interactable);
  EXPECT_FALSE(fist->interactable);
  Seconds(3);
  // Asking for the advertisement grants nothing by itself. The charge comes only when it has been
  // watched to its end, somewhere between 3 and 6.5 seconds after the click.
  EXPECT_EQ(service->Charges(), 1);
  EXPECT_FALSE(fist->interactable) << "still watching";
  Seconds(3.5f);
  EXPECT_EQ(service->Charges(), 2);
  EXPECT_EQ(prizeText->text, SuperHitUIController::PRIZE_TEXT);
  EXPECT_TRUE(plus->interactable);
  EXPECT_TRUE(fist->interactable);
}

TEST_F(SuperHitHudWithAds, ASkippedAdvertisementGrantsNothingAndGivesTheButtonsBack) {
  sdk.SetFaults({.skip = true});
  Build(1);
  Click(*plus);
  // A full advertisement is still running after 3 seconds, as the test above shows, but a skipped
  // one has ended by then.
  Seconds(3);
  EXPECT_EQ(service->Charges(), 1);
  EXPECT_TRUE(plus->interactable);
  EXPECT_TRUE(fist->interactable);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(SuperHitHudWithAds, NothingLoadedAnswersNoAtOnce) {
  // The fixture has already loaded one advertisement, so this fault affects only the loads that
  // follow it.
  sdk.SetFaults({.load = true});
  Build(1);
  Seconds(1);
  Click(*plus);  // the first advertisement was watched by someone else meanwhile
  // Time for the loaded advertisement to finish. It grants the charge that takes the count from 1
  // to 2.
  Seconds(7);
  ASSERT_FALSE(AdsManager::Instance->IsRewardReady());
  Click(*plus);
  // No frame runs after the click, so the refusal must have come back inside it.
  EXPECT_TRUE(plus->interactable);
  EXPECT_EQ(service->Charges(), 2);
}

}  // namespace
}  // namespace hush
