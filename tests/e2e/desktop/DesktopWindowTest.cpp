// The windowed game run for real under a virtual X display with software
// GL: a scripted walk through the building, then a look at the screenshot.
// Also what hush does without any display, and its frame benchmark.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/SimTraceLines.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

struct HushRun {
  int exitCode = -1;
  std::string out, err;
};

fs::path SourceDir() {
  const char* env = std::getenv("HUSH_SOURCE_DIR");
  return env && *env ? fs::path(env) : fs::path(HUSH_SOURCE_DIR_DEFAULT);
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

class DesktopWindowTest : public ::testing::Test {
 protected:
  DesktopWindowTest()
      : folder(fs::temp_directory_path() / ("hush-desktop-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder);
  }
  ~DesktopWindowTest() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // `prefix` goes before hush on the command line (an environment, xvfb-run).
  HushRun Hush(const std::string& prefix, const std::vector<std::string>& args) {
    std::string command = prefix + " " + Quote(HUSH_DESKTOP_PATH);
    for (const std::string& a : args) command += " " + Quote(a);
    const fs::path errFile = folder / "stderr.txt";
    command += " 2>" + Quote(errFile.string());
    HushRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errIn(errFile);
    run.err.assign(std::istreambuf_iterator<char>(errIn), {});
    return run;
  }
  HushRun UnderXvfb(const std::vector<std::string>& args) {
    return Hush("env LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s '-screen 0 1280x720x24'", args);
  }

  fs::path folder;
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  // Pixels in the box (top-left origin) for which `test` holds.
  template <class Test> int Count(int x0, int y0, int x1, int y1, Test test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += test(At(x, y));
    return count;
  }
};

Image ReadPng(const fs::path& file) {
  Image image;
  int channels = 0;
  stbi_set_flip_vertically_on_load(0);
  stbi_uc* pixels = stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4);
  if (!pixels) return image;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

// Where the building scene puts the player.
constexpr struct { double x, z; } START{-12, 0};

bool NearWhite(const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }

TEST_F(DesktopWindowTest, AScriptedWalkThroughTheBuildingLooksLikeTheGame) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = folder / "out.png";
  const HushRun run = UnderXvfb({"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--screenshot-at", "3",
                                 shot.string(), "--script", (SourceDir() / "tests/e2e/desktop/walk.json").string(),
                                 "--data-dir", (folder / "data").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Image image = ReadPng(shot);
  ASSERT_EQ(image.width, 1280) << "no screenshot; stderr: " << run.err;
  ASSERT_EQ(image.height, 720);

  // Not blank: shading, fog and text give many colours.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < image.rgba.size(); i += 4)
    colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  EXPECT_GT(colours.size(), 200u);

  // The floor fills the lower middle of the view, not the camera's clear colour (0.05, 0.05, 0.1).
  const int lowerMiddle = 480 * 180;
  const int floor = image.Count(400, 520, 880, 700, [](const uint8_t* p) {
    return std::abs(p[0] - 13) + std::abs(p[1] - 13) + std::abs(p[2] - 26) > 40;
  });
  EXPECT_GT(floor, lowerMiddle * 9 / 10);

  // The HUD: the white "SCORE: " text in the top-left corner, and the
  // on-screen attack button's label in the bottom-right one.
  EXPECT_GT(image.Count(0, 0, 320, 90, NearWhite), 60);
  EXPECT_GT(image.Count(1100, 560, 1240, 640, NearWhite), 40);

  // The walk happened: the player is metres away from where the scene put it.
  const auto dumps = Lines(ParseTrace(run.out), "dump", "ref", "@/Player.position");
  ASSERT_EQ(dumps.size(), 1u) << run.out;
  const auto& at = dumps[0].j["value"];
  EXPECT_GT(std::hypot(at[0].get<double>() - START.x, at[2].get<double>() - START.z), 2) << run.out;
}

// The weapon wheel opened from the HUD over the corridor, with the bat just
// picked up in hand: the panel's buttons, the dark turntable under the
// entries, and the wooden bat in the lower right of the view.
TEST_F(DesktopWindowTest, TheWeaponWheelStandsOpenWithTheBatInHand) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = folder / "wheel.png";
  const HushRun run =
      UnderXvfb({"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--screenshot-at", "3.5", shot.string(),
                 "--script", (SourceDir() / "tests/e2e/desktop/weapon_wheel.json").string(), "--data-dir",
                 (folder / "data").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Image image = ReadPng(shot);
  ASSERT_EQ(image.width, 1280) << "no screenshot; stderr: " << run.err;
  const auto trace = ParseTrace(run.out);
  const auto inHand =
      Lines(trace, "dump", "ref", "@/Player/CameraPivot/MainCamera/Weapons:PlayerWeapons.currentWeapon");
  ASSERT_EQ(inHand.size(), 1u) << run.out;
  EXPECT_EQ(inHand[0].j["value"], 2) << "the bat";

  EXPECT_GT(image.Count(560, 550, 720, 590, NearWhite), 40) << "the TAKE button's label";
  const int turntable = image.Count(470, 498, 810, 518, [](const uint8_t* p) { return p[0] + p[1] + p[2] < 120; });
  EXPECT_GT(turntable, 340 * 20 * 3 / 4);
  const int wood = image.Count(870, 340, 1010, 720, [](const uint8_t* p) { return p[0] > p[2] + 50 && p[0] > p[1]; });
  EXPECT_GT(wood, 2000) << "the bat in hand";
}

// In the dogs' flat with the achievements panel out: the statue's icon in its
// slot, the panel's title, the lead dog standing, its partner knocked out.
TEST_F(DesktopWindowTest, TheAchievementsPanelStandsOpenBesideTheDogs) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = folder / "dogs.png";
  const HushRun run =
      UnderXvfb({"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--screenshot-at", "5", shot.string(),
                 "--script", (SourceDir() / "tests/e2e/desktop/dog_and_achievements.json").string(), "--data-dir",
                 (folder / "data").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Image image = ReadPng(shot);
  ASSERT_EQ(image.width, 1280) << "no screenshot; stderr: " << run.err;

  const int panel =
      image.Count(14, 165, 262, 445, [](const uint8_t* p) { return p[0] < 50 && p[2] < 70 && p[2] >= p[0]; });
  EXPECT_GT(panel, 248 * 280 / 3) << "the panel's dark backing on the left";
  EXPECT_GT(image.Count(60, 170, 215, 192, [](const uint8_t* p) { return p[0] > 200 && p[1] > 160 && p[2] < 150; }), 40)
      << "its yellow title";
  EXPECT_GT(image.Count(28, 212, 74, 258, NearWhite), 20) << "the statue earned: its icon in the first slot";
  EXPECT_EQ(image.Count(86, 212, 132, 258, NearWhite), 0) << "the next slot still locked";
  const int dog =
      image.Count(500, 500, 680, 640, [](const uint8_t* p) { return p[0] < 110 && p[0] > p[2] + 10 && p[1] > p[2]; });
  EXPECT_GT(dog, 3000) << "the brown lead dog";
}

// The super hit's plus button plays the simulated advertisement, which the
// game draws over everything: the page's backdrop, its poster, no HUD.
TEST_F(DesktopWindowTest, ThePlusButtonOpensTheFullScreenAdvertisement) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path shot = folder / "ad.png";
  const HushRun run = UnderXvfb(
      {"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--screenshot-at", "5", shot.string(), "--script",
       (SourceDir() / "tests/e2e/desktop/advertisement.json").string(), "--data-dir", (folder / "data").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Image image = ReadPng(shot);
  ASSERT_EQ(image.width, 1280) << "no screenshot; stderr: " << run.err;
  const auto backdrop = [](const uint8_t* p) {
    return std::abs(p[0] - 18) + std::abs(p[1] - 22) + std::abs(p[2] - 48) < 12;
  };
  const auto poster = [](const uint8_t* p) { return p[0] > 220 && p[1] > 170 && p[2] < 100; };
  EXPECT_GT(image.Count(0, 500, 1280, 720, backdrop), 1280 * 220 * 9 / 10);
  EXPECT_GT(image.Count(400, 200, 880, 440, poster), 480 * 240 / 2);
  EXPECT_EQ(image.Count(0, 0, 320, 90, NearWhite), 0) << "the score is hidden under the page";
}

TEST_F(DesktopWindowTest, WithoutADisplayItSaysSoAndTellsWhatTheHeadlessDemoPlayed) {
  const HushRun run =
      Hush("cd " + Quote(SourceDir().string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
           {"--data-dir", (folder / "data").string()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("{\""), std::string::npos) << "an account, not JSON lines:\n" << run.out;
  for (const char* told : {"knocked out the brawler", "broke the radio on floor 3", "rode the lift to floor 5",
                           "noise sources silenced: 2", "final score: "})
    EXPECT_NE(run.out.find(told), std::string::npos) << told << " in:\n" << run.out;
}

TEST_F(DesktopWindowTest, TheHeadlessDemosTraceStaysBehindAFlag) {
  const HushRun run =
      Hush("cd " + Quote(SourceDir().string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
           {"--trace", "--data-dir", (folder / "data").string()});
  EXPECT_EQ(run.exitCode, 0);
  const auto trace = ParseTrace(run.out);
  EXPECT_EQ(Lines(trace, "scene", "name", "game").size(), 1u) << run.out;
  EXPECT_FALSE(Lines(trace, "analytics").empty()) << run.out;
}

TEST_F(DesktopWindowTest, TheBenchmarkPrintsMillisecondsPerFrame) {
  if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const HushRun run = UnderXvfb({"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--bench-frames", "30",
                                 "--data-dir", (folder / "data").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(run.out, m, std::regex(R"(30 frames at 1280x720, ([0-9.]+) ms/frame)"))) << run.out;
  EXPECT_GT(std::stod(m[1]), 0);
}

}  // namespace
}  // namespace hush
