#pragma once
// Application: what the running program knows about itself -- its store
// identifier (package name) and version, both set by the build -- and the
// request to quit, which the front-end honours at the end of its frame.
#include <string>

namespace hush {

class Application {
 public:
  static std::string identifier();
  static std::string version();

  // Asks the front-end to end the program after this frame.
  static void Quit() { _quitRequested = true; }
  static bool quitRequested() { return _quitRequested; }
  static void ClearQuitRequest() { _quitRequested = false; }

 private:
  static inline bool _quitRequested = false;
};

}  // namespace hush
