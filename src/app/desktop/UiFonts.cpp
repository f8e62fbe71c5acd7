/*
 * Load looks up the two font files with Find, adds the faces to ImGui's atlas and then fills the
 * gaps: the built-in font for a missing regular face, the regular face for a missing bold one. The
 * order of these steps matters, as ImGui takes the first font added as its default.
 */
#include "app/desktop/UiFonts.h"

#include <imgui.h>

#include <filesystem>

#include "platform/engine/Assets.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

constexpr const char* SYSTEM_FONTS = "/usr/share/fonts/truetype/dejavu/";

// Latin with its extensions, Greek and Cyrillic: what DejaVu covers and names are written in.
const ImWchar* GlyphRanges() {
  // Pairs of first and last code point, closed by a 0. The array is static because ImGui keeps the
  // pointer and reads it when the atlas is built.
  static const ImWchar ranges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x2000, 0x206F, 0x20A0,
                                   0x20CF, 0x2100, 0x218F, 0x2190, 0x21FF, 0x25A0, 0x25FF, 0};
  return ranges;
}

ImFont* AddFont(const std::string& file, float size) {
  ImFontConfig config;
  config.OversampleH = 2;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(file.c_str(), size, &config, GlyphRanges());
}

}  // namespace

std::string UiFonts::Find(const std::string& fileName) {
  for (const std::filesystem::path& candidate :
       {Assets::Resolve("fonts/" + fileName), std::filesystem::path(SYSTEM_FONTS) / fileName}) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

UiFonts UiFonts::Load() {
  UiFonts fonts;
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const std::string regular = Find("DejaVuSans.ttf");
  const std::string bold = Find("DejaVuSans-Bold.ttf");
  if (!regular.empty()) {
    fonts.menu = AddFont(regular, MENU_SIZE);  // the first font is ImGui's default: the menus'
    fonts.regular = AddFont(regular, RASTER_SIZE);
  }
  if (!bold.empty()) fonts.bold = AddFont(bold, RASTER_SIZE);
  if (!fonts.regular) {
    Log::Warning("DejaVu Sans not found (assets/fonts or " + std::string(SYSTEM_FONTS) + "); using the built-in font");
    fonts.menu = fonts.regular = atlas.AddFontDefault();
  }
  // Comes after the regular fallback, so bold can end up as the built-in font too.
  if (!fonts.bold) fonts.bold = fonts.regular;
  return fonts;
}

}  // namespace hush
