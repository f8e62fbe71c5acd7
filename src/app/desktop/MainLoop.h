#pragma once
// MainLoop: who drives the frames. On the desktop the game loops itself and
// paces each frame; in a browser the page owns the loop and calls one frame per
// display refresh, so the game must return between frames.
#include <functional>

namespace hush {

class MainLoop {
 public:
  // Calls `frame` until it returns false. In a browser it never returns: the
  // page calls `frame` from then on.
  static void Run(std::function<bool()> frame);
  // True where the game must wait out its own frame time (no page to pace it).
  static bool PacesItself();
};

}  // namespace hush
