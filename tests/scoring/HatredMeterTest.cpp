// The hatred meter's drain and display, and the combo counter that rides on it.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scoring/ComboUIController.h"
#include "scoring/HatredMeter.h"
#include "scoring/ScoreService.h"
#include "scoring/UIPopup.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Checks the hatred meter frame by frame, then the combo counter fed by both the meter and the
// score service. The first fixture holds a lone meter whose private value the tests set directly,
// or fill with Bump, before stepping simulated frames. The second adds a score service, a popup
// and a counter, so one score.Add runs through the counter to the popup's text. Time moves when a
// test calls Step or Seconds, so several additions in a row share one frame.
class HatredMeterTest : public SimWorld {
 protected:
  // Frames until the meter reads 0, at most `limit`.
  int FramesUntilEmpty(int limit) {
    // Steps before it reads, so the result includes the frame in which the meter reaches 0.
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (meter.Value() <= 0) return frames;
    }
    // Lies far from the expected counts, 60 at the least, so a meter that drains too slowly fails
    // the comparison.
    return -1;
  }

  HatredMeter& meter = Make<HatredMeter>("Hatred");
};

struct DrainCase {
  // The scale counts twice in the drain: at 0.5 a frame takes a quarter of the normal amount, so 4
  // s become 16.
  float timeScale;
  float seconds;
};

void PrintTo(const DrainCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << "scale " << c.timeScale << " lasts " << c.seconds << " s";
}

class HatredDrainTest : public HatredMeterTest, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(HatredDrainTest, AFullMeterEmptiesInFourSecondsOverTheTimeScaleSquared) {
  Time::SetTimeScale(GetParam().timeScale);
  Step();  // first frame: the meter is still empty and stays so
  meter.Bump();
  // Adding a half before the cast rounds to the nearest frame: 4 s give 240, 16 s give 960.
  const int expected = static_cast<int>(GetParam().seconds * 60 + 0.5f);
  const int frames = FramesUntilEmpty(expected + 5);
  // One frame of slack absorbs the rounding error that hundreds of small float subtractions build
  // up.
  EXPECT_NEAR(frames, expected, 1);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, HatredDrainTest,
                         ::testing::Values(DrainCase{1.0f, 4.0f}, DrainCase{0.5f, 16.0f}, DrainCase{2.0f, 1.0f}));

TEST_F(HatredMeterTest, ReportsEveryDrainingFrameAndTheFrameItEmptiesThenFallsSilent) {
  meter._value = 0.05f;  // 12 frames of drain at 60 fps
  std::vector<float> reported;
  meter.OnChanged.Add([&](float v) { reported.push_back(v); });
  Seconds(1);
  ASSERT_GE(reported.size(), 12u);
  // A full second is about 60 frames, so a meter that kept reporting at 0 would far exceed this.
  // The thirteenth report allows for a sliver left by rounding.
  ASSERT_LE(reported.size(), 13u);
  EXPECT_LT(reported.front(), 0.05f);
  EXPECT_EQ(reported.back(), 0.0f);  // clamped, not negative
  EXPECT_EQ(meter.Value(), 0.0f);
}

TEST_F(HatredMeterTest, BumpFillsExactlyAndIsReported) {
  meter._value = 0.3f;
  float reported = -1;
  meter.OnChanged.Add([&](float v) { reported = v; });
  meter.Bump();
  EXPECT_EQ(meter.Value(), 1.0f);
  EXPECT_EQ(reported, 1.0f);
}

TEST_F(HatredMeterTest, TheBarShowsTheValueAsItsWidthAloneAndTheIconWhileAnythingIsLeft) {
  GameObject& bar = Make("Bar");
  // Odd starting values show that y and z are set to 1 rather than kept.
  bar.transform().SetLocalScale({0.2f, 3, 4});
  GameObject& icon = Make("Icon");
  meter._bar = &bar.transform();
  meter._icon = &icon;
  meter._value = 0.5f;
  Step();
  const Vector3 scale = bar.transform().localScale();
  // Compared with the live value, because the step has already drained the meter to about 0.496.
  EXPECT_FLOAT_EQ(scale.x, meter.Value());
  EXPECT_EQ(scale.y, 1.0f);
  EXPECT_EQ(scale.z, 1.0f);
  EXPECT_TRUE(icon.activeSelf());

  Seconds(2.5f);  // empties after 2 s
  EXPECT_EQ(meter.Value(), 0.0f);
  EXPECT_FALSE(icon.activeSelf());
}

