// The game as a player gets it: `cmake --install` to a fresh prefix, then the
// installed programs started from an unrelated folder, with no hint where the
// content is. And the version both programs report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "HushVersion.h"
#include "support/SimProcess.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// The exit code starts at -1, so a result that was never filled in cannot pass for success.
struct Output {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// Runs `command` in `folder` with HUSH_ASSETS and the display unset.
Output Shell(const fs::path& folder, const std::string& command) {
  Output run;
  // HUSH_ASSETS is removed so that a developer's own setting cannot supply the content and hide a
  // failed search. The folder is quoted, so spaces in it do no harm.
  run.exitCode = RunCommand(
      "cd '" + folder.string() + "' && env -u HUSH_ASSETS -u DISPLAY -u WAYLAND_DISPLAY " + command + " 2>&1",
      run.output);
  return run;
}

// The project is installed once into a temporary prefix, and the tests start programs from there
// through Shell, mostly from the empty folder "elsewhere". They share that tree and may add their
// own folders under the root, but should leave the prefix as installed, since the others depend on
// it. The whole tree is removed after the last test.
class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = fs::temp_directory_path() / ("hush-install-" + std::to_string(::getpid()));
    fs::create_directories(root / "elsewhere");
    const Output install = Shell(root, std::string("'") + HUSH_CMAKE + "' --install '" + HUSH_BUILD_DIR +
                                           "' --prefix '" + (root / "prefix").string() + "'");
    // The install log becomes the message on failure.
    ASSERT_EQ(install.exitCode, 0) << install.output;
  }
  static void TearDownTestSuite() { fs::remove_all(root); }
  static fs::path Bin(const char* program) { return root / "prefix/bin" / program; }

  static fs::path root;
};
fs::path InstallTest::root;

TEST_F(InstallTest, PutsTheProgramsContentAndLauncherInTheirPlaces) {
  EXPECT_TRUE(fs::exists(Bin("hush-sim")));
  EXPECT_TRUE(fs::exists(root / "prefix/share/hush/assets/scenes/game.json"));
  EXPECT_TRUE(fs::exists(root / "prefix/share/hush/assets/sounds/dog_bark.wav"));
  EXPECT_TRUE(fs::exists(root / "prefix/share/applications/hush.desktop"));
}

TEST_F(InstallTest, BothProgramsReportTheProjectVersion) {
  const Output sim = Shell(root / "elsewhere", "'" + Bin("hush-sim").string() + "' --version");
  EXPECT_EQ(sim.exitCode, 0);
  // The whole output is compared, standard error included, so a stray warning at start-up fails
  // this too.
  EXPECT_EQ(sim.output, std::string("hush-sim ") + VERSION + "\n");
  // With an empty version the comparison above could still match, so emptiness is ruled out
  // separately.
  EXPECT_NE(std::string(VERSION), "") << "the version comes from project(... VERSION ...)";
  // The skip leaves the test at once, so the checks that need only the simulator have to come
  // before it.
  if (!fs::exists(Bin("hush"))) GTEST_SKIP() << "built without the windowed game";
  const Output game = Shell(root / "elsewhere", "'" + Bin("hush").string() + "' --version");
  EXPECT_EQ(game.exitCode, 0);
  EXPECT_EQ(game.output, std::string("hush ") + VERSION + "\n");
}

TEST_F(InstallTest, TheInstalledRunnerFindsItsContentFromAnotherFolder) {
  // The scene path is relative, the working folder holds no content and no --assets is given, so
  // the program has to find the installed content by itself.
  const Output run =
      Shell(root / "elsewhere", "'" + Bin("hush-sim").string() + "' --scene scenes/game.json --seconds 1 --data-dir '" +
                                    (root / "data").string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto trace = ParseTrace(run.output);
  EXPECT_EQ(Lines(trace, "scene", "name", "game").size(), 1u) << run.output;
  EXPECT_TRUE(Lines(trace, "error").empty()) << run.output;
  // Unreadable content is also looked for in the plain text, apart from the trace's error lines.
  EXPECT_EQ(run.output.find("cannot read"), std::string::npos) << "every sound and texture was found: " << run.output;
}

TEST_F(InstallTest, MissingContentNamesEveryFolderItLookedIn) {
  // The program is copied alone into a bin folder with no share folder beside it, so its usual
  // place for content is empty.
  const fs::path lone = root / "lone/bin";
  fs::create_directories(lone);
  fs::copy_file(Bin("hush-sim"), lone / "hush-sim", fs::copy_options::overwrite_existing);
  const Output run = Shell(root / "elsewhere", "'" + (lone / "hush-sim").string() + "' --scene scenes/game.json");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("looked in"), std::string::npos) << run.output;
  // The place searched follows the program: from lone/bin it is lone/share/hush/assets.
  EXPECT_NE(run.output.find((root / "lone/share/hush/assets").string()), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--assets DIR"), std::string::npos) << run.output;

  // The same lone copy runs once --assets points at the installed content, so only the content was
  // lacking before.
  const Output pointed = Shell(root / "elsewhere", "'" + (lone / "hush-sim").string() +
                                                       "' --scene scenes/sample.json --seconds 0.5 --assets '" +
                                                       (root / "prefix/share/hush/assets").string() + "'");
  EXPECT_EQ(pointed.exitCode, 0) << pointed.output;
}

}  // namespace
}  // namespace hush
