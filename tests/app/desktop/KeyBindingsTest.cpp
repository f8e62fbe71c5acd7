// Remapped keys and buttons: they drive the player, survive a restart (the
// PrefStore's file), show their conflicts, and the README lists the defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/desktop/ControlsPage.h"
#include "app/desktop/DeviceInput.h"
#include "app/desktop/KeyBindings.h"
#include "platform/input/Input.h"
#include "platform/kit/PlayerInput.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Screen.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Sends made-up SDL events through the bindings, the device input and the controls page, and
// checks which action comes out. Bindings are loaded from a PrefStore and handed to DeviceInput;
// an event handled there reaches the player's input after an Update and a world step. ControlsPage
// works on bindings of its own and changes them when a waiting row captures a press. The README's
// table is compared with the text made from the default bindings.
SDL_Event KeyEvent(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}

// Gives the tests a player whose input can be read, and a helper that presses one key for a single
// frame.
class KeyBindingsTest : public SimWorld {
 protected:
  // The forward walk the player's input reads after `key` went down, one frame.
  float ForwardWith(DeviceInput& devices, SDL_Scancode key) {
    // The order matters: the event is noted, Update passes it on, and the step lets the player
    // read it.
    devices.Handle(KeyEvent(key, true));
    devices.Update(FRAME);
    Step(1);
    const float forward = player.Move().y;
    // Let go again, so the next call does not start with this key still held.
    devices.Handle(KeyEvent(key, false));
    devices.Update(FRAME);
    Step(1);
    return forward;
  }
  PlayerInput& player = Make<PlayerInput>("Player");
};

TEST_F(KeyBindingsTest, ARemappedKeyWalksThePlayerAndSurvivesARestart) {
  {
    PrefStore prefs(dataFolder / "prefs.json");
    KeyBindings mine = KeyBindings::Load(prefs);
    // Binding replaces the action's old key, which is why W stops working below.
    ASSERT_TRUE(mine.BindKey(Input::MOVE_FORWARD, SDL_SCANCODE_I));
    ASSERT_TRUE(mine.BindButton(Input::JUMP, SDL_CONTROLLER_BUTTON_RIGHTSTICK));
    mine.Save(prefs);
    ASSERT_TRUE(prefs.Save());
  }
  // Opened after the first store is gone, so the bindings can have come only from the file.
  const PrefStore reopened(dataFolder / "prefs.json");  // the next start of the game
  DeviceInput devices;
  devices.SetBindings(KeyBindings::Load(reopened));
  EXPECT_FLOAT_EQ(ForwardWith(devices, SDL_SCANCODE_I), 1) << "I walks forward now";
  EXPECT_FLOAT_EQ(ForwardWith(devices, SDL_SCANCODE_W), 0) << "W no longer does";
  EXPECT_FLOAT_EQ(ForwardWith(devices, SDL_SCANCODE_S), -1) << "other keys keep their defaults";
  EXPECT_STREQ(devices.bindings().ActionForButton(SDL_CONTROLLER_BUTTON_RIGHTSTICK), Input::JUMP);
  // The pad works the same way: A no longer jumps once the right stick has taken over.
  EXPECT_EQ(devices.bindings().ActionForButton(SDL_CONTROLLER_BUTTON_A), nullptr);
}

TEST_F(KeyBindingsTest, DefaultsAreNotStoredAndBadStoredNamesKeepTheDefault) {
  PrefStore prefs(dataFolder / "prefs.json");
  KeyBindings::Defaults().Save(prefs);
  // Save writes only what differs from the defaults.
  EXPECT_FALSE(prefs.HasKey("Keys.jump"));
  prefs.SetString("Keys.jump", "NoSuchKey");
  prefs.SetString("Pad.use", "nonsense");
  // An unknown key or button name is passed over without spoiling the rest of the table.
  EXPECT_EQ(KeyBindings::Load(prefs), KeyBindings::Defaults());
}

TEST_F(KeyBindingsTest, ConflictsNameTheOtherActionAndTheKey) {
  KeyBindings mine = KeyBindings::Defaults();
  EXPECT_TRUE(mine.ConflictsOf(Input::USE).empty());
  // A key already in use is accepted; the clash is reported, not prevented.
  mine.BindKey(Input::USE, SDL_SCANCODE_SPACE);
  mine.BindButton(Input::YELL, SDL_CONTROLLER_BUTTON_X);
  // Space clashes with Jump and the pad's x with Yell, so Use lists both, the key first. Jump
  // shares only Space and lists one.
  EXPECT_EQ(mine.ConflictsOf(Input::USE), (std::vector<std::string>{"Jump (Space)", "Yell (x)"}));
  EXPECT_EQ(mine.ConflictsOf(Input::JUMP), std::vector<std::string>{"Use (Space)"});
  EXPECT_FALSE(mine.BindKey("noSuchAction", SDL_SCANCODE_K));
}

TEST(KeyBindingsReadme, TheReadmesControlsAreTheDefaultTable) {
  const char* source = std::getenv("HUSH_SOURCE_DIR");  // ctest sets it; it runs the tests there too
  // If the file cannot be opened the text stays empty, and the missing marker is reported below.
  std::ifstream in(std::string(source && *source ? source : ".") + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  // The first marker includes its line break, so the compared text starts exactly at the table.
  const std::string begin = "<!-- controls: made from KeyBindings -->\n", end = "<!-- controls end -->";
  const size_t from = readme.find(begin), to = readme.find(end);
  ASSERT_NE(from, std::string::npos) << "README.md has no controls table";
  ASSERT_NE(to, std::string::npos);
  // The length leaves out the marker itself: with from at 100, a marker of 40 characters and to at
  // 500, it compares 360 characters starting at 140.
  EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()), KeyBindings::Defaults().ControlsMarkdown())
      << "put `hush --controls` between the markers in README.md";
}

}  // namespace
}  // namespace hush

namespace hush {
namespace {

TEST(ControlsPage, AWaitingRowTakesTheNextKeyOrButtonAndEscCancels) {
  ControlsPage page;
  page.Open(KeyBindings::Defaults());
  EXPECT_FALSE(page.Capture(KeyEvent(SDL_SCANCODE_K, true))) << "nothing waits: the game keeps the key";
  // The second argument chooses what the row waits for: false for a key, true for a pad button.
  page.WaitFor(Input::USE, false);
  EXPECT_TRUE(page.Capture(KeyEvent(SDL_SCANCODE_K, true)));
  EXPECT_FALSE(page.capturing());
  EXPECT_TRUE(page.TakeChange());
  EXPECT_STREQ(page.bindings().ActionForKey(SDL_SCANCODE_K), Input::USE);

  page.WaitFor(Input::JUMP, false);
  // Esc counts as handled, so it does not also reach the game, but it ends the wait without
  // binding anything.
  EXPECT_TRUE(page.Capture(KeyEvent(SDL_SCANCODE_ESCAPE, true)));
  EXPECT_FALSE(page.capturing());
  // This also shows that the earlier TakeChange used up the change made with K.
  EXPECT_FALSE(page.TakeChange()) << "Esc cancels";
  EXPECT_STREQ(page.bindings().ActionForKey(SDL_SCANCODE_SPACE), Input::JUMP);

  page.WaitFor(Input::JUMP, true);
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
  EXPECT_TRUE(page.Capture(pad));
  EXPECT_TRUE(page.TakeChange());
  EXPECT_STREQ(page.bindings().ActionForButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Input::JUMP);
}

}  // namespace
}  // namespace hush
