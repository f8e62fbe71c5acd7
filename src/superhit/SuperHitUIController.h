#pragma once
// SuperHitUIController: the super hit on the HUD. A ring shows the charges
// (one step per charge), a fist fills while a charge is armed. Tapping the
// fist arms a charge; tapping the plus button (shown below the maximum) plays
// a rewarded advertisement and, once it was watched, grants a charge with the
// prize popup. Both buttons wait, locked, for the advertisement's answer,
// which always comes. The fills ease in real time, so they run while paused.
#include <cstdint>
#include <memory>

#include "platform/engine/SceneScript.h"
#include "superhit/IRewardAds.h"

namespace hush {

class Button;
class Image;
class SuperHitService;
class UIPopup;

class SuperHitUIController : public SceneScript {
 public:
  static constexpr const char* PRIZE_TEXT = " +1 Super Power Hit !!!";

  SuperHitUIController();

  // --- lifecycle ---------------------------------------------------------------
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  // Tests and other front-ends may put their own advertisement source in.
  void SetRewardAds(std::unique_ptr<IRewardAds> ads) { _ads = std::move(ads); }

  // --- scene-set fields ----------------------------------------------------------
  Ref<SuperHitService> _service;
  Ref<Button> _fistButton;
  Ref<Button> _plusButton;
  Ref<Image> _ringFillImage;
  Ref<Image> _fistFillImage;
  Ref<UIPopup> _prizePopup;
  float _refillAnimSeconds = 1;
  float _armUpAnimSeconds = 1;
  float _armDownAnimSeconds = 1;

 private:
  void Redraw();
  void SetButtonsInteractable(bool value);
  void RefreshPlusVisibility();
  bool BelowMaximum() const;
  void OnPlusClicked();
  void OnRewardAnswer(bool rewarded);
  void OnFistClicked();
  void OnChargesChanged(int32_t previous, int32_t current);
  void OnFistChargedChanged(bool armed);
  void AnimateRing(int32_t fromCount, int32_t toCount, float seconds);
  void AnimateFist(float from, float to, float seconds);
  Routine Fill(Ref<Image> image, float from, float to, float duration);

  std::unique_ptr<IRewardAds> _ads;
  RoutineHandle _ringAnimCo, _fistAnimCo;
  bool _awaitingAnswer = false;
  Ref<SuperHitService> _subscribed;
  Ref<Button> _fistWired, _plusWired;
  int _chargesToken = 0, _armedToken = 0, _fistToken = 0, _plusToken = 0;
};

}  // namespace hush
