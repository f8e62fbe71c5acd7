/*
 * Drives buttons with simulated pointers and counts the clicks that result. The fixture puts a
 * Button on a box and adds a listener that raises a counter in the test. Clicks come either from
 * pointers pressed, moved and lifted at screen points, or straight from code through
 * UISystem::Click and UISystem::Press. The tests settle what counts as a click, when in a frame it
 * fires, what suppresses it, and how the selection state follows the pointers.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWorld.h"

namespace hush {
namespace {

class ButtonTest : public UIWorld {
 protected:
  ButtonTest() : canvas(MakeCanvas()) {}

  // The listener keeps a reference to the caller's counter, so the button must not be clicked
  // after that counter goes out of scope.
  Button& MakeButton(const std::string& name, Vector2 offset, int& clicks) {
    Button& b = MakeBox(name, canvas, offset).gameObject().AddComponent<Button>();
    b.onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }

  Canvas& canvas;
  // The screen points of boxes made at offsets -200 and 200, so changing an offset in a test means
  // changing these too.
  static constexpr Vector2 LEFT = CENTRE - Vector2{200, 0};
  static constexpr Vector2 RIGHT = CENTRE + Vector2{200, 0};
};

TEST_F(ButtonTest, ClickNeedsDownAndUpOnTheSameButton) {
  int left = 0, right = 0;
  MakeButton("Left", {-200, 0}, left);
  MakeButton("Right", {200, 0}, right);

  Down(1, LEFT);
  EXPECT_EQ(left, 0);  // nothing until the finger lifts
  Up(1, LEFT);
  EXPECT_EQ(left, 1);

  Down(1, LEFT);
  MoveTo(1, RIGHT);
  Up(1, RIGHT);  // slid off onto the other button
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);

  Down(0, RIGHT);
  MoveTo(0, CENTRE);
  // Leaving the button does not cancel the press; what matters is that the pointer goes up on the
  // button it went down on.
  MoveTo(0, RIGHT);  // wandered off and came back
  Up(0, RIGHT);
  EXPECT_EQ(right, 1);
}

TEST_F(ButtonTest, TapWithinOneFrameClicksOnce) {
  int clicks = 0;
  MakeButton("Fist", {0, 0}, clicks);
  Tap(1, CENTRE);
  // The extra frames would expose a tap that was handled more than once.
  Step(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickFiresDuringTheFramesInputPhaseBeforeUpdate) {
  // A script's Update in the same frame must already see the click's effect.
  struct Reader : SceneScript {
    const int* clicks = nullptr;
    // Starting at -1 tells an Update that never ran apart from one that ran before the click,
    // which would leave 0.
    int seenInUpdate = -1;
    void Update() override { seenInUpdate = *clicks; }
  };
  int clicks = 0;
  MakeButton("Fist", {0, 0}, clicks);
  Reader& reader = Make("Reader").AddComponent<Reader>();
  reader.clicks = &clicks;
  // Both events go straight to Input and a single Step follows, so press, release, click and
  // Update share one frame.
  Input::PointerDown(1, CENTRE);
  Input::PointerUp(1, CENTRE);
  Step();
  EXPECT_EQ(reader.seenInUpdate, 1);
}

TEST_F(ButtonTest, ButtonThatCannotBeUsedIgnoresClicks) {
  int clicks = 0;
  Button& button = MakeButton("Fist", {0, 0}, clicks);
  CanvasGroup& hud = canvas.gameObject().AddComponent<CanvasGroup>();
  struct Lock {
    const char* why;
    bool button, group;
  };
  // One lock at a time, so each has to be enough on its own to stop taps, Click and Press alike.
  for (Lock lock : {Lock{"its own flag off", false, true}, Lock{"a group above it locked", true, false}}) {
    SCOPED_TRACE(lock.why);
    button.interactable = lock.button;
    hud.interactable = lock.group;
    Tap(1, CENTRE);
    EXPECT_FALSE(UISystem::Click(button));
    EXPECT_FALSE(UISystem::Press(button.gameObject()));
    EXPECT_EQ(button.currentState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(clicks, 0);
  }
  // The last round left the button's own flag on, so unlocking the group is enough to make it
  // usable again.
  hud.interactable = true;
  EXPECT_TRUE(UISystem::Click(button));
  EXPECT_EQ(clicks, 1);
  button.gameObject().SetActive(false);
  EXPECT_FALSE(UISystem::Click(button));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ScriptedPressClicksTheButtonOfAnObject) {
  int clicks = 0;
  Button& button = MakeButton("Fist", {0, 0}, clicks);
  EXPECT_TRUE(UISystem::Press(button.gameObject()));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(UISystem::Press(Make("NoButton")));
}

TEST_F(ButtonTest, NonInteractableButtonStillBlocksWhatIsBehindIt) {
  int behind = 0, front = 0;
  MakeButton("Behind", {0, 0}, behind);
  // Made later at the same place, Front lies on top and takes the tap even though it cannot act on
  // it.
  MakeButton("Front", {0, 0}, front).interactable = false;
  Tap(1, CENTRE);
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(front, 0);
}

TEST_F(ButtonTest, PressOnAChildGraphicReachesTheButtonAbove) {
  int clicks = 0;
  Button& button = MakeButton("Fist", {0, 0}, clicks);
  Image& icon = MakeBox("Icon", button, {0, 0}, {40, 40});
  // Makes sure the icon really is the topmost hit; otherwise the tap could land on the button
  // directly and prove nothing.
  ASSERT_EQ(UISystem::RaycastAll(CENTRE).front(), &icon);
  Tap(1, CENTRE);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, SelectionStateFollowsPointers) {
  int clicks = 0;
  Button& button = MakeButton("Fist", {0, 0}, clicks);
  using S = Selectable::SelectionState;
  EXPECT_EQ(button.currentState(), S::Normal);
  MoveTo(0, CENTRE);
  EXPECT_EQ(button.currentState(), S::Highlighted);
  Down(0, CENTRE);
  EXPECT_EQ(button.currentState(), S::Pressed);
  MoveTo(0, LEFT);
  EXPECT_EQ(button.currentState(), S::Normal);  // held, but the pointer is outside
  // The mouse is left away from the button. If it still hovered there, the state after the finger
  // lifts below would be Highlighted, not Normal.
  Up(0, LEFT);
  Down(2, CENTRE);
  EXPECT_EQ(button.currentState(), S::Pressed);
  Up(2, CENTRE);
  EXPECT_EQ(button.currentState(), S::Normal);  // a lifted finger hovers nowhere
}

}  // namespace
}  // namespace hush
