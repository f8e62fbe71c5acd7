// The browser's side of MainLoop: the page calls one frame per display refresh.
#include <emscripten.h>

#include <utility>

#include "app/desktop/MainLoop.h"

namespace hush {

namespace {
std::function<bool()>& Frame() {
  static std::function<bool()> frame;
  return frame;
}

void OneFrame() {
  if (!Frame()()) emscripten_cancel_main_loop();
}
}  // namespace

// Never returns: the browser unwinds main() without destroying what lives on
// its stack (the app), and calls OneFrame from then on.
void MainLoop::Run(std::function<bool()> frame) {
  Frame() = std::move(frame);
  emscripten_set_main_loop(OneFrame, 0, true);
}

bool MainLoop::PacesItself() { return false; }

}  // namespace hush
