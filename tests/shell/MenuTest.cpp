// Walking menus without a pointer, and the death screen's way on.
#include <gtest/gtest.h>

#include <bit>

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/DeathScreen.h"
#include "shell/MenuNavigator.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Drives MenuNavigator through input actions alone and checks which button it selects, highlights
// and presses, then checks that DeathScreen reacts to a knocked-out player. The fixture gives
// every test a menu with two buttons and a click counter for each. Nothing is selected until the
// first arrow key.
class MenuTest : public SimWorld {
 protected:
  // One frame with the action pressed, one with it released.
  void Tap(const char* action) {
    // The released frame matters: without it, a second Tap of the same action would look like one
    // long press.
    InputSystem::SetAction(action, true);
    Step();
    InputSystem::SetAction(action, false);
    Step();
  }
  // The listener keeps a reference to the counter, so clicks must outlive the button.
  Button& AddButton(const std::string& name, Transform& parent, int& clicks) {
    GameObject& object = Make(name, {}, &parent);
    object.AddComponent<Image>();
    Button& button = object.AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  // Declaration order counts here: the buttons are created as children of the menu and bind to the
  // counters, so both must come first.
  MenuNavigator& menu = Make<MenuNavigator>("Menu");
  int play = 0, quit = 0;
  Button& playButton = AddButton("Play", menu.transform(), play);
  Button& quitButton = AddButton("Quit", menu.transform(), quit);
};

TEST_F(MenuTest, ArrowsMoveTheHighlightAndEnterPresses) {
  // With nothing selected, the first Down picks the first button and doesn't skip past it.
  Tap(Input::UI_DOWN);
  EXPECT_EQ(menu.selected(), &playButton);
  EXPECT_EQ(playButton.currentState(), Selectable::SelectionState::Highlighted);
  Tap(Input::UI_DOWN);
  EXPECT_EQ(menu.selected(), &quitButton);
  EXPECT_EQ(playButton.currentState(), Selectable::SelectionState::Normal);
  Tap(Input::UI_DOWN);
  EXPECT_EQ(menu.selected(), &playButton) << "wraps round";
  // Up from Play wraps to Quit, so the submit that follows must press Quit.
  Tap(Input::UI_UP);
  Tap(Input::UI_SUBMIT);
  EXPECT_EQ(quit, 1);
  EXPECT_EQ(play, 0);
}

TEST_F(MenuTest, AnOpenInnerPanelTakesTheKeysAndSlidersMoveSideways) {
  // The panel is a child of the menu with a navigator of its own. While it is active the outer
  // menu must ignore the keys.
  GameObject& panel = Make("Panel", {}, &menu.transform());
  panel.AddComponent<MenuNavigator>();
  GameObject& sliderObject = Make("Quality", {}, &panel.transform());
  sliderObject.AddComponent<Image>();
  Slider& slider = sliderObject.AddComponent<Slider>();
  slider.maxValue = 2;
  slider.wholeNumbers = true;
  Tap(Input::UI_DOWN);
  EXPECT_EQ(menu.selected(), nullptr);
  // The slider moves in whole steps and ends at 2, so the surplus press must leave it there.
  Tap(Input::UI_RIGHT);
  Tap(Input::UI_RIGHT);
  Tap(Input::UI_RIGHT);
  EXPECT_FLOAT_EQ(slider.value, 2);
  Tap(Input::UI_SUBMIT);
  EXPECT_EQ(play + quit, 0) << "the menu below the panel did nothing";
  // Closing the panel hands the keys back. The outer menu never had a selection, so Down starts at
  // Play.
  panel.SetActive(false);
  Tap(Input::UI_DOWN);
  EXPECT_EQ(menu.selected(), &playButton);
}

TEST_F(MenuTest, TheKnockedOutPlayerSeesTheDeathScreenOverAStillWorld) {
  PlayerAvatar& avatar = Make<PlayerAvatar>("Player");
  GameObject& screen = Make("DeathScreen");
  screen.SetActive(false);
  DeathScreen& death = Make<DeathScreen>("Shell");
  death.screen = &screen;
  Step();
  // The first blow leaves the player standing; the second brings the total to 140 and knocks them
  // out.
  avatar.ApplyDamage(40);
  Step();
  EXPECT_FALSE(screen.activeSelf());
  avatar.ApplyDamage(100);
  // No frame runs between the blow and this check, so the screen has to open within the
  // ApplyDamage call.
  EXPECT_TRUE(screen.activeSelf());
  EXPECT_EQ(std::bit_cast<uint32_t>(Time::timeScale()), 1u);
}

}  // namespace
}  // namespace hush
