// hush: the game in a window, or the headless demo where there is no display.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "HushVersion.h"
#include "RegisterGameTypes.h"
#include "app/common/RegisterSimTypes.h"
#include "app/desktop/DesktopApp.h"
#include "app/desktop/DesktopOptions.h"
#include "app/desktop/HeadlessDemo.h"
#include "app/desktop/KeyBindings.h"
#include "platform/engine/Assets.h"

namespace {

// Opens SDL's video; returns why it cannot, or nothing when it did.
std::string OpenDisplay() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as unset.
  auto set = [](const char* v) { return v && *v; };
  // A named SDL driver is enough without a display, as SDL's dummy driver needs none.
  if (!set(driver) && !set(x11) && !set(wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("SDL: ") + SDL_GetError();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  hush::RegisterGameTypes();
  hush::RegisterSimTypes();
  const std::vector<std::string> args(argv + 1, argv + argc);
  hush::DesktopOptions options;
  std::string error;
  if (!hush::DesktopOptions::Parse(args, options, error)) {
    std::cerr << "hush: " << error << "\n" << hush::DesktopOptions::Usage();
    return hush::DesktopApp::EXIT_BAD_INPUT;
  }
  // Controls and version are answered before the assets are looked for, so they work without them.
  if (options.controls) {
    std::cout << hush::KeyBindings::Defaults().ControlsMarkdown();
    return hush::DesktopApp::EXIT_OK;
  }
  if (options.version) {
    std::cout << "hush " << hush::VERSION << "\n";
    return hush::DesktopApp::EXIT_OK;
  }
  // Has to come before Assets::Found() below. The path is made absolute against the working
  // directory of this moment.
  if (!options.assets.empty()) hush::Assets::SetRootOverride(std::filesystem::absolute(options.assets));
  // Help and a scene named in the options get past this check without assets.
  if (!options.help && options.scene.empty() && !hush::Assets::Found()) {
    std::cerr << "hush: " << hush::Assets::MissingMessage() << "\n";
    return hush::DesktopApp::EXIT_BAD_INPUT;
  }
  if (options.help) {
    std::cout << hush::DesktopOptions::Usage();
    return hush::DesktopApp::EXIT_OK;
  }
  // A missing display is not an error in itself: the demo runs with the same options and its
  // result becomes the exit status.
  if (const std::string reason = OpenDisplay(); !reason.empty()) {
    std::cerr << "hush: no display (" << reason << "); running the headless demo instead\n";
    return hush::HeadlessDemo::Run(options, std::cout);
  }
  int status = 0;
  {
    // The inner block destroys the app before SDL_Quit, so its destructor still runs with SDL up.
    hush::DesktopApp app(options);
    status = app.Run();
  }
  SDL_Quit();
  return status;
}
