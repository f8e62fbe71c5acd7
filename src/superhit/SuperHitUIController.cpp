/*
 * Turns button taps and the super hit key into calls on the service, and the service's events into
 * two eased image fills. Arming goes from OnFistClicked through TryPrepare; a refill goes from
 * OnPlusClicked through the advertisement source to OnRewardAnswer, which raises the count.
 * Listeners are attached in OnEnable and detached in OnDisable, using remembered objects and
 * tokens. Each fill has one routine handle, so a new animation replaces the one still running on
 * that image.
 */
#include "superhit/SuperHitUIController.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scoring/UIPopup.h"
#include "superhit/RewardAdsAdapter.h"
#include "superhit/SuperHitService.h"

// Sections: wiring; drawing; the buttons; the service's events; the fills.

namespace hush {

SuperHitUIController::SuperHitUIController() : _ads(std::make_unique<RewardAdsAdapter>()) {}

// --- wiring ------------------------------------------------------------------------------

void SuperHitUIController::OnEnable() {
  if (SuperHitService* service = _service.Get()) {
    // The object actually subscribed to is remembered, so OnDisable detaches from it even if the
    // scene field has changed since.
    _subscribed = service;
    _chargesToken = service->OnChargesChanged.Add([this](int32_t p, int32_t c) { OnChargesChanged(p, c); });
    _armedToken = service->OnFistChargedChanged.Add([this](bool armed) { OnFistChargedChanged(armed); });
  }
  if (Button* fist = _fistButton.Get()) {
    _fistWired = fist;
    _fistToken = fist->onClick.AddListener([this] { OnFistClicked(); });
  }
  if (Button* plus = _plusButton.Get()) {
    _plusWired = plus;
    _plusToken = plus->onClick.AddListener([this] { OnPlusClicked(); });
  }
  Redraw();
}

// A scene may wake the HUD before the service has read its stored count, so
// the HUD draws again once everything in the scene is awake.
void SuperHitUIController::Start() { Redraw(); }

// The fist's key does what a tap does, and is locked with the button.
void SuperHitUIController::Update() {
  if (!Input::GetActionDown(Input::SUPER_HIT)) return;
  const Button* fist = _fistButton.Get();
  // Without a fist button there is no lock to respect, and the key still arms.
  if (!fist || fist->interactable) OnFistClicked();
}

void SuperHitUIController::OnDisable() {
  if (SuperHitService* service = _subscribed.Get()) {
    service->OnChargesChanged.Remove(_chargesToken);
    service->OnFistChargedChanged.Remove(_armedToken);
  }
  if (Button* fist = _fistWired.Get()) fist->onClick.RemoveListener(_fistToken);
  if (Button* plus = _plusWired.Get()) plus->onClick.RemoveListener(_plusToken);
  _subscribed = nullptr;
  _fistWired = _plusWired = nullptr;
}

// --- drawing -------------------------------------------------------------------------------

// The buttons stay locked while an advertisement's answer is awaited; it always comes.
void SuperHitUIController::Redraw() {
  RefreshPlusVisibility();
  // The flag is not cleared by OnDisable, so a HUD enabled again while an answer is pending is
  // drawn locked.
  SetButtonsInteractable(!_awaitingAnswer);
  const SuperHitService* service = _service.Get();
  // One charge of four fills the ring to 0.25; a missing service or a maximum of 0 shows it empty
  // instead of dividing by zero.
  if (Image* ring = _ringFillImage.Get())
    ring->SetFillAmount(service && service->MaxCharges() > 0
                            ? static_cast<float>(service->Charges()) / static_cast<float>(service->MaxCharges())
                            : 0.0f);
  if (Image* fist = _fistFillImage.Get()) fist->SetFillAmount(service && service->IsReady() ? 1.0f : 0.0f);
}

bool SuperHitUIController::BelowMaximum() const {
  const SuperHitService* service = _service.Get();
  return service && service->Charges() < service->MaxCharges();
}

void SuperHitUIController::SetButtonsInteractable(bool value) {
  if (Button* fist = _fistButton.Get()) fist->SetInteractable(value);
  // Unlocking does not open the plus button at the maximum, where another charge would be refused.
  if (Button* plus = _plusButton.Get()) plus->SetInteractable(value && BelowMaximum());
}

void SuperHitUIController::RefreshPlusVisibility() {
  if (Button* plus = _plusButton.Get()) plus->gameObject().SetActive(BelowMaximum());
}

// --- the buttons ---------------------------------------------------------------------------

// The answer may come frames later, so it finds the HUD again through a weak reference.
void SuperHitUIController::OnPlusClicked() {
  if (!BelowMaximum()) return;
  // The lock and the flag must be set before the request: RewardAdsAdapter may answer inside
  // ShowRewardAd, and setting them afterwards would lock the HUD again with no answer left to
  // come.
  SetButtonsInteractable(false);
  _awaitingAnswer = true;
  _ads->ShowRewardAd([self = Ref<SuperHitUIController>(this)](bool rewarded) {
    if (SuperHitUIController* hud = self.Get()) hud->OnRewardAnswer(rewarded);
  });
}

// Whatever the answer, the buttons come back: a skipped or failed
// advertisement must not leave the HUD locked.
void SuperHitUIController::OnRewardAnswer(bool rewarded) {
  _awaitingAnswer = false;
  SuperHitService* service = _service.Get();
  // The count can change while the advertisement runs, and SetCharges does not check the maximum,
  // so it is tested again here.
  if (rewarded && service && BelowMaximum()) {
    const int32_t before = service->Charges();
    service->SetCharges(before + 1);
    if (UIPopup* popup = _prizePopup.Get()) popup->Show(PRIZE_TEXT);
    // While subscribed, the HUD has already started this run from the event that SetCharges
    // raised; this replaces it with the same values.
    AnimateRing(before, before + 1, _refillAnimSeconds);
  }
  // This comes after the grant, so a refill that reaches the maximum leaves the plus button
  // locked, and the next line hides it.
  SetButtonsInteractable(true);
  RefreshPlusVisibility();
}

void SuperHitUIController::OnFistClicked() {
  SuperHitService* service = _service.Get();
  if (!service || service->IsReady() || service->Charges() <= 0) return;
  // Read before TryPrepare, which lowers the count; the ring needs the old value as its starting
  // point.
  const int32_t before = service->Charges();
  if (!service->TryPrepare()) return;
  AnimateFist(0, 1, _armUpAnimSeconds);
  // The event raised in TryPrepare started the ring with the refill time; this restarts it so that
  // ring and fist both take the arming time.
  AnimateRing(before, service->Charges(), _armUpAnimSeconds);
  RefreshPlusVisibility();
}

// --- the service's events ------------------------------------------------------------------

void SuperHitUIController::OnChargesChanged(int32_t previous, int32_t current) {
  AnimateRing(previous, current, _refillAnimSeconds);
  RefreshPlusVisibility();
}

void SuperHitUIController::OnFistChargedChanged(bool armed) {
  if (armed) {
    AnimateFist(0, 1, _armUpAnimSeconds);
  } else if (const Image* fist = _fistFillImage.Get()) {
    // Starts from the fill now shown, so a charge spent while the fist is only 0.6 full sinks from
    // 0.6 without first jumping to 1.
    AnimateFist(fist->FillAmount(), 0, _armDownAnimSeconds);
  }
}

// --- the fills -------------------------------------------------------------------------------

void SuperHitUIController::AnimateRing(int32_t fromCount, int32_t toCount, float seconds) {
  const SuperHitService* service = _service.Get();
  if (!service || service->MaxCharges() <= 0) return;
  const float max = static_cast<float>(service->MaxCharges());
  // Without this stop, two routines would write different amounts to the same image on each frame.
  StopRoutine(_ringAnimCo);
  _ringAnimCo = StartRoutine(
      Fill(_ringFillImage, Mathf::Clamp01(fromCount / max), Mathf::Clamp01(toCount / max), std::max(0.0f, seconds)));
}

void SuperHitUIController::AnimateFist(float from, float to, float seconds) {
  StopRoutine(_fistAnimCo);
  _fistAnimCo = StartRoutine(Fill(_fistFillImage, from, to, std::max(0.0f, seconds)));
}

// Eases out of a slow start into a fast end (1 - cos), in real time.
Routine SuperHitUIController::Fill(Ref<Image> image, float from, float to, float duration) {
  if (!image) co_return;
  // A zero duration, which is also what negative settings become, goes straight to the end value
  // without showing `from`.
  if (Mathf::Approximately(duration, 0)) {
    image->SetFillAmount(to);
    co_return;
  }
  image->SetFillAmount(from);
  float t = 0;
  while (true) {
    // The image may be destroyed during the wait for the next frame, so it is looked up again on
    // each pass.
    Image* target = image.Get();
    if (!target) co_return;
    // The last pass writes `to` itself, so the resting fill carries no rounding from the cosine.
    if (t >= duration) {
      target->SetFillAmount(to);
      co_return;
    }
    t += Time::unscaledDeltaTime();
    const float x = Mathf::Clamp01(t / duration);
    // Halfway through, x is 0.5 and e is about 0.29, so a ring going from 0.75 to 1 stands near
    // 0.82.
    const float e = Mathf::Clamp01(1.0f - std::cos(std::numbers::pi_v<float> * x / 2.0f));
    target->SetFillAmount(from + e * (to - from));
    co_await NextFrame();
  }
}

HUSH_REGISTER(SuperHitUIController) {
  type.Base<SceneScript>();
  type.Field("_service", &SuperHitUIController::_service);
  type.Field("_fistButton", &SuperHitUIController::_fistButton);
  type.Field("_plusButton", &SuperHitUIController::_plusButton);
  type.Field("_ringFillImage", &SuperHitUIController::_ringFillImage);
  type.Field("_fistFillImage", &SuperHitUIController::_fistFillImage);
  type.Field("_prizePopup", &SuperHitUIController::_prizePopup);
  type.Field("_refillAnimSeconds", &SuperHitUIController::_refillAnimSeconds);
  type.Field("_armUpAnimSeconds", &SuperHitUIController::_armUpAnimSeconds);
  type.Field("_armDownAnimSeconds", &SuperHitUIController::_armDownAnimSeconds);
}

}  // namespace hush
