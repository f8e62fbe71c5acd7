#pragma once
// DesktopWindow: the SDL window and its OpenGL 3.3 core context (GLES 3
// where that is all there is), windowed or fullscreen, resizable.
#include <SDL.h>

#include <memory>
#include <string>

namespace hush {

class DesktopWindow {
 public:
  struct Settings {
    std::string title = "Hush";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
  };

  // Null, with the reason, when no window or context can be made.
  static std::unique_ptr<DesktopWindow> Open(const Settings& settings, std::string& error);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void Swap() { SDL_GL_SwapWindow(window()); }
  void ToggleFullscreen();
  bool fullscreen() const;
  // Holds the mouse (relative motion, hidden cursor) or lets it go.
  void CaptureMouse(bool capture);
  bool hasFocus() const;

  // Window coordinates (what events use) and drawable pixels (what GL draws).
  void Size(int& width, int& height) const { SDL_GetWindowSize(window(), &width, &height); }
  void DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window(), &width, &height); }
  bool vsync() const { return _vsync; }
  std::string glDescription() const;

  SDL_Window* window() const { return _window.get(); }
  SDL_GLContext context() const { return _context.get(); }

 private:
  struct WindowCloser {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  };
  struct ContextCloser {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
  };
  DesktopWindow() = default;
  std::unique_ptr<SDL_Window, WindowCloser> _window;
  std::unique_ptr<void, ContextCloser> _context;  // declared after the window: goes first
  bool _vsync = false;
};

}  // namespace hush
