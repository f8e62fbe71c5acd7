/*
 * Each frame moves the image's colour and the text's alpha a fraction of the way to a target
 * picked by up. Awake puts both at their starting look and starts the wait, which ends by setting
 * up to false. From then on the same blend runs towards the hidden look, and a nearly transparent
 * result opens the next scene.
 */
#include "shell/ScreenFader.h"

#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hush {
namespace {

// Rounds so that a byte turned into a float by ToUnit comes back as the same byte; truncating
// could lose a step every frame.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }
float ToUnit(int channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace

// The difference is a signed int, so fading down works too: 200 towards 100 at 0.25 gives 175.
// From 0 towards 255 at 0.5 gives 127, then 191. At t = 1 it lands exactly on the target.
uint8_t ScreenFader::Blend(uint8_t current, uint8_t target, float t) {
  return static_cast<uint8_t>(current + static_cast<int>((target - current) * t));
}

void ScreenFader::Awake() {
  if (Image* image = GetComponent<Image>()) {
    _image.Reset(image);
    image->SetColor({ToUnit(colorWhite.r), ToUnit(colorWhite.g), ToUnit(colorWhite.b), ToUnit(colorWhite.a)});
  }
  if (Text* text = GetComponent<Text>()) {
    _text.Reset(text);
    text->SetAlpha(0);
  }
  StartRoutine(HideLater());
}

Routine ScreenFader::HideLater() {
  co_await WaitForSeconds(showLogoDelay);
  ShowLogo();
}

void ScreenFader::Update() {
  // With fadeSpeed 1.5 the factor reaches 1 about 0.67 seconds into the run.
  const float t = Mathf::Clamp01(fadeSpeed * Time::time());
  if (Image* image = _image.Get()) FadeImage(*image, t);
  if (Text* text = _text.Get()) FadeText(*text, t);
}

void ScreenFader::FadeImage(Image& image, float t) {
  const Color32 target = up ? colorBlack : colorWhite;
  const Color c = image.color;
  image.SetColor({ToUnit(Blend(ToByte(c.r), target.r, t)), ToUnit(Blend(ToByte(c.g), target.g, t)),
                  ToUnit(Blend(ToByte(c.b), target.b, t)), ToUnit(Blend(ToByte(c.a), target.a, t))});
  // Tested only on the way out, because the fade-in also begins transparent by default.
  if (!up) OpenNextIfGone(image.color.a);
}

void ScreenFader::FadeText(Text& text, float t) {
  const uint8_t alpha = Blend(ToByte(text.color.a), up ? 255 : 0, t);
  text.SetAlpha(ToUnit(alpha));
  if (!up) OpenNextIfGone(text.color.a);
}

void ScreenFader::OpenNextIfGone(float alpha) {
  // Alpha moves in steps of 1/255, so values 0 to 2 pass and 3 (0.0118) does not. An empty name
  // leaves the scene open.
  if (alpha <= 0.01f && !nextLevelName.empty()) SceneManager::Get().LoadScene(nextLevelName);
}

HUSH_REGISTER(ScreenFader) {
  type.Base<SceneScript>();
  type.Field("fadeSpeed", &ScreenFader::fadeSpeed);
  type.Field("showLogoDelay", &ScreenFader::showLogoDelay);
  type.Field("nextLevelName", &ScreenFader::nextLevelName);
  type.Field("up", &ScreenFader::up);
  type.Op("ShowLogo", &ScreenFader::ShowLogo);
}

}  // namespace hush
