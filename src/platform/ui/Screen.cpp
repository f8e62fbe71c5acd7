/*
 * Keeps the shared pixel size at one or more each way and restores the default on a static reset.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/engine/StaticState.h"

namespace hush {

void Screen::SetSize(int width, int height) {
  _width = std::max(1, width);
  _height = std::max(1, height);
}

HUSH_STATIC_RESET(Screen) { Screen::SetSize(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT); }

}  // namespace hush
