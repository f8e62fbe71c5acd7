/*
 * Opens an SDL window with an OpenGL context and reports on its state. Open sets the framebuffer
 * attributes, then makes the window, the context and the swap interval, in an order where later
 * steps rely on earlier ones. Fullscreen, focus and mouse capture are asked of SDL on every call
 * instead of being stored, so changes made outside this class are seen too.
 */
#include "app/desktop/DesktopWindow.h"

#include <epoxy/gl.h>

namespace hush {
namespace {

// SDL keeps these attributes between calls, so a second attempt has to set all three again: core
// 3.3 first, then ES 3.0.
SDL_GLContext MakeContext(SDL_Window* window, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Settings& settings, std::string& error) {
  // These must come before SDL_CreateWindow, which chooses the window's pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.width, settings.height, flags);
  if (!window) {
    error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  // Ownership passes at once, so the return below for a missing context also destroys the window.
  w->_window.reset(window);
  SDL_GLContext context = MakeContext(window, false);
  if (!context) context = MakeContext(window, true);
  if (!context) {
    error = std::string("no OpenGL 3.3 or GLES 3 context: ") + SDL_GetError();
    return nullptr;
  }
  w->_context.reset(context);
  SDL_GL_MakeCurrent(window, context);
  // Adaptive vsync first (a late frame tears rather than halving the rate), then plain.
  w->_vsync = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  // The interval is set explicitly, since a new context may start with vsync on.
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  return w;
}

void DesktopWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window(), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void DesktopWindow::CaptureMouse(bool capture) {
  // Asking for the state already in force does nothing, so callers may repeat the request freely.
  if (static_cast<bool>(SDL_GetRelativeMouseMode()) == capture) return;
  SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
}

bool DesktopWindow::hasFocus() const { return (SDL_GetWindowFlags(window()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

std::string DesktopWindow::glDescription() const {
  const auto text = [](GLenum what) {
    // glGetString gives null when it fails, for instance without a current context, and a
    // std::string must not be built from null.
    const auto* s = reinterpret_cast<const char*>(glGetString(what));
    return std::string(s ? s : "?");
  };
  return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace hush