TEST_F(HatredMeterTest, AMeterAboveOneFromTheSceneIsClampedOnItsFirstFrame) {
  meter._value = 3;
  Step();
  EXPECT_LE(meter.Value(), 1.0f);
  // One frame of drain costs 1/240, so a value clamped to 1 still reads about 0.996.
  EXPECT_GT(meter.Value(), 0.99f);
}

// --- combos ---------------------------------------------------------------------

class ComboTest : public SimWorld {
 protected:
  // The counter's object is inactive while its fields are filled in, so the counter wakes with its
  // service, meter and popup already in place.
  ComboTest() {
    score._hatred = &meter;
    GameObject& origin = Make("Origin");
    origin.AddComponent<RectTransform>();
    GameObject& target = Make("Target");
    target.AddComponent<RectTransform>();
    GameObject& popupObject = Make("ComboPopup");
    popupObject.AddComponent<RectTransform>();
    label = &popupObject.AddComponent<Text>();
    popup = &popupObject.AddComponent<UIPopup>();
    popup->_origin = origin.GetComponent<RectTransform>();
    popup->_target = target.GetComponent<RectTransform>();

    GameObject& hud = Make("Combo");
    hud.SetActive(false);
    combo = &hud.AddComponent<ComboUIController>();
    combo->_score = &score;
    combo->_hatred = &meter;
    combo->_comboPopup = popup;
    hud.SetActive(true);
    Step();
  }

  ScoreService& score = Make<ScoreService>("Score");
  HatredMeter& meter = Make<HatredMeter>("Hatred");
  Text* label = nullptr;
  UIPopup* popup = nullptr;
  ComboUIController* combo = nullptr;
};

TEST_F(ComboTest, TheFirstSuccessIsNoComboTheSecondWithinFourSecondsShowsX2) {
  score.Add(ScoreType::Neighbor);
  EXPECT_EQ(combo->ComboCount(), 1);
  EXPECT_FALSE(popup->isShowing());

  Seconds(3.5f);
  score.Add(ScoreType::Prop);
  EXPECT_EQ(combo->ComboCount(), 2);
  EXPECT_TRUE(popup->isShowing());
  EXPECT_EQ(label->text, " Combo X2");

  // No frame passes between these two additions, and the meter is still above 0, so the count goes
  // on to 3.
  score.Add(ScoreType::Prop);
  EXPECT_EQ(label->text, " Combo X3");
}

TEST_F(ComboTest, TheCountFallsBackWhenTheMeterRunsDryAndStaysAcrossIt) {
  score.Add(ScoreType::Neighbor);
  score.Add(ScoreType::Neighbor);
  EXPECT_EQ(combo->ComboCount(), 2);
  // Just past the 4 s a full meter lasts, so the count has dropped back without a new success.
  Seconds(4.1f);
  EXPECT_EQ(meter.Value(), 0.0f);
  EXPECT_EQ(combo->ComboCount(), 1);
  score.Add(ScoreType::Neighbor);  // the first frame after the meter emptied
  EXPECT_EQ(combo->ComboCount(), 1);
}

TEST_F(ComboTest, AMeterThatStartsAboveZeroMakesTheFirstSuccessTheSecondOfACombo) {
  meter._value = 0.5f;
  Step();
  score.Add(ScoreType::Neighbor);
  EXPECT_EQ(combo->ComboCount(), 2);
  EXPECT_EQ(label->text, " Combo X2");
}

TEST_F(ComboTest, WithoutAMeterEverySuccessIsTheFirst) {
  // The meter is taken away while the object is inactive, so the counter comes back without one.
  combo->gameObject().SetActive(false);
  combo->_hatred = nullptr;
  combo->gameObject().SetActive(true);
  score._hatred = nullptr;
  for (int i = 0; i < 3; ++i) score.Add(ScoreType::Neighbor);
  EXPECT_EQ(combo->ComboCount(), 1);
  EXPECT_FALSE(popup->isShowing());
}

TEST_F(ComboTest, ADisabledCounterHearsNothing) {
  combo->SetEnabled(false);
  score.Add(ScoreType::Neighbor);
  score.Add(ScoreType::Neighbor);
  // The count rests at 1 even before a success; two additions that were heard would have made it
  // 2.
  EXPECT_EQ(combo->ComboCount(), 1);
}

}  // namespace
}  // namespace hush
