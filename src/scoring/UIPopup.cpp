/*
 * Runs a popup as one routine at a time: Show sets the label and starts Play, which waits,
 * refreshes the layout, hands a move and a fade to UIAnimation and hides the label once the
 * duration is over. The _playing handle ties the two together, as Show stops the routine it names
 * and Play clears it on finishing. Awake has to come first, since it finds the label and rectangle
 * that both use.
 */
#include "scoring/UIPopup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIAnimation.h"

namespace hush {
namespace {

// Gives screen fractions, not pixels: a centre at (960, 270) on a 1920 by 1080 screen becomes
// (0.5, 0.25).
Vector2 NormalisedCentre(const RectTransform& element) {
  const Vector2 centre = element.ScreenRect().center();
  const Vector2 screen = Screen::size();
  return {centre.x / screen.x, centre.y / screen.y};
}

// Rectangles must reflect this frame's layout before we read the flight's ends.
void RebuildAllCanvases() {
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (RectTransform* root = canvas->GetComponent<RectTransform>())
      LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

}  // namespace

void UIPopup::Awake() {
  _rt.Reset(GetComponent<RectTransform>());
  _label.Reset(GetComponent<Text>());
  if (Text* label = _label.Get()) label->SetAlpha(0);
}

void UIPopup::Show(const std::string& text) { Show(text, std::nullopt, std::nullopt); }

void UIPopup::Show(const std::string& text, std::optional<float> overrideDuration, std::optional<float> startDelay) {
  if (!_origin || !_target) {
    Log::Warning(gameObject().name() + ": origin/target not set");
    return;
  }
  // Animations already handed over run out on their own.
  if (_playing) StopRoutine(_playing);
  if (Text* label = _label.Get()) {
    label->SetText(text);
    label->SetAlpha(1);
  }
  // An omitted value takes the scene's setting, then the same limits apply: a duration of 0.01
  // becomes 0.05 and a negative delay becomes 0.
  const float duration = Mathf::Max(overrideDuration.value_or(_duration), MIN_DURATION);
  const float delay = Mathf::Max(startDelay.value_or(_defaultStartDelay), 0.0f);
  _playing = StartRoutine(Play(duration, delay));
}

Routine UIPopup::Play(float duration, float startDelay) {
  // Both branches suspend, so Play cannot reach its final clearing of _playing before Show has
  // stored the handle.
  if (startDelay > 0) {
    co_await WaitForSecondsRealtime(startDelay);
  } else {
    co_await NextFrame();
  }
  RebuildAllCanvases();
  // Checked again because either end may have gone during the wait.
  if (_origin && _target) {
    const Vector2 from = NormalisedCentre(*_origin);
    const Vector2 to = NormalisedCentre(*_target);
    if (RectTransform* rt = _rt.Get()) {
      rt->SetPivotScreenPosition(_origin->ScreenRect().center());
      UIAnimation::Move(*rt, from, to, duration, EaseType::CubicOut);
    }
    if (Text* label = _label.Get()) _fade = UIAnimation::Fade(*label, 1, 0, duration);
  }
  co_await WaitForSecondsRealtime(duration);
  // A fade frozen by a paused game would keep writing its start alpha back.
  UIAnimation::Cancel(_fade);
  if (Text* label = _label.Get()) label->SetAlpha(0);
  _playing = {};
}

HUSH_REGISTER(UIPopup) {
  type.Base<SceneScript>();
  type.Field("_origin", &UIPopup::_origin);
  type.Field("_target", &UIPopup::_target);
  type.Field("_duration", &UIPopup::_duration);
  type.Field("_defaultStartDelay", &UIPopup::_defaultStartDelay);
  type.Property("isShowing", &UIPopup::isShowing);
  // The cast picks the one-argument overload, as the bare name would be ambiguous.
  type.Op("Show", static_cast<void (UIPopup::*)(const std::string&)>(&UIPopup::Show));
}

}  // namespace hush
