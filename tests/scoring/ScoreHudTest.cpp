// The score HUD and the flying popup it and the combo counter use.
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"
#include "scoring/ScoreUIController.h"
#include "scoring/UIPopup.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Tests the score HUD and its flying popup on a small canvas with an origin, a target and a popup
// resting between them. The popup can be driven directly through Show, or by score.Add once
// MakeHud has built a controller that listens to the service. Text changes are checked straight
// after a call, while movement, fading and hiding need stepped frames. The service has no meter
// here, so a neighbour pays 100 however often it is added.
class ScoreHudTest : public SimWorld {
 protected:
  ScoreHudTest() {
    hud.AddComponent<Canvas>();
    origin = &Element("Origin", {-300, -200});
    target = &Element("Target", {300, 250});
    popupRect = &Element("Popup", {0, 0});
    label = &popupRect->gameObject().AddComponent<Text>();
    // A marker text: tests can tell from it whether Show wrote to the label.
    label->SetText("idle");
    popupRect->gameObject().SetActive(false);  // so its fields are set before it wakes, as a scene does
    popup = &popupRect->gameObject().AddComponent<UIPopup>();
    popup->_origin = origin;
    popup->_target = target;
    popupRect->gameObject().SetActive(true);
  }

  // Positions are relative to the HUD canvas. Origin, target and the popup's resting place at 0, 0
  // lie hundreds of units apart, so a distance below 1 identifies one of them clearly.
  RectTransform& Element(const std::string& name, Vector2 position) {
    RectTransform& rt = Make(name, {}, &hud.transform()).AddComponent<RectTransform>();
    rt.sizeDelta = {80, 40};
    rt.anchoredPosition = position;
    return rt;
  }

  // The object stays inactive until its fields are set, so the controller wakes fully wired.
  // Without the service, _score stays unset while the text and popup are still given.
  ScoreUIController& MakeHud(bool withService) {
    GameObject& object = Make("ScoreHud");
    object.SetActive(false);
    auto& controller = object.AddComponent<ScoreUIController>();
    if (withService) controller._score = &score;
    controller._overallScoreTxt = &total;
    controller._scorePopup = popup;
    object.SetActive(true);
    return controller;
  }

  // Frames of 1/60 s until the popup has finished, at most `limit`.
  int FramesUntilHidden(int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (!popup->isShowing()) return frames;
    }
    // No expected count is near -1, so a popup that never hides fails the comparison.
    return -1;
  }

  // Measured between centres on screen, so the result takes in the canvas and parents as well as
  // anchoredPosition.
  float Distance(const RectTransform& a, const RectTransform& b) {
    return Vector2::Distance(a.ScreenRect().center(), b.ScreenRect().center());
  }

  GameObject& hud = Make("HUD");
  RectTransform* origin = nullptr;
  RectTransform* target = nullptr;
  RectTransform* popupRect = nullptr;
  Text* label = nullptr;
  UIPopup* popup = nullptr;
  ScoreService& score = Make<ScoreService>("Score");
  Text& total = Make<Text>("Total");
};

// --- the score HUD -------------------------------------------------------------

TEST_F(ScoreHudTest, ShowsTheTotalFromTheFirstFrameAndEveryAdditionInTheSameFrame) {
  MakeHud(true);
  Step();
  EXPECT_EQ(total.text, "SCORE: 0");

  score.Add(ScoreType::Neighbor);
  // No frame is stepped after the addition, so the HUD must react to the event itself rather than
  // poll.
  EXPECT_EQ(total.text, "SCORE: 100");
  EXPECT_EQ(label->text, " + 100");
  EXPECT_EQ(label->color.a, 1.0f);

  score.Add(ScoreType::Neighbor);  // the meter-less service pays 100 again
  EXPECT_EQ(total.text, "SCORE: 200");
  EXPECT_EQ(label->text, " + 100");
}

