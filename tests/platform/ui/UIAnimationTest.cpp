/*
 * Runs moves and fades in simulated time and checks their values at the start, midway and at the
 * end, along with how often their completion callbacks fire. Starting an animation applies its
 * first value at once, and stepping time does the rest; a move's end points are fractions of the
 * screen, not pixels or units. The returned handle is used to query or cancel one animation, while
 * CancelAll works by the element. An animation that is cancelled, replaced or left without its
 * element never calls back.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIAnimation.h"
#include "platform/ui/UIWorld.h"

namespace hush {
namespace {

class UIAnimationTest : public UIWorld {
 protected:
  UIAnimationTest() : canvas(MakeCanvas()), popup(MakeRect("Popup", canvas, {.size = {40, 40}})) {}

  // Turns the popup's pixel position back into screen fractions so it can be compared with FROM
  // and TO. The divisors are fixed, so this holds only while the screen stays 1280x720.
  Vector2 Normalised() const { return Vector2::Scale(popup.PivotScreenPosition(), {1.0f / 1280, 1.0f / 720}); }

  Canvas& canvas;
  RectTransform& popup;
  static constexpr Vector2 FROM{0.2f, 0.5f};
  static constexpr Vector2 TO{0.8f, 0.9f};
};

TEST_F(UIAnimationTest, MoveFollowsItsEaseAndLandsOnTimeOnItsTarget) {
  // Each pass reuses the popup, which the next Move puts back at FROM. The move also finishes
  // within its pass, which matters because the callback refers to that pass's completed.
  for (EaseType ease : {EaseType::Linear, EaseType::CubicOut, EaseType::BounceOut, EaseType::ElasticIn}) {
    SCOPED_TRACE(static_cast<int>(ease));
    int completed = 0;
    UIAnimation::Move(popup, FROM, TO, 1.0f, ease, false, [&] { ++completed; });
    EXPECT_NEAR(Normalised().x, FROM.x, 1e-4f);  // placed at its start at once

    Seconds(0.5f);
    // Progress is eased first and then blended: Linear gives 0.5, so x is 0.2 + 0.6 * 0.5 = 0.5.
    const float k = Ease(ease, 0.5f);
    EXPECT_NEAR(Normalised().x, FROM.x + (TO.x - FROM.x) * k, 1e-3f);
    EXPECT_NEAR(Normalised().y, FROM.y + (TO.y - FROM.y) * k, 1e-3f);
    EXPECT_EQ(completed, 0);

    Seconds(0.5f);
    EXPECT_NEAR(popup.PivotScreenPosition().x, 0.8f * 1280, 1e-3f);
    EXPECT_NEAR(popup.PivotScreenPosition().y, 0.9f * 720, 1e-3f);
    EXPECT_EQ(completed, 1);
    Seconds(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Normalised().x, TO.x, 1e-4f);  // and stays there
  }
}

TEST_F(UIAnimationTest, FadesReachTheirAlphaOnTime) {
  Image& image = popup.gameObject().AddComponent<Image>();
  CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
  UIAnimation::Fade(image, 1, 0, 2.0f, EaseType::Linear);
  UIAnimation::Fade(group, 0, 1, 1.0f, EaseType::CubicIn);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_FLOAT_EQ(group.alpha, 0);

  Seconds(0.5f);
  // A quarter of the two-second fade has passed: 1 - 0.5 / 2 = 0.75.
  EXPECT_NEAR(image.color.a, 0.75f, 1e-3f);
  EXPECT_NEAR(group.alpha, Ease(EaseType::CubicIn, 0.5f), 1e-3f);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(UIAnimationTest, PausedGameFreezesAnimationsUnlessTheyRunInRealTime) {
  Image& image = popup.gameObject().AddComponent<Image>();
  Time::SetTimeScale(Time::PAUSED);
  int done = 0;
  UIAnimation::Move(popup, FROM, TO, 1.0f, EaseType::Linear, false, [&] { ++done; });
  // The final true makes this fade run in real time, while the move above follows the stopped game
  // clock.
  UIAnimation::Fade(image, 0, 1, 1.0f, EaseType::Linear, true);
  Seconds(0.5f);
  EXPECT_NEAR(Normalised().x, FROM.x, 1e-5f);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
  Seconds(5);
  EXPECT_NEAR(Normalised().x, FROM.x, 1e-5f);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(image.color.a, 1);

  Time::SetTimeScale(1);
  // The pause used up none of the move's time, so it needs its whole second now.
  Seconds(1);
  EXPECT_EQ(done, 1);
}

TEST_F(UIAnimationTest, CancelledAnimationsStopWhereTheyAreWithoutCompleting) {
  Image& image = popup.gameObject().AddComponent<Image>();
  int done = 0;
  const auto move = UIAnimation::Move(popup, FROM, TO, 1.0f, EaseType::Linear, false, [&] { ++done; });
  UIAnimation::Fade(image, 1, 0, 1.0f, EaseType::Linear, false, [&] { ++done; });
  Seconds(0.5f);
  EXPECT_TRUE(UIAnimation::IsRunning(move));
  UIAnimation::Cancel(move);
  EXPECT_FALSE(UIAnimation::IsRunning(move));
  const float x = Normalised().x;
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(Normalised().x, x);
  // At 0.75 s the fade stands near 0.25; cancelling the move by its handle left it alone, though
  // both belong to the same object.
  EXPECT_LT(image.color.a, 0.5f);  // the fade went on

  UIAnimation::CancelAll(image);
  const float a = image.color.a;
  Seconds(1);
  EXPECT_FLOAT_EQ(image.color.a, a);
  EXPECT_EQ(done, 0);
}

TEST_F(UIAnimationTest, NewFadeOnAnElementReplacesTheRunningOne) {
  Image& image = popup.gameObject().AddComponent<Image>();
  int outDone = 0;
  const auto out = UIAnimation::Fade(image, 1, 0, 1.0f, EaseType::Linear, false, [&] { ++outDone; });
  Seconds(0.5f);
  UIAnimation::Fade(image, 0.5f, 1, 0.5f, EaseType::Linear);
  EXPECT_FALSE(UIAnimation::IsRunning(out));
  // Long enough for the first fade to have ended as well; had it kept running, it would have
  // pulled the alpha to 0 and counted in outDone.
  Seconds(1);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_EQ(outDone, 0);
}

TEST_F(UIAnimationTest, DestroyedElementEndsItsAnimationSilently) {
  int done = 0;
  const auto move = UIAnimation::Move(popup, FROM, TO, 1.0f, EaseType::Linear, false, [&] { ++done; });
  Destroy(popup.gameObject());
  // Twice the move's length, so a callback that was still pending would have fired. From here on
  // the handle is used and the popup is not.
  Seconds(2);
  EXPECT_FALSE(UIAnimation::IsRunning(move));
  EXPECT_EQ(done, 0);
}

TEST_F(UIAnimationTest, CrossFadeAlphaFadesWithoutTouchingTheColour) {
  Image& image = popup.gameObject().AddComponent<Image>();
  image.color = {1, 1, 1, 0.5f};
  image.CrossFadeAlpha(0, 1.0f, false);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(image.color.a, 0.5f);
  // The fade works on a separate factor that multiplies the colour's alpha: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(image.EffectiveAlpha(), 0.25f, 1e-3f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0);
}

}  // namespace
}  // namespace hush
