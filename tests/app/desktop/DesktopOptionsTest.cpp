// The windowed game's command line: what it accepts and what it refuses.
#include <gtest/gtest.h>

#include "app/desktop/DesktopOptions.h"

namespace hush {
namespace {

// Parse takes the arguments as a list, fills an options struct and reports failure through its
// result and an error text. The tests call it directly and compare fields, with no window
// involved. This helper serves the command lines that must be accepted and shows the error text if
// one is not. The refused ones call Parse themselves, since they need that text.
DesktopOptions Parsed(const std::vector<std::string>& args) {
  DesktopOptions options;
  std::string error;
  EXPECT_TRUE(DesktopOptions::Parse(args, options, error)) << error;
  return options;
}

TEST(DesktopOptions, NothingGivenPlaysTheDefaultSceneWindowed) {
  const DesktopOptions o = Parsed({});
  EXPECT_TRUE(o.scene.empty());
  EXPECT_FALSE(o.fullscreen);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  // Being optional, the time can tell no screenshot from one at second 0.
  EXPECT_FALSE(o.screenshotAt.has_value());
  // Zero can stand for no benchmark because the command line refuses it as a value.
  EXPECT_EQ(o.benchFrames, 0);
}

TEST(DesktopOptions, EveryOptionLandsInItsField) {
  // Options with no value, one value and two values are mixed in one line, so taking a word too
  // many or too few would shift all that follows. The screenshot option takes both the time and
  // the file.
  const DesktopOptions o = Parsed({"--scene",
                                   "assets/scenes/game.json",
                                   "--data-dir",
                                   "/tmp/d",
                                   "--seed",
                                   "42",
                                   "--fullscreen",
                                   "--width",
                                   "800",
                                   "--height",
                                   "600",
                                   "--screenshot-at",
                                   "3.5",
                                   "out.png",
                                   "--script",
                                   "walk.json",
                                   "--touch",
                                   "--ads-fault",
                                   "skip,slow",
                                   "--assets",
                                   "/opt/hush/assets",
                                   "--trace",
                                   "--version"});
  EXPECT_EQ(o.scene, "assets/scenes/game.json");
  EXPECT_EQ(o.assets, "/opt/hush/assets");
  EXPECT_TRUE(o.trace);
  EXPECT_TRUE(o.version);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  // The fallback of -1 makes a missing time fail the comparison instead of reading an empty
  // optional.
  EXPECT_FLOAT_EQ(o.screenshotAt.value_or(-1), 3.5f);
  EXPECT_EQ(o.screenshotFile, "out.png");
  EXPECT_EQ(o.script, "walk.json");
  EXPECT_TRUE(o.touch);
  // The list is split at the comma, and comparing whole structs also proves that no other fault
  // was switched on.
  EXPECT_EQ(o.adsFaults, (VantorFaults{.skip = true, .slow = true}));
  // Parsed on its own because a benchmark is refused together with a screenshot, as the table of
  // bad lines shows.
  EXPECT_EQ(Parsed({"--bench-frames", "600"}).benchFrames, 600);
  EXPECT_TRUE(Parsed({"--help"}).help);
}

TEST(DesktopOptions, BadCommandLinesSayWhatIsWrong) {
  // Each row pairs a command line with a fragment of its error, so the rest of the message may
  // change freely. A width of 10 is a number and still refused, so ranges are checked as well as
  // syntax. A screenshot time without a file counts as a missing value.
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--scene"}, "--scene needs a value"},
      {{"--width", "wide"}, "--width expects"},
      {{"--width", "10"}, "--width expects"},
      {{"--seed", "-3"}, "--seed expects"},
      {{"--bench-frames", "0"}, "--bench-frames expects"},
      {{"--screenshot-at", "2"}, "--screenshot-at needs a value"},
      {{"--screenshot-at", "soon", "x.png"}, "--screenshot-at expects"},
      {{"--bench-frames", "5", "--screenshot-at", "1", "x.png"}, "do not mix"},
      {{"--windowed"}, "unknown option '--windowed'"},
      {{"--ads-fault", "later"}, "--ads-fault: unknown advertising fault \"later\""},
  };
  for (const auto& c : cases) {
    // New for each case, so no field or message carries over from the one before.
    DesktopOptions options;
    std::string error;
    EXPECT_FALSE(DesktopOptions::Parse(c.args, options, error)) << c.args.front();
    EXPECT_NE(error.find(c.mentions), std::string::npos) << "got: " << error;
  }
}

TEST(DesktopOptions, UsageNamesEveryOption) {
  const std::string usage = DesktopOptions::Usage();
  // Looks for the names anywhere in the text, which leaves its layout and wording free.
  for (const char* option : {"--scene", "--data-dir", "--seed", "--fullscreen", "--width", "--height",
                             "--screenshot-at", "--bench-frames", "--script", "--touch", "--ads-fault", "--help"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace hush
