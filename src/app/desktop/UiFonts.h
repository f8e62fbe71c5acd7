#pragma once
// UiFonts: the faces the UI and the menus are drawn with, added to Dear
// ImGui's font atlas: DejaVu Sans regular and bold (the game's assets/fonts
// first, else the system's), rasterised large so HUD text scales down
// cleanly, and a menu size. Without the files ImGui's own font stands in,
// with one warning.
#include <string>

struct ImFont;

namespace hush {

struct UiFonts {
  static constexpr float RASTER_SIZE = 40;  // pixels the HUD faces are rasterised at
  static constexpr float MENU_SIZE = 20;

  ImFont* regular = nullptr;
  ImFont* bold = nullptr;
  ImFont* menu = nullptr;

  // Needs a current ImGui context whose atlas is not built yet.
  static UiFonts Load();
  // The first of the files that exists, or empty.
  static std::string Find(const std::string& fileName);
};

}  // namespace hush
