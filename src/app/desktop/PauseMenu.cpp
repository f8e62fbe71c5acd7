#include "app/desktop/PauseMenu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include <utility>

#include "platform/engine/Time.h"

namespace hush {
namespace {

constexpr float DESIGN_HEIGHT = 720;  // the screen height the menu's sizes are chosen for

bool WideButton(const char* label) {
  const bool clicked = ImGui::Button(label, ImVec2(-1, ImGui::GetFontSize() * 2));  // 40 px at 20 px text
  // Enter presses the focused button too (ImGui's own keyboard navigation presses with Space).
  const ImGuiIO& io = ImGui::GetIO();
  const int enter = io.KeyMap[ImGuiKey_Enter], padEnter = io.KeyMap[ImGuiKey_KeyPadEnter];
  const bool enterPressed =
      (enter >= 0 && ImGui::IsKeyPressed(enter, false)) || (padEnter >= 0 && ImGui::IsKeyPressed(padEnter, false));
  return clicked || (ImGui::IsItemFocused() && enterPressed);
}

bool Percent(const char* label, float& value) {
  float percent = value * 100;
  if (!ImGui::SliderFloat(label, &percent, 0, 100, "%.0f%%")) return false;
  value = percent / 100;
  return true;
}

}  // namespace

void PauseMenu::Open(const GameSettings& current) {
  _open = true;
  _showSettings = false;
  _showControls = false;
  _focusFirst = true;
  _changed = false;
  _settings = current.Clamped();
}

PauseMenu::Layout PauseMenu::LayoutFor(float screenWidth, float screenHeight, float uiScale) {
  const float textScale = std::clamp(screenHeight / DESIGN_HEIGHT, 0.75f, 3.0f) * uiScale;
  const float width = std::min(420 * textScale, screenWidth * 0.95f);
  return {width, std::min(textScale, width / 420)};
}

bool PauseMenu::Back() {
  if (_controls.capturing()) return true;  // the waiting row takes Esc itself
  _focusFirst = true;
  if (_showControls) {
    _showControls = false;
    return true;
  }
  if (_showSettings) {
    _showSettings = false;
    return true;
  }
  return false;
}

bool PauseMenu::TakeSettingsChange() { return std::exchange(_changed, false); }

PauseMenu::Choice PauseMenu::Draw(float screenWidth, float screenHeight, bool hasMainMenu, ImFont* font) {
  if (!_open) return Choice::None;
  Choice choice = Choice::None;
  if (font) ImGui::PushFont(font);
  // Dim the paused game behind the menu.
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(screenWidth, screenHeight),
                                                IM_COL32(0, 0, 0, 110));
  ImGui::SetNextWindowPos(ImVec2(screenWidth * 0.5f, screenHeight * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  _layout = LayoutFor(screenWidth, screenHeight, _settings.uiScale);
  // The remapping table needs room for three columns.
  const float width = _showControls ? std::min(screenWidth * 0.95f, _layout.width * 1.6f) : _layout.width;
  ImGui::SetNextWindowSize(ImVec2(width, 0), ImGuiCond_Always);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
  const char* title = _showControls ? "Controls###pause" : _showSettings ? "Settings###pause" : "Paused###pause";
  // A new page (or the menu just opened) puts the focus on its first item.
  const bool focusFirst = std::exchange(_focusFirst, false) || page() != _drawnPage;
  _drawnPage = page();
  if (focusFirst) ImGui::SetNextWindowFocus();
  if (ImGui::Begin(title, nullptr, flags)) {
    ImGui::SetWindowFontScale(_layout.textScale);
    if (focusFirst) ImGui::NavInitWindow(ImGui::GetCurrentWindow(), true);
    // The focus is always drawn, not only once a key has moved it: keys and
    // controllers start from a visible place.
    ImGui::GetCurrentContext()->NavDisableHighlight = false;
    if (_showControls) {
      _controls.Draw();
      ImGui::Spacing();
      if (WideButton("Back")) _showControls = false;
    } else if (_showSettings) {
      DrawSettings();
      ImGui::Spacing();
      if (WideButton("Controls: keys and controller")) _showControls = true;
      if (WideButton("Back")) _showSettings = false;
    } else {
      // Behind an end screen there is no game to go back to: only settings and the way out.
      if (!Time::ended() && WideButton("Resume")) choice = Choice::Resume;
      if (WideButton("Settings")) _showSettings = true;
      if (hasMainMenu && WideButton("Quit to menu")) choice = Choice::QuitToMenu;
      if (WideButton("Quit game")) choice = Choice::QuitGame;
    }
  }
  ImGui::End();
  if (font) ImGui::PopFont();
  if (choice != Choice::None) _open = false;
  return choice;
}

void PauseMenu::DrawSettings() {
  ImGui::PushItemWidth(_layout.width * 0.55f);
  bool changed = false;
  ImGui::TextUnformatted("Controls");
  changed |= ImGui::SliderFloat("Mouse sensitivity", &_settings.mouseSensitivity, GameSettings::MIN_SENSITIVITY,
                                GameSettings::MAX_SENSITIVITY, "%.2f");
  changed |= ImGui::Checkbox("Invert Y", &_settings.invertY);
  changed |= ImGui::SliderFloat("Field of view", &_settings.fieldOfView, GameSettings::MIN_FIELD_OF_VIEW,
                                GameSettings::MAX_FIELD_OF_VIEW, "%.0f deg");
  ImGui::Separator();
  ImGui::TextUnformatted("Sound");
  changed |= Percent("Master volume", _settings.masterVolume);
  changed |= Percent("Music volume", _settings.musicVolume);
  changed |= Percent("Effects volume", _settings.effectsVolume);
  static constexpr const char* CAPTION_MODES[] = {"Auto (when sound is off)", "On", "Off"};
  changed |= ImGui::Combo("Captions", &_settings.captions, CAPTION_MODES, 3);
  ImGui::Separator();
  ImGui::TextUnformatted("Graphics");
  // The stored quality runs from 0, the richest, to 2, the cheapest.
  static constexpr const char* QUALITY_NAMES[] = {"High", "Medium", "Low"};
  changed |= ImGui::SliderInt("Quality", &_settings.quality, 0, 2, QUALITY_NAMES[_settings.Clamped().quality]);
  bool antialiasing = _settings.antialiasing != 0;
  if (ImGui::Checkbox("Anti-aliasing", &antialiasing)) {
    _settings.antialiasing = antialiasing ? 1 : 0;
    changed = true;
  }
  changed |= ImGui::SliderFloat("HUD and menu scale", &_settings.uiScale, GameSettings::MIN_UI_SCALE,
                                GameSettings::MAX_UI_SCALE, "%.2fx");
  ImGui::PopItemWidth();
  if (changed) {
    _settings = _settings.Clamped();
    _changed = true;
  }
}

}  // namespace hush
