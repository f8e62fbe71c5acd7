#pragma once
// FuelHud: the fuel on screen. A gauge; a warn panel (fuel low) with the
// seconds left; an empty panel with the countdown to the self-refill; a now
// panel the player can open any time. Each panel's button refuels the tank
// after a rewarded advertisement, and a failed one shows the failed dialog.
// It is also what an empty tank does to the player: it hides the HUD
// controls it names and cuts the walker to 5 % of its speed, and it drives
// the self-refill by pinging the fuel service every half second.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"
#include "platform/math/Color.h"

namespace hush {

class Button;
class ConfirmDialog;
class IRewardAds;
class Image;
class PlayerWalker;
class Text;

class FuelHud : public SceneScript {
 public:
  static constexpr float WARN_LEVEL = 30.0f / 180.0f;  // the gauge turns red at or below
  static constexpr float EMPTY_SPEED = 0.05f;          // the walker's share of its speed while empty

  FuelHud();
  ~FuelHud() override;

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override;

  // --- operations --------------------------------------------------------------
  // The click of all three refuel buttons.
  void RefuelFromAd();
  // Opens the now panel unless the warn or the empty panel shows.
  void OpenDialogRefuelNow();
  void ShowButtons(bool show);
  void SyncPanelsOnSceneEnter();
  void StartEmptyAutoRefillCountdown();
  void StopEmptyAutoRefillCountdown();
  // The advertisements the HUD asks from now on (tests, another ad network).
  void UseRewardAds(std::unique_ptr<IRewardAds> ads);

  // --- the fuel service's events ---------------------------------------------------
  void OnFuelChanged(float f01);
  void OnWarn(float secondsLeft);
  void OnEmpty();
  void OnAutoRefillTick(float secondsLeft);
  void OnAutoRefilled();

  // --- queries -------------------------------------------------------------------
  // "05:00": whole minutes and seconds, rounded up, never below zero.
  static std::string FormatTime(float seconds);
  bool IsCountingDown() const { return IsRoutineRunning(emptyAutoRefillCR); }

  // --- scene-set fields ----------------------------------------------------------
  Ref<Image> fuelBar;
  Ref<GameObject> warnPanel;
  Ref<GameObject> emptyPanel;
  Ref<GameObject> nowPanel;
  Ref<Button> warnRefuelBtn;
  Ref<Button> emptyRefuelBtn;
  Ref<Button> nowRefuelBtn;
  Ref<Text> warnCountdownText;
  Ref<ConfirmDialog> failedDialog;
  std::vector<Ref<GameObject>> buttonsToHide;
  Ref<PlayerWalker> walker;
  Color fuelOkColor{0.22f, 0.85f, 0.22f, 1};
  Color fuelWarnColor{0.95f, 0.2f, 0.2f, 1};
  Ref<Text> emptyAutoRefillText;

 private:
  Routine EmptyAutoRefillCR();
  void OnAdAnswered(bool rewarded);
  void ShowFailedDialog();
  void HidePanels();
  void SetCountdownLabel(const std::string& text);

  RoutineHandle emptyAutoRefillCR;
  std::unique_ptr<IRewardAds> adsAdapter;
  Subscription<float> _onFuelChanged;
  Subscription<float> _onWarn;
  Subscription<> _onEmpty;
  Subscription<float> _onAutoRefillTick;
  Subscription<> _onAutoRefilled;
  std::vector<std::pair<Ref<Button>, int>> _clickListeners;
};

}  // namespace hush
