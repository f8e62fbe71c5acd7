/*
 * Reads the command line from left to right into a SimOptions and stops at the first mistake, with
 * the reason in error. Each option takes its own words by moving the index on, and what depends on
 * several options is checked after the loop. Usage holds the help text and has to be kept in step
 * with the branches of Parse by hand.
 */
#include "app/common/SimOptions.h"

#include "app/common/ParseNumber.h"

namespace hush {

bool SimOptions::Parse(const std::vector<std::string>& args, SimOptions& out, std::string& error) {
  // Starts from the defaults, so nothing survives from an earlier parse. After a failure, out
  // holds the options read up to that point.
  out = SimOptions{};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only a double dash marks the next option. "--seconds -5" therefore has a value and is
    // refused by the range check, while "--seconds --fps" is told that it needs one.
    const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    // Moves i past the word it returns, so a branch may call it only once.
    auto value = [&]() -> std::string { return hasValue ? args[++i] : std::string(); };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a mistake further along still fails even with --help.
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--captions") {
      out.captions = true;
    } else if (arg == "--profile") {
      out.profile = true;
    } else if (arg == "--exhaustive-physics") {
      out.exhaustivePhysics = true;
    } else if (arg == "--dump") {
      // Every following argument up to the next option is a reference.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) out.dumps.push_back(args[++i]);
    } else if (!hasValue && (arg == "--scene" || arg == "--scenario" || arg == "--seconds" || arg == "--fps" ||
                             arg == "--seed" || arg == "--data-dir" || arg == "--assets" || arg == "--ads-fault")) {
      // Stands before the branches that take a value, so value() always has a word to give them. A
      // new option with a value must be added to this condition too.
      error = arg + " needs a value";
      return false;
    } else if (arg == "--scene") {
      out.scene = value();
    } else if (arg == "--scenario") {
      out.scenario = value();
    } else if (arg == "--data-dir") {
      out.dataDir = value();
    } else if (arg == "--assets") {
      out.assets = value();
    } else if (arg == "--ads-fault") {
      if (!VantorFaults::Parse(value(), out.adsFaults, error)) {
        // Parse has put its own reason in error; the option's name is set in front of it.
        error = "--ads-fault: " + error;
        return false;
      }
    } else if (arg == "--seconds") {
      float seconds = 0;
      // Not "!(seconds < 0)": NaN, infinity and 1e30 would run no frame or never end.
      if (!ParseNumber(value(), seconds) || !(seconds >= 0 && seconds <= MAX_SECONDS)) {
        error = "--seconds expects a number from 0 to " + std::to_string(static_cast<int>(MAX_SECONDS));
        return false;
      }
      out.seconds = seconds;
    } else if (arg == "--fps") {
      // The range is tested in the positive and then negated because NaN fails every comparison:
      // "fps < 1 || fps > 1000" would let it through.
      if (!ParseNumber(value(), out.fps) || !(out.fps >= 1 && out.fps <= 1000)) {
        error = "--fps expects a number from 1 to 1000";
        return false;
      }
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      // Parsed as unsigned 32-bit, so "-1", "1.5" and 4294967296 are all refused and none is
      // wrapped or cut short.
      if (!ParseNumber(value(), seed)) {
        error = "--seed expects a whole number from 0 to 4294967295";
        return false;
      }
      out.seed = seed;
    } else {
      // A stray word ends up here as well: in "--profile x" the flag takes no value, and x is read
      // as an option.
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  // Tested after the loop, so --help and --version lift the need for a scene wherever they stand
  // on the line.
  if (!out.help && !out.version && out.scene.empty()) {
    error = "--scene FILE is required";
    return false;
  }
  return true;
}

const char* SimOptions::Usage() {
  // A raw string: line breaks and quotes print as they stand, and the text must not contain a
  // closing bracket directly followed by a double quote, which would end it.
  return R"(hush-sim: runs a scene headless and prints a trace, one JSON object per line.

usage: hush-sim --scene FILE [--scenario FILE] [--seconds N] [--fps 60] [--seed S]
                [--data-dir DIR] [--assets DIR] [--ads-fault LIST] [--dump REF ...] [--profile]
                [--captions] [--exhaustive-physics] [--version] [--help]

  --scene FILE     the scene file to load; a path not found from the working folder is looked
                   up in the game's content (so "scenes/game.json" works from anywhere)
  --scenario FILE  timed steps: [{"t": 1.0, "do": "call", "ref": "@/Hub:Door", "op": "Open"}, ...]
                   do: set, call, move, walk, look, enter, use, press, hold, release, timescale, ads-fault, dump
  --seconds N      real seconds to run (default: until every step has run, plus one second;
                   10 seconds without a scenario)
  --fps N          frames per second of the fixed frame rate (default 60)
  --seed S         seeds the game's random numbers, so a run repeats exactly
  --data-dir DIR   the folder for prefs and other saved data
  --assets DIR     the game's content (scenes/, sounds/, textures/); default: HUSH_ASSETS, else
                   beside the program (<bin>/../share/hush/assets when installed), else ./assets
  --ads-fault LIST what the simulated advertising SDK gets wrong: init, load, show, skip, slow
                   (comma-separated; a scenario step {"do": "ads-fault", "value": ...} changes it)
  --dump REF ...   values printed at the end: "@/Path:Type.field", "@/Path.active", "@/Path.position"
  --profile        prints on standard error where the frames' time went, by phase of the frame loop
  --captions       traces the sound captions a player would read (kind "caption": state shown,
                   moved, fading or gone; text, side, loudness, object)
  --exhaustive-physics  tests every trigger against everything every step, as if all had moved:
                   slow; the trace must not differ from a normal run
  --version        prints "hush-sim VERSION" and exits

Trace kinds: log, warn, error, analytics, pref, sound, caption, scene, dump; "t" is scaled game time.
Exit status: 0 after a clean run, 1 when a step or a dump failed, 2 for a bad command line,
scene or scenario.
)";
}

}  // namespace hush
