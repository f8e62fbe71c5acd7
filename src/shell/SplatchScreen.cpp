/*
 * Runs the logo fade and the scene change side by side from one routine. Show hands the fade to a
 * tween that works on its own, then waits for the sum of the same three times and loads the next
 * scene. The two are not linked, so a new step in the fade must also be added to the wait.
 */
#include "shell/SplatchScreen.h"

#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/ColorTween.h"

namespace hush {

void SplatchScreen::Awake() { Time::SetTimeScale(1); }

void SplatchScreen::Start() { StartRoutine(Show()); }

Routine SplatchScreen::Show() {
  if (GameObject* logo = _Logo.Get()) {
    if (auto* renderer = logo->GetComponent<MeshRenderer>()) {
      // Only alpha is animated; the material's own red, green and blue are kept in both end
      // colours.
      Color c = renderer->material().color;
      const Color clear{c.r, c.g, c.b, 0}, opaque{c.r, c.g, c.b, 1};
      // Hides the logo at once, without relying on when the tween takes its first step.
      renderer->material().color = clear;
      // The tween holds a reference and looks it up at each step, so a renderer that has gone is
      // skipped.
      Ref<MeshRenderer> target(renderer);
      ColorTween::Sequence(*logo,
                           [target](Color value) {
                             if (MeshRenderer* r = target.Get()) r->material().color = value;
                           },
                           {{clear, 0},
                            {opaque, _FadeInTime, EaseType::QuartIn},
                            {opaque, _WaitingTime, EaseType::QuartIn},
                            {clear, _FadeOutTime, EaseType::QuadOut}});
    }
  }
  // Outside the checks above, so a missing logo or renderer still leads on, after 3 seconds with
  // the default times.
  co_await WaitForSeconds(_FadeInTime + _WaitingTime + _FadeOutTime);
  SceneManager::Get().LoadScene(_nextScene);
}

HUSH_REGISTER(SplatchScreen) {
  type.Base<SceneScript>();
  type.Field("_Logo", &SplatchScreen::_Logo);
  type.Field("_FadeInTime", &SplatchScreen::_FadeInTime);
  type.Field("_WaitingTime", &SplatchScreen::_WaitingTime);
  type.Field("_FadeOutTime", &SplatchScreen::_FadeOutTime);
  type.Field("_nextScene", &SplatchScreen::_nextScene);
}

}  // namespace hush
