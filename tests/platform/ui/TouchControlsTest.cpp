/*
 * Puts simulated fingers on the on-screen button, stick and look area and reads the result back
 * through Input, as game code would. A pointer belongs to whatever it first went down on until it
 * lifts: sliding off a button keeps the button held, and a view drag that crosses a button neither
 * stops nor clicks it. Down, MoveTo, Up and Tap step one frame each, while raw Input calls gather
 * several events into a single frame. Per-frame readings, such as GetActionDown and GetLook,
 * therefore have to be checked before the next step.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/TouchLookArea.h"
#include "platform/ui/TouchStick.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWorld.h"

namespace hush {
namespace {

class TouchControlsTest : public UIWorld {
 protected:
  TouchControlsTest() : canvas(MakeCanvas()) {}

  // The action's name also names the object. The box is 100 units wide, so a finger within 50
  // units of its centre on either axis lands on it.
  TouchButton& MakeTouchButton(const std::string& action, Vector2 offset) {
    TouchButton& b = MakeBox(action, canvas, offset).gameObject().AddComponent<TouchButton>();
    b.action = action;
    return b;
  }
  // A 200-unit pad whose centre is at (200, 200) pixels on the reference screen.
  TouchStick& MakeStick() {
    RectTransform& pad = MakeRect(
        "MovePad", canvas, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {200, 200}, .size = {200, 200}});
    // The pad needs a graphic to be found by the hit test; the look area below gets none and so
    // does not count as UI under a finger.
    pad.gameObject().AddComponent<Image>();
    return pad.gameObject().AddComponent<TouchStick>();
  }
  TouchLookArea& MakeLookArea() {
    RectTransform& area = MakeRect("Look", canvas, {});
    area.StretchToParent();
    return area.gameObject().AddComponent<TouchLookArea>();
  }

  Canvas& canvas;
  // Pixels and units agree only on the 1280x720 screen; on a larger one this point must be scaled
  // along with the canvas.
  static constexpr Vector2 PAD{200, 200};
};

TEST_F(TouchControlsTest, TouchButtonHoldsItsActionWhileAFingerIsDown) {
  MakeTouchButton(Input::YELL, {0, 0});
  Down(1, CENTRE);
  EXPECT_TRUE(Input::GetActionDown(Input::YELL));  // in the very frame of the touch
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_TRUE(Input::GetAction(Input::YELL));
    EXPECT_FALSE(Input::GetActionDown(Input::YELL));
  }
  MoveTo(1, {5, 5});  // sliding off does not let go
  EXPECT_TRUE(Input::GetAction(Input::YELL));
  Up(1, {5, 5});
  EXPECT_FALSE(Input::GetAction(Input::YELL));
  EXPECT_TRUE(Input::GetActionUp(Input::YELL));
}

TEST_F(TouchControlsTest, TwoFingersOnOneButtonHoldUntilBothLift) {
  TouchButton& button = MakeTouchButton(Input::ATTACK, {0, 0});
  Down(1, CENTRE);
  Down(2, CENTRE + Vector2{10, 0});
  // The second finger still holds, so the action must depend on the fingers left and not on the
  // latest event.
  Up(1, CENTRE);
  EXPECT_TRUE(Input::GetAction(Input::ATTACK));
  EXPECT_TRUE(button.holding());
  Up(2, CENTRE);
  EXPECT_FALSE(Input::GetAction(Input::ATTACK));
}

TEST_F(TouchControlsTest, TapsAndScriptedPressesGiveOneDown) {
  TouchButton& button = MakeTouchButton(Input::USE, {0, 0});
  // Down and up arrive before the same step, yet the press must still be seen for one frame, or
  // quick taps would be lost.
  Tap(3, CENTRE);
  EXPECT_TRUE(Input::GetActionDown(Input::USE));
  Step();
  EXPECT_FALSE(Input::GetAction(Input::USE));

  EXPECT_TRUE(UISystem::Press(button.gameObject()));
  // A scripted press shows up in the next frame, so a step is needed before the action can be
  // read.
  Step();
  EXPECT_TRUE(Input::GetActionDown(Input::USE));
  Step();
  EXPECT_FALSE(Input::GetAction(Input::USE));
}

TEST_F(TouchControlsTest, DisabledButtonLetsGoOfItsAction) {
  TouchButton& button = MakeTouchButton(Input::DROP, {0, 0});
  Down(1, CENTRE);
  ASSERT_TRUE(Input::GetAction(Input::DROP));
  button.gameObject().SetActive(false);
  Step();
  EXPECT_FALSE(Input::GetAction(Input::DROP));
  // Lifts the finger while the button is inactive, so that the Down further on is a fresh press.
  Up(1, CENTRE);
  button.gameObject().SetActive(true);
  button.interactable = false;
  Down(1, CENTRE);
  EXPECT_FALSE(Input::GetAction(Input::DROP));
}

TEST_F(TouchControlsTest, StickMapsTheFingersOffsetToMove) {
  MakeStick();
  struct Case {
    Vector2 offset;  // pixels from the pad's centre
    Vector2 move;
  };
  // The pad's radius is 100 pixels here, so an offset of 30 reads as 0.3. Beyond the rim the
  // vector's length is limited, not each axis: (-300, 300) keeps its direction and becomes
  // (-0.7071, 0.7071), where limiting each axis would give (-1, 1).
  const Case cases[] = {
      {{0, 0}, {0, 0}},
      {{50, 0}, {0.5f, 0}},  // half the radius to the right
      {{0, 100}, {0, 1}},    // up the screen is forward
      {{0, -30}, {0, -0.3f}},
      {{300, 0}, {1, 0}},  // beyond the rim: full speed, no more
      {{-300, 300}, {-0.7071f, 0.7071f}},
  };
  Down(1, PAD);
  for (const Case& c : cases) {
    MoveTo(1, PAD + c.offset);
    EXPECT_NEAR(Input::GetMove().x, c.move.x, 1e-4f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(Input::GetMove().y, c.move.y, 1e-4f) << c.offset.x << "," << c.offset.y;
  }
  Up(1, PAD + Vector2{50, 0});
  EXPECT_EQ(Input::GetMove(), Vector2::zero());
}

TEST_F(TouchControlsTest, StickReadsTheSameOnALargerScreen) {
  // Set before the touch so the pad is 300 pixels wide, centred at (300, 300); its radius is 150,
  // and 75 pixels read as 0.5.
  Screen::SetSize(1920, 1080);
  TouchStick& stick = MakeStick();
  RectTransform& knob = MakeRect("Knob", stick, {.size = {40, 40}});
  stick.knob.Reset(&knob);
  Down(1, PAD * 1.5f + Vector2{75, 0});  // half the radius, in 1.5x pixels
  EXPECT_NEAR(Input::GetMove().x, 0.5f, 1e-4f);
  EXPECT_NEAR(knob.PivotScreenPosition().x, 300 + 75, 1e-3f);  // the knob sits under the finger
}

TEST_F(TouchControlsTest, LookDragTurnsByDistanceTimesSensitivity) {
  TouchLookArea& look = MakeLookArea();
  look.sensitivity = 0.5f;
  Down(1, {900, 300});
  EXPECT_EQ(Input::GetLook(), Vector2::zero());
  MoveTo(1, {940, 320});
  // The finger moved (40, 20) pixels, halved by the sensitivity.
  EXPECT_EQ(Input::GetLook(), (Vector2{20, 10}));
  Step();
  EXPECT_EQ(Input::GetLook(), Vector2::zero());  // no movement, no turn
  EXPECT_FALSE(Input::IsPointerOverUI(1));

  // Two moves of 10 pixels before one step: 20 pixels in the frame, times 0.5, turn by 10.
  Input::PointerMove(1, {950, 320});
  Input::PointerMove(1, {960, 320});
  Step();
  EXPECT_EQ(Input::GetLook(), (Vector2{10, 0}));  // all of the frame's moves add up
}

TEST_F(TouchControlsTest, LookDragLeavesUiTouchesAlone) {
  MakeLookArea();
  int clicks = 0;
  MakeBox("Pause", canvas, {0, 0}).gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

  Down(1, CENTRE);
  EXPECT_TRUE(Input::IsPointerOverUI(1));
  MoveTo(1, CENTRE + Vector2{200, 0});
  EXPECT_EQ(Input::GetLook(), Vector2::zero());
  EXPECT_TRUE(Input::IsPointerOverUI(1));  // still the button's, off it or not
  Up(1, CENTRE + Vector2{200, 0});
  EXPECT_EQ(clicks, 0);

  Down(2, {100, 600});  // empty screen: the view's
  MoveTo(2, {100, 500});
  EXPECT_FALSE(Input::IsPointerOverUI(2));
  // The sensitivity is left at its default here, so just the sign is checked: dragging down the
  // screen gives a negative y.
  EXPECT_LT(Input::GetLook().y, 0);
  MoveTo(2, CENTRE);  // dragging over the button keeps turning the view
  EXPECT_NE(Input::GetLook(), Vector2::zero());
  EXPECT_FALSE(Input::IsPointerOverUI(2));
  Up(2, CENTRE);
  EXPECT_EQ(clicks, 0);
}

TEST_F(TouchControlsTest, LookAreaWithoutARectangleCoversTheScreenAndTakesTheMouse) {
  // The object has neither a RectTransform nor a canvas above it.
  Make("Look").AddComponent<TouchLookArea>().sensitivity = 1;
  Down(0, {10, 10});
  MoveTo(0, {13, 14});
  EXPECT_EQ(Input::GetLook(), (Vector2{3, 4}));
}

TEST_F(TouchControlsTest, StickAndLookWorkWithTwoFingersAtOnce) {
  MakeLookArea().sensitivity = 1;
  MakeStick();
  // Raw Input calls put both fingers into the same frame. The look area spans the pad as well, yet
  // the finger on the pad steers the stick and the other one turns the view.
  Input::PointerDown(1, PAD + Vector2{0, 50});
  Input::PointerDown(2, {1000, 400});
  Input::PointerMove(2, {1010, 400});
  Step();
  EXPECT_NEAR(Input::GetMove().y, 0.5f, 1e-4f);
  EXPECT_EQ(Input::GetLook(), (Vector2{10, 0}));
  EXPECT_TRUE(Input::IsPointerOverUI(1));
  EXPECT_FALSE(Input::IsPointerOverUI(2));
}

}  // namespace
}  // namespace hush
