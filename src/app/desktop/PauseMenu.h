#pragma once
// PauseMenu: the menu over the paused game, drawn with Dear ImGui widgets:
// Resume (not behind an end screen), Settings (mouse sensitivity, invert Y, field of view, master,
// music and effects volume, graphics quality and anti-aliasing), Quit to
// menu and Quit game. Settings take effect while the sliders move; the
// caller applies and saves them.
#include "app/desktop/ControlsPage.h"
#include "app/desktop/GameSettings.h"

struct ImFont;

namespace hush {

class PauseMenu {
 public:
  enum class Choice { None, Resume, QuitToMenu, QuitGame };

  void Open(const GameSettings& current);
  void Close() { _open = false; }
  bool isOpen() const { return _open; }

  // Draws the menu in the current ImGui frame; what the player chose this frame.
  // Without a main menu to go back to, only "Quit game" is offered.
  Choice Draw(float screenWidth, float screenHeight, bool hasMainMenu, ImFont* font);

  const GameSettings& settings() const { return _settings; }

  // The panel's size follows the screen (and the player's scale), so it reads
  // the same on a phone and on a large monitor: its width and its text scale.
  struct Layout {
    float width, textScale;
  };
  static Layout LayoutFor(float screenWidth, float screenHeight, float uiScale);
  // True once after a setting changed.
  bool TakeSettingsChange();
  // The remapping list under Settings > Controls (opened with the bindings in use).
  ControlsPage& controls() { return _controls; }
  void ShowSettings() { _showSettings = true; }
  // Esc or the controller's B: one page back; false on the first page (the caller closes the menu).
  bool Back();
  enum class Page { Main, Settings, Controls };
  Page page() const { return _showControls ? Page::Controls : _showSettings ? Page::Settings : Page::Main; }
  void ShowControls() {
    _showSettings = true;
    _showControls = true;
  }

 private:
  void DrawSettings();

  bool _open = false;
  bool _showSettings = false;
  bool _showControls = false;
  bool _focusFirst = false;  // the menu just opened: its first button takes the keyboard's focus
  Page _drawnPage = Page::Main;
  ControlsPage _controls;
  bool _changed = false;
  GameSettings _settings;
  Layout _layout{420, 1};
};

}  // namespace hush
