// The on-screen controls: a finger (or the mouse in pointer mode) on a
// button holds its action, on the pad it walks, anywhere else it looks.
#include <gtest/gtest.h>

#include "app/desktop/TouchControls.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/PlayerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TouchButton.h"
#include "platform/ui/UISystem.h"
#include "support/SimWorld.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponNumbers.h"

namespace hush {
namespace {

class TouchControlsTest : public SimWorld {
 protected:
  // The player is made before Refresh, which keeps the controls hidden while there is none. The
  // closing step runs a frame before a test asks where a button lies.
  TouchControlsTest() {
    Screen::SetSize(1280, 720);
    Make<PlayerInput>("Player");
    controls.Attach();
    controls.Refresh(false);
    Step(1);
  }
  // A missing control is reported by name and gives the zero point, so the test fails without
  // following a null pointer.
  Vector2 CentreOf(const std::string& name) {
    Transform* found = controls.root()->transform().Find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? found->gameObject().GetComponent<RectTransform>()->ScreenRect().center() : Vector2{};
  }
  TouchControls controls;
};

TEST_F(TouchControlsTest, EachButtonHoldsItsActionWhileTouched) {
  // Walks the controls' own table, so a button added there is tested as well.
  for (const TouchControls::ButtonSpec& spec : TouchControls::BUTTONS) {
    const Vector2 centre = CentreOf(spec.name);
    InputSystem::PointerDown(1, centre);
    Step(1);
    EXPECT_TRUE(Input::GetAction(spec.action)) << spec.name;
    // A second frame without any new pointer event tells a held action from one that lasts a
    // single frame.
    Step(1);
    EXPECT_TRUE(Input::GetAction(spec.action)) << spec.name << " held on";
    InputSystem::PointerUp(1, centre);
    Step(1);
    EXPECT_FALSE(Input::GetAction(spec.action)) << spec.name;
  }
}

TEST_F(TouchControlsTest, DraggingOnThePadWalks) {
  const Vector2 pad = CentreOf("MovePad");
  InputSystem::PointerDown(2, pad);
  // Screen y grows upwards here, so adding 90 drags towards the top.
  InputSystem::PointerMove(2, pad + Vector2{0, 90});  // up the screen is forward
  Step(1);
  EXPECT_GT(Input::GetMove().y, 0.5f);
  EXPECT_NEAR(Input::GetMove().x, 0, 1e-4f);
  InputSystem::PointerUp(2, pad + Vector2{0, 90});
  Step(1);
  EXPECT_EQ(Input::GetMove(), Vector2::zero());
}

TEST_F(TouchControlsTest, DraggingAnywhereElseTurnsTheView) {
  // Near the middle of the 1280 by 720 screen, clear of the pad and the buttons, as the pointer
  // check below confirms.
  const Vector2 start{640, 420};
  InputSystem::PointerDown(0, start);
  // The press gets a frame of its own, so the look read afterwards comes from the move of 100
  // pixels.
  Step(1);
  InputSystem::PointerMove(0, start + Vector2{100, 0});
  Step(1);
  EXPECT_GT(Input::GetLook().x, 0);
  EXPECT_FALSE(Input::IsPointerOverUI(0));
  for (const TouchControls::ButtonSpec& spec : TouchControls::BUTTONS) EXPECT_FALSE(Input::GetAction(spec.action));
}

TEST_F(TouchControlsTest, TheyAreDrawnAsPartOfTheUI) {
  std::vector<UIDrawItem> items;
  UISystem::CollectDrawItems(items);
  int labels = 0;
  for (const UIDrawItem& item : items)
    for (const TouchControls::ButtonSpec& spec : TouchControls::BUTTONS) labels += item.text == spec.label;
  // Five is written out rather than taken from the table, so a new button means changing this and
  // the count below.
  EXPECT_EQ(labels, 5);
  // At least 12 items: a lower bound, since other UI may be drawn too.
  EXPECT_GE(items.size(), 2u + 2 * 5);  // pad and knob, then each button and its label
}

TEST_F(TouchControlsTest, ShownOnlyWhileThereIsAPlayerAndTheGameRuns) {
  ASSERT_NE(controls.root(), nullptr);
  EXPECT_TRUE(controls.root()->activeSelf());
  // True hides the controls although the player is still there, and false brings them back, so
  // each condition is tried alone.
  controls.Refresh(true);
  EXPECT_FALSE(controls.root()->activeSelf());
  controls.Refresh(false);
  EXPECT_TRUE(controls.root()->activeSelf());
  Destroy(*FindObjectOfType<PlayerInput>());
  Step(1);
  controls.Refresh(false);
  EXPECT_FALSE(controls.root()->activeSelf());
}

TEST_F(TouchControlsTest, TheyOutliveSceneLoads) {
  EXPECT_EQ(controls.root()->scene(), &engine.persistentScene());
  controls.Attach();  // a second load's Attach makes no second set
  // Counted by name, because root() would show only one set even if a second had been made.
  int sets = 0;
  for (const auto& object : engine.persistentScene().objects()) sets += object->name() == TouchControls::ROOT_NAME;
  EXPECT_EQ(sets, 1);
}

TEST_F(TouchControlsTest, TheInventoryHidesTheAttackAndWeaponButtonsWithTheCake) {
  // Made after the fixture's Attach, so only a further Attach can hand it the buttons.
  PlayerWeapons& weapons = Make<PlayerWeapons>("Weapons");
  controls.Attach();
  controls.Attach();  // every scene load hands them over; once is enough
  // Exactly one entry in each list shows that the repeated call appended nothing.
  ASSERT_EQ(weapons.actionButtons.size(), 1u);
  ASSERT_EQ(weapons.selectButtons.size(), 1u);
  EXPECT_EQ(weapons.actionButtons[0]->name(), "AttackButton");
  EXPECT_EQ(weapons.selectButtons[0]->name(), "WeaponButton");
  weapons.currentWeapon = WeaponNumbers::CAKE;
  Step(1);
  EXPECT_FALSE(weapons.actionButtons[0]->activeSelf());
  // The use button is in neither list, so choosing the cake leaves it visible.
  EXPECT_TRUE(controls.root()->transform().Find("UseButton")->gameObject().activeSelf());
}

TEST_F(TouchControlsTest, ASceneWithItsOwnControlsKeepsThem) {
  // The fixture has already attached a set, so this Attach must take it down as well as refrain
  // from building another.
  GameObject& own = Make("FistButton");
  own.AddComponent<TouchButton>().action = "attack";
  controls.Attach();
  Step(1);
  EXPECT_EQ(controls.root(), nullptr);
  EXPECT_EQ(FindObject(TouchControls::ROOT_NAME), nullptr);
}

}  // namespace
}  // namespace hush
