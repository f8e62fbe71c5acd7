/*
 * Ties Dear ImGui to an existing window and its GL context. Events go in through Handle, widgets
 * are submitted between BeginFrame and EndFrame, and EndFrame issues the GL draws. Apart from the
 * fonts, the state lives in ImGui's own current context.
 */
#include "app/desktop/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "app/desktop/DesktopWindow.h"

namespace hush {

ImGuiLayer::ImGuiLayer(DesktopWindow& window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the menus are laid out by code, not remembered in a file
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 6;
  style.FrameRounding = 4;
  style.Colors[ImGuiCol_NavHighlight] = ImVec4(1, 0.84f, 0.25f, 1);  // the keyboard focus, bright on the dark panels
  style.WindowPadding = ImVec2(16, 16);
  style.ItemSpacing = ImVec2(10, 10);
  _fonts = UiFonts::Load();
  ImGui_ImplSDL2_InitForOpenGL(window.window(), window.context());
  // The shader header must match the context: GLSL 330 for desktop GL, 300 es for GLES.
  ImGui_ImplOpenGL3_Init(epoxy_is_desktop_gl() ? "#version 330 core" : "#version 300 es");
}

// The backends go before the context, because their shutdown still uses it.
ImGuiLayer::~ImGuiLayer() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// ImGui sees each event, claimed or not; types outside these two groups are left to the game.
bool ImGuiLayer::Handle(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return wantsMouse();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return wantsKeyboard();
    default:
      return false;
  }
}

void ImGuiLayer::BeginFrame() {
  // The backends come first: they supply the display size, time and input that NewFrame reads.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiLayer::wantsMouse() const { return ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::wantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace hush
