#pragma once
// AdPage: the simulated advertising SDK's full-screen advertisement, drawn
// over the game with Dear ImGui while the SDK says one is on screen. It
// counts down, then offers its close button (the advertisement was watched);
// the small skip link closes it early (skipped). While it shows, the game
// below gets no input.
struct ImFont;

namespace hush {

class VantorSimulator;

class AdPage {
 public:
  // Draws the page in the current ImGui frame if one is on screen; true while it is.
  bool Draw(VantorSimulator& sdk, float screenWidth, float screenHeight, ImFont* font);
};

}  // namespace hush
