#pragma once
// ScreenFader: a full-screen image or text (or both) that fades in, holds for
// showLogoDelay seconds, fades out and then opens nextLevelName. The blend
// factor grows with the time since the app started, so a fader in a scene
// entered later simply lands on its colours at once.
#include <cstdint>
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class Image;
class Text;

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

class ScreenFader : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  // Ends the showing phase.
  void ShowLogo() { up = false; }

  // One channel's step towards its target by t (truncated, as the fade always was).
  static uint8_t Blend(uint8_t current, uint8_t target, float t);

  // --- scene-set fields --------------------------------------------------------
  float fadeSpeed = 1.5f;
  float showLogoDelay = 5;
  std::string nextLevelName;
  Color32 colorWhite{255, 255, 255, 0};    // the end of the fade-out
  Color32 colorBlack{255, 255, 255, 255};  // shown while up

  bool up = true;

 private:
  Routine HideLater();
  void FadeImage(Image& image, float t);
  void FadeText(Text& text, float t);
  void OpenNextIfGone(float alpha);

  Ref<Image> _image;
  Ref<Text> _text;
};

}  // namespace hush
