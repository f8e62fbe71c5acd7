#pragma once
// ImGuiLayer: Dear ImGui for the window: its context, the SDL2 and OpenGL 3
// backends and the fonts, from construction to destruction. The HUD and the
// menus are drawn between BeginFrame and EndFrame.
#include <SDL.h>

#include "app/desktop/UiFonts.h"

namespace hush {

class DesktopWindow;

class ImGuiLayer {
 public:
  explicit ImGuiLayer(DesktopWindow& window);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // True when ImGui takes the event for itself (typing into, or pointing at, a menu).
  bool Handle(const SDL_Event& event);
  void BeginFrame();
  void EndFrame();
  const UiFonts& fonts() const { return _fonts; }
  bool wantsMouse() const;
  bool wantsKeyboard() const;

 private:
  UiFonts _fonts;
};

}  // namespace hush
