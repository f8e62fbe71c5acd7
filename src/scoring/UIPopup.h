#pragma once
// UIPopup: a short text that flies from one point of the HUD to another while
// it fades out (" + 300" towards the score, " Combo X3", the super hit
// reward). It sits on a UI element with a Text and starts invisible. The
// flight and fade run in game time; the hide at the end runs in real time, so
// a popup never lingers on a paused screen.
#include <optional>
#include <string>

#include "platform/engine/SceneScript.h"
#include "platform/ui/UIAnimation.h"

namespace hush {

class RectTransform;
class Text;

class UIPopup : public SceneScript {
 public:
  static constexpr float MIN_DURATION = 0.05f;

  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  // Shows `text` once with the scene's duration and start delay. A show that
  // is still running restarts with the new text.
  void Show(const std::string& text);
  void Show(const std::string& text, std::optional<float> overrideDuration,
            std::optional<float> startDelay = std::nullopt);

  // --- queries -----------------------------------------------------------------
  bool isShowing() const { return static_cast<bool>(_playing); }

  // --- scene-set fields ----------------------------------------------------------
  Ref<RectTransform> _origin;  // where the popup starts
  Ref<RectTransform> _target;  // where it ends
  float _duration = 1.2f;      // seconds, at least MIN_DURATION
  float _defaultStartDelay = 0;

 private:
  Routine Play(float duration, float startDelay);

  Ref<RectTransform> _rt;
  Ref<Text> _label;
  RoutineHandle _playing;
  UIAnimation::Handle _fade;
};

}  // namespace hush
