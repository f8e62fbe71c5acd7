/*
 * Calls the frame function back to back until it returns false.
 */
#include "app/desktop/MainLoop.h"

namespace hush {

void MainLoop::Run(std::function<bool()> frame) {
  while (frame()) {
  }
}

bool MainLoop::PacesItself() { return true; }

}  // namespace hush
