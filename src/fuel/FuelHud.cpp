#include "fuel/FuelHud.h"

#include <cmath>
#include <cstdio>

#include "fuel/ConfirmDialog.h"
#include "fuel/FuelService.h"
#include "platform/engine/Registry.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "superhit/RewardAdsAdapter.h"

namespace hush {
namespace {

void SetShown(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* object = panel.Get(); object && object->activeSelf() != shown) object->SetActive(shown);
}

bool Showing(const Ref<GameObject>& panel) {
  const GameObject* object = panel.Get();
  return object && object->activeSelf();
}

}  // namespace

FuelHud::FuelHud() : adsAdapter(std::make_unique<RewardAdsAdapter>()) {}
FuelHud::~FuelHud() = default;

// --- creation and destruction -------------------------------------------------

void FuelHud::Awake() {
  HidePanels();
  _onFuelChanged = Subscription<float>(FuelService::OnFuelChanged01, [this](float f01) { OnFuelChanged(f01); });
  _onWarn = Subscription<float>(FuelService::OnWarn, [this](float left) { OnWarn(left); });
  _onEmpty = Subscription<>(FuelService::OnEmpty, [this] { OnEmpty(); });
  _onAutoRefillTick =
      Subscription<float>(FuelService::OnAutoRefillTick, [this](float left) { OnAutoRefillTick(left); });
  _onAutoRefilled = Subscription<>(FuelService::OnAutoRefilled, [this] { OnAutoRefilled(); });
  for (const Ref<Button>& ref : {warnRefuelBtn, emptyRefuelBtn, nowRefuelBtn})
    if (Button* button = ref.Get())
      _clickListeners.push_back({ref, button->onClick.AddListener([this] { RefuelFromAd(); })});
  SetCountdownLabel("");
  OnFuelChanged(FuelService::Fuel01());
  SyncPanelsOnSceneEnter();
}

// The service's events are process-wide: a HUD that is gone must leave no
// handler behind for the next scene's fuel to call.
void FuelHud::OnDestroy() {
  _onFuelChanged.Reset();
  _onWarn.Reset();
  _onEmpty.Reset();
  _onAutoRefillTick.Reset();
  _onAutoRefilled.Reset();
  for (auto& [ref, token] : _clickListeners)
    if (Button* button = ref.Get()) button->onClick.RemoveListener(token);
  _clickListeners.clear();
  StopEmptyAutoRefillCountdown();
}

// --- panels ------------------------------------------------------------------------

// The service warns once per drain-down; a scene entered low or empty shows
// the right panel at once all the same.
void FuelHud::SyncPanelsOnSceneEnter() {
  HidePanels();
  if (FuelService::IsEmpty())
    OnEmpty();
  else if (FuelService::SecondsLeft() <= FuelService::WARN_SECONDS)
    OnWarn(FuelService::SecondsLeft());
}

// Runs on every change of the level. A showing warn panel stays: a refill by
// food or a can leaves it on screen. Empty is the service's own threshold.
void FuelHud::OnFuelChanged(float f01) {
  if (Image* bar = fuelBar.Get()) {
    bar->SetFillAmount(f01);
    bar->SetColor(f01 <= WARN_LEVEL ? fuelWarnColor : fuelOkColor);
  }
  if (!FuelService::IsEmptyLevel(f01)) {
    SetShown(emptyPanel, false);
    ShowButtons(true);
  }
  SetCountdownLabel("");
}

void FuelHud::ShowButtons(bool show) {
  for (const Ref<GameObject>& ref : buttonsToHide)
    if (GameObject* object = ref.Get(); object && object->activeSelf() != show) object->SetActive(show);
  if (PlayerWalker* feet = walker.Get()) feet->moveSpeedMult = show ? 1.0f : EMPTY_SPEED;
}

// The label shows the seconds at the moment of the warning; it does not count down.
void FuelHud::OnWarn(float secondsLeft) {
  SetShown(nowPanel, false);
  SetShown(warnPanel, true);
  if (Text* label = warnCountdownText.Get()) label->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}

void FuelHud::OnEmpty() {
  SetShown(nowPanel, false);
  SetShown(warnPanel, false);
  SetShown(emptyPanel, true);
  ShowButtons(false);
  StartEmptyAutoRefillCountdown();
}

void FuelHud::OpenDialogRefuelNow() {
  if (Showing(warnPanel) || Showing(emptyPanel) || !nowPanel) return;
  SetShown(nowPanel, true);
}

void FuelHud::HidePanels() {
  SetShown(warnPanel, false);
  SetShown(emptyPanel, false);
  SetShown(nowPanel, false);
}

// --- the self-refill countdown ---------------------------------------------------

void FuelHud::StartEmptyAutoRefillCountdown() {
  StopEmptyAutoRefillCountdown();
  emptyAutoRefillCR = StartRoutine(EmptyAutoRefillCR());
}