TEST_F(ScoreHudTest, WithoutAScoreServiceTheHudShowsNothing) {
  MakeHud(false);
  // Set after the HUD woke, so a later write by the controller would show.
  total.SetText("untouched");
  Step();
  score.Add(ScoreType::Neighbor);
  EXPECT_EQ(total.text, "untouched");
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(ScoreHudTest, ADisabledHudStopsListening) {
  ScoreUIController& controller = MakeHud(true);
  Step();
  controller.SetEnabled(false);
  score.Add(ScoreType::Neighbor);
  EXPECT_EQ(total.text, "SCORE: 0");
}

// --- the popup -------------------------------------------------------------------

TEST_F(ScoreHudTest, APopupStartsInvisible) {
  EXPECT_EQ(label->color.a, 0.0f);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(ScoreHudTest, APopupWithoutEndsWarnsOnEveryCallAndShowsNothing) {
  popup->_target = nullptr;
  popup->Show(" + 100");
  popup->Show(" + 100");
  // Two calls, two warnings: the message is not limited to the first failure.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Popup: origin/target not set"));
  // The ends are checked before the text is written, so a refused call leaves the label as it was.
  EXPECT_EQ(label->text, "idle");
  EXPECT_EQ(label->color.a, 0.0f);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(ScoreHudTest, FliesFromTheOriginToTheTargetFadingOutThenHides) {
  popup->Show(" + 300");
  Step();  // one frame of waiting, then the flight starts at the origin
  EXPECT_LT(Distance(*popupRect, *origin), 1.0f);
  Seconds(0.6f);
  EXPECT_GT(Distance(*popupRect, *origin), 1.0f);
  EXPECT_GT(Distance(*popupRect, *target), 1.0f);
  EXPECT_GT(label->color.a, 0.0f);
  EXPECT_LT(label->color.a, 1.0f);
  // Together with the earlier steps this makes just over 1.3 s, enough for the whole default
  // flight.
  Seconds(0.7f);
  EXPECT_LT(Distance(*popupRect, *target), 1.0f);
  EXPECT_EQ(label->color.a, 0.0f);
  EXPECT_FALSE(popup->isShowing());
}

struct DurationCase {
  float sceneDuration;
  // Empty means that the call gives no duration and the popup's own applies. Zero is a real value,
  // not a missing one.
  std::optional<float> overrideDuration;
  float seconds;
};

void PrintTo(const DurationCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << "scene " << c.sceneDuration << " call " << (c.overrideDuration ? std::to_string(*c.overrideDuration) : "none")
     << " lasts " << c.seconds;
}

class PopupDurationTest : public ScoreHudTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(PopupDurationTest, LastsTheDurationButNeverLessThanAFraction) {
  popup->_duration = GetParam().sceneDuration;
  popup->Show("x", GetParam().overrideDuration);
  // For 1.2 s this is 1 + 72 = 73 frames. Zero and negative durations are raised to 0.05 s, which
  // gives 1 + 3 = 4.
  const int expected = 1 + static_cast<int>(GetParam().seconds * 60 + 0.5f);  // one frame of waiting first
  EXPECT_NEAR(FramesUntilHidden(expected + 10), expected, 1);
  EXPECT_EQ(label->color.a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Durations, PopupDurationTest,
                         ::testing::Values(DurationCase{1.2f, std::nullopt, 1.2f}, DurationCase{1.2f, 0.5f, 0.5f},
                                           DurationCase{1.2f, 0.0f, 0.05f}, DurationCase{0.0f, std::nullopt, 0.05f},
                                           DurationCase{1.2f, -3.0f, 0.05f}));

TEST_F(ScoreHudTest, ANegativeDelayWaitsOneFrameLikeNoDelay) {
  popup->Show("x", std::nullopt, -1.0f);
  Step();
  // After one step the popup has already jumped from its resting place to the origin.
  EXPECT_LT(Distance(*popupRect, *origin), 1.0f);
}

TEST_F(ScoreHudTest, ADelayHoldsTheFlightBackInRealTime) {
  Time::SetTimeScale(Time::PAUSED);
  popup->Show("x", std::nullopt, 0.5f);
  EXPECT_EQ(label->color.a, 1.0f);  // visible at once, in place
  Seconds(0.25f);
  // Still at its resting place, because half of the delay remains.
  EXPECT_GT(Distance(*popupRect, *origin), 1.0f);
  Seconds(0.3f);
  // The delay has run out although game time stands still. The flight itself follows game time, so
  // the popup stays at the origin.
  EXPECT_LT(Distance(*popupRect, *origin), 1.0f);
}

TEST_F(ScoreHudTest, WhilePausedTheTextDisappearsAfterTheDurationWithoutHavingMoved) {
  Time::SetTimeScale(Time::PAUSED);
  popup->Show(" + 100");
  // Hiding runs on real time and movement on game time, so a paused popup vanishes where its
  // flight began.
  Seconds(1.3f);
  EXPECT_FALSE(popup->isShowing());
  EXPECT_EQ(label->color.a, 0.0f);
  EXPECT_LT(Distance(*popupRect, *origin), 1.0f);
}

TEST_F(ScoreHudTest, ASecondShowRestartsWithTheNewText) {
  popup->Show(" + 100");
  Seconds(1.0f);
  popup->Show(" + 300");
  EXPECT_EQ(label->text, " + 300");
  // The first show had partly faded by now; the restart brings back full opacity.
  EXPECT_EQ(label->color.a, 1.0f);
  Seconds(0.5f);  // past the first show's end
  EXPECT_TRUE(popup->isShowing());
  Seconds(1.0f);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(ScoreHudTest, ShowIsCallableByNameWithTheDefaults) {
  // One argument is passed, so the duration and the delay fall back to their defaults.
  ASSERT_TRUE(Registry::Get().Call(*popup, "Show", "hello"));
  EXPECT_EQ(label->text, "hello");
  EXPECT_TRUE(popup->isShowing());
}

}  // namespace
}  // namespace hush
