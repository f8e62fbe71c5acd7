// The pause menu walked with keys alone: Down moves the focus, Enter presses,
// Esc goes one page back -- through Dear ImGui's own keyboard navigation, as the game runs it.
#include <gtest/gtest.h>
#include <imgui.h>

#include "app/desktop/PauseMenu.h"

namespace hush {
namespace {

class PauseMenuKeysTest : public ::testing::Test {
 protected:
  PauseMenuKeysTest() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1280, 720);
    io.DeltaTime = 1.0f / 60;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    io.KeyMap[ImGuiKey_DownArrow] = KEY_DOWN;
    io.KeyMap[ImGuiKey_UpArrow] = KEY_UP;
    io.KeyMap[ImGuiKey_Enter] = KEY_ENTER;
    io.KeyMap[ImGuiKey_Space] = KEY_SPACE;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    menu.Open(GameSettings{});
  }
  ~PauseMenuKeysTest() override { ImGui::DestroyContext(); }

  // A frame with `key` down (or none), then one with it up, as a key press is seen.
  PauseMenu::Choice Press(int key) {
    PauseMenu::Choice choice = Frame(key);
    const PauseMenu::Choice after = Frame(-1);
    return choice != PauseMenu::Choice::None ? choice : after;
  }
  PauseMenu::Choice Frame(int key) {
    ImGuiIO& io = ImGui::GetIO();
    for (bool& down : io.KeysDown) down = false;
    if (key >= 0) io.KeysDown[key] = true;
    ImGui::NewFrame();
    const PauseMenu::Choice choice = menu.Draw(1280, 720, true, nullptr);
    ImGui::Render();
    return choice;
  }

  static constexpr int KEY_DOWN = 1, KEY_UP = 2, KEY_ENTER = 3, KEY_SPACE = 4;
  PauseMenu menu;
};

TEST_F(PauseMenuKeysTest, DownEnterAndBackWalkThePages) {
  for (int i = 0; i < 3; ++i) Frame(-1);  // the first button takes the focus
  EXPECT_EQ(Press(KEY_DOWN), PauseMenu::Choice::None);
  EXPECT_EQ(Press(KEY_ENTER), PauseMenu::Choice::None);
  EXPECT_EQ(menu.page(), PauseMenu::Page::Settings) << "Down from Resume, then Enter, opens Settings";
  EXPECT_TRUE(menu.Back()) << "Esc goes back a page";
  EXPECT_EQ(menu.page(), PauseMenu::Page::Main);
  EXPECT_FALSE(menu.Back()) << "on the first page Esc leaves the menu";
  for (int i = 0; i < 3; ++i) Frame(-1);
  EXPECT_EQ(Press(KEY_ENTER), PauseMenu::Choice::Resume) << "the focus is back on the first button";
  EXPECT_FALSE(menu.isOpen());
}

}  // namespace
}  // namespace hush