void FuelHud::StopEmptyAutoRefillCountdown() {
  if (emptyAutoRefillCR) StopRoutine(emptyAutoRefillCR);
}

// Samples the service's wall-clock countdown in game time, so it stands still
// while paused; a refill that fell due meanwhile comes at the first ping after.
Routine FuelHud::EmptyAutoRefillCR() {
  while (FuelService::IsEmpty()) {
    FuelService::AutoRefillPing();
    const float left = FuelService::AutoRefillSecondsLeft();
    SetCountdownLabel(left >= 0 ? "Auto-feed in " + FormatTime(left) : "");
    if (left <= 0) co_return;
    co_await WaitForSeconds(0.5f);
  }
}

void FuelHud::OnAutoRefillTick(float secondsLeft) { SetCountdownLabel("Auto-feed in " + FormatTime(secondsLeft)); }

void FuelHud::OnAutoRefilled() {
  SetShown(emptyPanel, false);
  ShowButtons(true);
  StopEmptyAutoRefillCountdown();
}

void FuelHud::SetCountdownLabel(const std::string& text) {
  if (Text* label = emptyAutoRefillText.Get()) label->SetText(text);
}

std::string FuelHud::FormatTime(float seconds) {
  const int n = seconds > 0 ? static_cast<int>(std::ceil(seconds)) : 0;  // NaN counts as 0 too
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", n / 60, n % 60);
  return text;
}

// --- refuel by advertisement -----------------------------------------------------

// The answer may come after the HUD is gone (a scene change during the
// advertisement): the earned fuel is still given, the panels are left alone.
void FuelHud::RefuelFromAd() {
  if (!adsAdapter) return;
  adsAdapter->ShowRewardAd([hud = Ref<FuelHud>(this)](bool rewarded) {
    if (FuelHud* alive = hud.Get())
      alive->OnAdAnswered(rewarded);
    else if (rewarded)
      FuelService::RefuelFull();
  });
}

void FuelHud::OnAdAnswered(bool rewarded) {
  if (!rewarded) return ShowFailedDialog();
  FuelService::RefuelFull();
  HidePanels();
  ShowButtons(true);
}

// Closing the dialog brings back the panel the level calls for: an empty tank
// would otherwise be left without its panel, its countdown and a refuel button.
void FuelHud::ShowFailedDialog() {
  ConfirmDialog* dialog = failedDialog.Get();
  if (!dialog) return;
  HidePanels();
  if (!dialog->gameObject().activeSelf()) dialog->gameObject().SetActive(true);
  dialog->Ask("", "", [hud = Ref<FuelHud>(this)](bool) {
    if (FuelHud* alive = hud.Get()) alive->SyncPanelsOnSceneEnter();
  });
}

void FuelHud::UseRewardAds(std::unique_ptr<IRewardAds> ads) { adsAdapter = std::move(ads); }

HUSH_REGISTER(FuelHud) {
  type.Base<SceneScript>();
  type.Field("fuelBar", &FuelHud::fuelBar);
  type.Field("warnPanel", &FuelHud::warnPanel);
  type.Field("emptyPanel", &FuelHud::emptyPanel);
  type.Field("nowPanel", &FuelHud::nowPanel);
  type.Field("warnRefuelBtn", &FuelHud::warnRefuelBtn);
  type.Field("emptyRefuelBtn", &FuelHud::emptyRefuelBtn);
  type.Field("nowRefuelBtn", &FuelHud::nowRefuelBtn);
  type.Field("warnCountdownText", &FuelHud::warnCountdownText);
  type.Field("failedDialog", &FuelHud::failedDialog);
  type.Field("buttonsToHide", &FuelHud::buttonsToHide);
  type.Field("walker", &FuelHud::walker);
  type.Field("fuelOkColor", &FuelHud::fuelOkColor);
  type.Field("fuelWarnColor", &FuelHud::fuelWarnColor);
  type.Field("emptyAutoRefillText", &FuelHud::emptyAutoRefillText);
  type.Op("RefuelFromAd", &FuelHud::RefuelFromAd);
  type.Op("OpenDialogRefuelNow", &FuelHud::OpenDialogRefuelNow);
  type.Op("ShowButtons", &FuelHud::ShowButtons);
  type.Op("SyncPanelsOnSceneEnter", &FuelHud::SyncPanelsOnSceneEnter);
  type.Op("StartEmptyAutoRefillCountdown", &FuelHud::StartEmptyAutoRefillCountdown);
  type.Op("StopEmptyAutoRefillCountdown", &FuelHud::StopEmptyAutoRefillCountdown);
  type.Property("IsCountingDown", &FuelHud::IsCountingDown);
}

}  // namespace hush
