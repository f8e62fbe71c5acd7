/*
 * Draws the advertisement from a snapshot of the SDK's page taken on each call, keeping no state
 * of its own. Backdrop and poster go to the background draw list, the countdown and buttons to a
 * borderless window, and a click goes back through ClosePage. It must run inside an ImGui frame.
 */
#include "app/desktop/AdPage.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "platform/ads/VantorSimulator.h"

namespace hush {
namespace {

constexpr ImU32 BACKDROP = IM_COL32(18, 22, 48, 255);
constexpr ImU32 BANNER = IM_COL32(250, 200, 60, 255);

// The advertisement itself: a poster for earplugs, fitting for this building.
void DrawPoster(ImDrawList& draw, ImVec2 centre, float scale, ImFont* font) {
  const float w = 520 * scale, h = 260 * scale;
  draw.AddRectFilled(ImVec2(centre.x - w / 2, centre.y - h / 2), ImVec2(centre.x + w / 2, centre.y + h / 2), BANNER,
                     24 * scale);
  const float size = (font ? font->FontSize : 20) * 1.6f * scale;
  const char* lines[] = {"SLEEP TIGHT EARPLUGS", "the neighbours can't reach you", "(advertisement)"};
  for (int i = 0; i < 3; ++i) {
    const float s = i == 0 ? size : size * 0.6f;
    const ImVec2 extent = ImGui::CalcTextSize(lines[i]);
    // CalcTextSize measures at the current font size, so k converts to the drawn size: 200 wide at
    // 20 becomes 320 at 32. This relies on Draw having pushed the same font.
    const float k = s / ImGui::GetFontSize();
    draw.AddText(font, s, ImVec2(centre.x - extent.x * k / 2, centre.y - h / 2 + (40 + i * 70) * scale),
                 IM_COL32(30, 30, 50, 255), lines[i]);
  }
}

}  // namespace

bool AdPage::Draw(VantorSimulator& sdk, float screenWidth, float screenHeight, ImFont* font) {
  const VantorAdPage page = sdk.Page();
  if (!page.visible) return false;
  if (font) ImGui::PushFont(font);
  ImDrawList& draw = *ImGui::GetBackgroundDrawList();  // over the HUD, under the buttons
  draw.AddRectFilled(ImVec2(0, 0), ImVec2(screenWidth, screenHeight), BACKDROP);
  DrawPoster(draw, ImVec2(screenWidth / 2, screenHeight * 0.45f), std::fmin(screenWidth / 1280, screenHeight / 720),
             font);

  // The pivot (1, 0) pins the top right corner, so the window grows leftwards as its text changes.
  ImGui::SetNextWindowPos(ImVec2(screenWidth - 24, 24), ImGuiCond_Always, ImVec2(1, 0));
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoBackground;
  ImGui::SetNextWindowFocus();
  if (ImGui::Begin("###adpage", nullptr, flags)) {
    if (page.canClose) {
      // `page` is a copy, so after a click this frame is still drawn to its end and returns true.
      if (ImGui::Button("Close  X", ImVec2(140, 44))) sdk.ClosePage();
      ImGui::TextUnformatted("Reward earned");
    } else {
      char label[64];
      // Rounded up, so 0.2 s left still reads 1.
      std::snprintf(label, sizeof label, "Reward in %d s", static_cast<int>(std::ceil(page.secondsLeft)));
      ImGui::TextUnformatted(label);
      if (ImGui::SmallButton("Skip")) sdk.ClosePage();
    }
  }
  // ImGui wants End even when Begin returned false.
  ImGui::End();
  if (font) ImGui::PopFont();
  return true;
}

}  // namespace hush
