#pragma once
// PauseMenu: the menu over the paused game, drawn with Dear ImGui widgets:
// Resume (not behind an end screen), Settings (mouse sensitivity, invert Y, field of view, master,
// music and effects volume, graphics quality and anti-aliasing), Quit to
// menu and Quit game. Settings take effect while the sliders move; the
// caller applies and saves them.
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
  // True once after a setting changed.
  bool TakeSettingsChange();

private:
  void DrawSettings();

  bool _open = false;
  bool _showSettings = false;
  bool _changed = false;
  GameSettings _settings;
};

}  // namespace hush
