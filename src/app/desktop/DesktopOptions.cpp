/*
 * Turns the command line into a DesktopOptions value or a single error message. Parse walks the
 * arguments once, left to right, through an ArgReader that keeps the position, and an option that
 * takes values pulls them from that same reader. The first failure ends the walk, its message
 * already written into the caller's error string through the reader's reference. The check that
 * involves two options waits until the loop is done. Usage only returns the help text.
 */
#include "app/desktop/DesktopOptions.h"

#include "app/common/ParseNumber.h"

namespace hush {
namespace {

// rfind from position 0 tests just the start of the string. Only a double dash counts, so "-5" or
// "-h" can still be taken as a value, while "--5" cannot.
bool IsOption(const std::string& arg) { return arg.rfind("--", 0) == 0; }

// Reads the value after an option, or says which option lacks one.
class ArgReader {
 public:
  // Both arguments are kept by reference, so the list and the error string must outlive the
  // reader.
  ArgReader(const std::vector<std::string>& args, std::string& error) : _args(args), _error(error) {}

  bool More() const { return _i < _args.size(); }
  // The index is not checked here: call it only after More() has returned true.
  const std::string& Next() { return _args[_i++]; }
  // On failure neither the position nor `out` changes. For "--scene --touch" the message is
  // "--scene needs a value", because the next option is not swallowed as a file name.
  bool Value(const std::string& option, std::string& out) {
    if (_i >= _args.size() || IsOption(_args[_i])) return Fail(option + " needs a value");
    out = _args[_i++];
    return true;
  }
  // Both bounds are inclusive. T is deduced from `out`, `min` and `max` together, so literals must
  // have the exact type of the target, such as 0u for a uint32_t. The negated range test also
  // turns away a NaN, for which both comparisons are false.
  template <class T> bool Number(const std::string& option, T& out, T min, T max, const char* what) {
    std::string text;
    if (!Value(option, text)) return false;
    if (!ParseNumber(text, out) || !(out >= min && out <= max)) return Fail(option + " expects " + what);
    return true;
  }
  // The result is false in every case, so a caller can report and fail in one expression.
  bool Fail(std::string message) {
    _error = std::move(message);
    return false;
  }

