/*
 * Drives a toggle and a slider with simulated pointers and checks the value, the graphic that
 * shows it and the listeners that hear of it. Each control reports in two ways: to a lambda on
 * valueChanged and, through a call list, to a ValueProbe operation found by its registered name.
 * Comparing the recorded lists with exact contents also proves that unchanged values send nothing.
 * The slider tests extend the toggle fixture and reuse its canvas, probe and Wire.
 */
#include <gtest/gtest.h>

#include "platform/engine/Registry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWorld.h"
#include "support/TestTypes.h"

namespace hush {

// A scene-wired receiver: records what a call list hands it.
class ValueProbe : public Component {
 public:
  void SetFlag(bool v) { flags.push_back(v); }
  void SetLevel(float v) { levels.push_back(v); }
  std::vector<bool> flags;
  std::vector<float> levels;
};

// These names are the strings that Wire puts into a call list, so both places must agree.
HUSH_TEST_REGISTER(ValueProbe) {
  type.Op("SetFlag", &ValueProbe::SetFlag);
  type.Op("SetLevel", &ValueProbe::SetLevel);
}

namespace {

class ToggleSliderTest : public UIWorld {
 protected:
  ToggleSliderTest() : canvas(MakeCanvas()), probe(Make("Probe").AddComponent<ValueProbe>()) {}

  // Appends a call that targets the probe by object, component and operation name, with no fixed
  // argument, so the probe records the value the control hands over.
  void Wire(CallList& list, const std::string& op) {
    list.AddCall({Ref<GameObject>(&probe.gameObject()), Ref<Component>(&probe), op, nullptr});
  }

  Canvas& canvas;
  ValueProbe& probe;
};

TEST_F(ToggleSliderTest, ToggleFlipsOnClickAndTellsWhoListens) {
  Image& box = MakeBox("Sound", canvas, {0, 0});
  Image& mark = MakeBox("Check", box, {0, 0}, {50, 50});
  Toggle& toggle = box.gameObject().AddComponent<Toggle>();
  toggle.graphic.Reset(&mark);
  std::vector<bool> heard;
  toggle.valueChanged.Add([&](bool on) { heard.push_back(on); });
  Wire(toggle.onValueChanged, "SetFlag");
  // Sets the starting state silently; were it announced, both recorded lists below would begin
  // with an extra true.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_FLOAT_EQ(mark.rendererAlpha(), 1);

  // The check mark covers the centre and is the graphic in front, so the click has to reach the
  // toggle on its parent.
  Tap(1, CENTRE);
  EXPECT_FALSE(toggle.isOn);
  EXPECT_FLOAT_EQ(mark.rendererAlpha(), 0);  // the check mark hides
  EXPECT_FLOAT_EQ(mark.EffectiveAlpha(), 0);
  EXPECT_TRUE(UISystem::Press(box.gameObject()));
  EXPECT_TRUE(toggle.isOn);

  toggle.SetIsOn(true);  // no change, no news
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_EQ(probe.flags, (std::vector<bool>{false, true}));

  toggle.interactable = false;
  Tap(1, CENTRE);
  EXPECT_TRUE(toggle.isOn);
}

class SliderTest : public ToggleSliderTest {
 protected:
  // A 400-unit track centred on screen: x 440..840.
  SliderTest() {
    RectTransform& track = MakeRect("Volume", canvas, {.size = {400, 40}});
    track.gameObject().AddComponent<Image>();
    slider = &track.gameObject().AddComponent<Slider>();
    RectTransform& area = MakeRect("FillArea", track, {});
    area.StretchToParent();
    fill = &MakeRect("Fill", area, {});
    // Layout's default 100x100 would be added to the span between the anchors; with zero, the fill
    // is exactly as wide as its anchors are apart.
    fill->sizeDelta = Vector2::zero();
    // Keeps the fill from taking presses that are meant for the track beneath it.
    fill->gameObject().AddComponent<Image>().raycastTarget = false;
    slider->fillRect.Reset(fill);
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->valueChanged.Add([this](float v) { heard.push_back(v); });
    Wire(slider->onValueChanged, "SetLevel");
  }
  // Screen point at a fraction of the track: 0.25 gives x = 540, and 1.5 gives 1040, which is past
  // the right end.
  static Vector2 At(float fraction) { return {440 + 400 * fraction, 360}; }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsThePointer) {
  Down(1, At(0.25f));
  EXPECT_FLOAT_EQ(slider->value, 2.5f);
  EXPECT_NEAR(fill->ScreenRect().width, 100, 0.01f);  // the fill shows a quarter
  MoveTo(1, At(0.6f));
  EXPECT_FLOAT_EQ(slider->value, 6);
  MoveTo(1, At(1.5f));  // beyond the end
  EXPECT_FLOAT_EQ(slider->value, 10);
  Up(1, At(1.5f));
  MoveTo(1, At(0.1f));  // a pointer that is up drags nothing
  EXPECT_FLOAT_EQ(slider->value, 10);

  // Three entries for five pointer events: the release at the end repeats 10, and the move after
  // it is ignored.
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 6, 10}));
  EXPECT_EQ(probe.levels, heard);
}

TEST_F(SliderTest, WholeNumbersRoundAndUnchangedValuesStayQuiet) {
  slider->wholeNumbers = true;
  Down(1, At(0.33f));    // 3.3
  MoveTo(1, At(0.31f));  // 3.1: still 3
  Up(1, At(0.31f));
  EXPECT_FLOAT_EQ(slider->value, 3);
  EXPECT_EQ(heard, (std::vector<float>{3}));
  // Values set from code are clamped to the range too, so -4 ends at minValue.
  slider->SetValue(-4);
  EXPECT_FLOAT_EQ(slider->value, 0);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, ReversedDirectionFillsFromTheFarEnd) {
  slider->direction = Slider::Direction::RightToLeft;
  Down(1, At(0.25f));
  // A quarter of the way from the left is three quarters from the right: 10 * 0.75 = 7.5, and the
  // fill covers x 540..840.
  EXPECT_FLOAT_EQ(slider->value, 7.5f);
  const Rect r = fill->ScreenRect();
  EXPECT_NEAR(r.xMax(), 840, 0.01f);
  EXPECT_NEAR(r.width, 300, 0.01f);
}

}  // namespace
}  // namespace hush