 private:
  const std::vector<std::string>& _args;
  std::string& _error;
  size_t _i = 0;
};

}  // namespace

bool DesktopOptions::Parse(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
  // Options from an earlier call must not survive. After a failure `out` holds whatever was read
  // before the error.
  out = DesktopOptions{};
  ArgReader r(args, error);
  while (r.More()) {
    const std::string arg = r.Next();
    bool ok = true;
    if (arg == "--help" || arg == "-h")
      out.help = true;
    else if (arg == "--version")
      out.version = true;
    else if (arg == "--trace")
      out.trace = true;
    else if (arg == "--controls")
      out.controls = true;
    else if (arg == "--menu") {
      ok = r.Value(arg, out.menu);
      // The page is checked only if there was one, so a missing value keeps its own message.
      if (ok && out.menu != "pause" && out.menu != "settings" && out.menu != "controls")
        ok = r.Fail("--menu expects pause, settings or controls");
    } else if (arg == "--fullscreen")
      out.fullscreen = true;
    else if (arg == "--touch")
      out.touch = true;
    else if (arg == "--scene")
      ok = r.Value(arg, out.scene);
    else if (arg == "--data-dir")
      ok = r.Value(arg, out.dataDir);
    else if (arg == "--assets")
      ok = r.Value(arg, out.assets);
    else if (arg == "--script")
      ok = r.Value(arg, out.script);
    else if (arg == "--ads-fault") {
      std::string list, why;
      // A missing value stops at the &&, keeping the message from Value. A bad list goes on to
      // Fail, whose false becomes the result.
      ok = r.Value(arg, list) && (VantorFaults::Parse(list, out.adsFaults, why) || r.Fail("--ads-fault: " + why));
    } else if (arg == "--width")
      ok = r.Number(arg, out.width, 64, 16384, "a width from 64 to 16384 pixels");
    else if (arg == "--height")
      ok = r.Number(arg, out.height, 64, 16384, "a height from 64 to 16384 pixels");
    else if (arg == "--bench-frames")
      ok = r.Number(arg, out.benchFrames, 1, 1000000, "a frame count from 1");
    else if (arg == "--seed") {
      // Read into a plain integer because out.seed is optional: a given seed of 0 remains distinct
      // from no seed at all.
      uint32_t seed = 0;
      ok = r.Number(arg, seed, 0u, 4294967295u, "a whole number from 0 to 4294967295");
      out.seed = seed;
    } else if (arg == "--screenshot-at") {
      float t = 0;
      // Takes two arguments in a fixed order, the time and then the file; a bad time stops before
      // the file is read.
      ok = r.Number(arg, t, 0.0f, 86400.0f, "SECONDS FILE") && r.Value(arg, out.screenshotFile);
      out.screenshotAt = t;
    } else {
      // Arguments without dashes end up here too, since values have already been consumed by their
      // options.
      ok = r.Fail("unknown option '" + arg + "'");
    }
    if (!ok) return false;
  }
  // Tested after the loop so that the order of the two options does not matter. A benchFrames of 0
  // means the option was not given, as its minimum is 1, while screenshotAt is tested for
  // presence, so a time of 0 counts.
  if (out.benchFrames > 0 && out.screenshotAt) return r.Fail("--bench-frames and --screenshot-at do not mix");
  return true;
}

// The raw string is printed as laid out here, line breaks and indentation included. Its defaults
// are typed by hand, so a change to DEFAULT_WIDTH or DEFAULT_HEIGHT has to be repeated in the
// text.
const char* DesktopOptions::Usage() {
  return R"(hush: the game in a window.

usage: hush [--scene FILE] [--data-dir DIR] [--assets DIR] [--seed S] [--fullscreen] [--width W --height H]
            [--screenshot-at T FILE] [--bench-frames N] [--script FILE] [--touch] [--ads-fault LIST]
            [--menu PAGE] [--trace] [--controls] [--version] [--help]

  --scene FILE            the scene to start in (default: assets/scenes/game.json)
  --data-dir DIR          where settings and scores are kept (default: $XDG_DATA_HOME/hush)
  --assets DIR            the game's content (scenes/, sounds/, textures/); default: HUSH_ASSETS,
                          else beside the program (<bin>/../share/hush/assets when installed),
                          else ./assets
  --seed S                seeds the game's random numbers
  --fullscreen            fills the screen (F11 or Alt+Enter switches while playing)
  --width W --height H    the window size in pixels (default 1280x720)
  --screenshot-at T FILE  writes the frame drawn T seconds after start to FILE (PNG) and exits
  --bench-frames N        draws N frames as fast as it can, prints milliseconds per frame, exits
  --script FILE           runs a hush-sim scenario against the live game (scripted walks);
                          "hold"/"release" of moveForward, moveBack, moveLeft, moveRight walk,
                          of lookLeft, lookRight, lookUp, lookDown turn the view
  --touch                 the mouse presses the on-screen controls instead of turning the view
                          (Tab switches while playing)
  --ads-fault LIST        what the simulated advertising SDK gets wrong: init, load, show, skip, slow
                          (comma-separated)
  --menu PAGE             starts with the pause menu open at PAGE: pause, settings or controls
                          (for screenshots of the menus)
  --trace                 without a display, prints the headless demo's JSON-lines trace (as
                          hush-sim does) instead of its readable account
  --controls              prints the default keys and controller buttons (a Markdown table) and exits;
                          the settings' Controls list remaps them
  --version               prints "hush VERSION" and exits

Without a display hush says so, runs the headless demo instead and tells what it played.
)";
}

}  // namespace hush
