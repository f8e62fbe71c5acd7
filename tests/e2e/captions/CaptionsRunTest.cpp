// Captions in the real building through hush-sim --captions: the dogs' barking
// is captioned on the side of the player it comes from, switches sides as the
// player moves past the dogs, and fades out once a dog is knocked out, while
// the other dog's caption stays. And the caption table covers the game's sounds.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/SimProcess.h"

namespace hush {
namespace {

std::vector<TraceLine> CaptionLines(const SimRun& run, const std::string& text) {
  return Lines(run.trace, "caption", "text", text);
}

// The first line of `text` in `state` at or after t.
const TraceLine* Find(const std::vector<TraceLine>& lines, const std::string& state, double t) {
  for (const TraceLine& line : lines)
    if (line.j["state"] == state && line.t() >= t - 1e-6) return &line;
  return nullptr;
}

TEST(CaptionsRunTest, ABarkingDogIsCaptionedOnItsSideAndFadesWhenSilenced) {
  const SimRun run = RunGameScenario("tests/e2e/captions/dog_captions.json", {"--captions"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto rex = CaptionLines(run, "Big dog barking");
  ASSERT_FALSE(rex.empty()) << run.output;
  EXPECT_EQ(rex.front().j["state"], "shown");
  EXPECT_EQ(rex.front().j["object"], "Floor4/Flat2/Dogs/Rex");
  const double far = rex.front().j["loudness"];

  // Facing along +x (the player's start), z = 8.5 has the dogs (z = 6.55) on the right, z = 3 on the left.
  const TraceLine* right = Find(rex, "moved", 0.5);
  ASSERT_NE(right, nullptr) << run.output;
  EXPECT_LT(right->t(), 0.6);
  EXPECT_EQ(right->j["side"], "right");
  EXPECT_GT(right->j["loudness"].get<double>(), far * 3) << "much louder beside the dog than across the building";
  const TraceLine* left = Find(rex, "moved", 1.5);
  ASSERT_NE(left, nullptr) << run.output;
  EXPECT_EQ(left->j["side"], "left");

  const TraceLine* fading = Find(rex, "fading", 0);
  ASSERT_NE(fading, nullptr) << "the knock-out silences the bark: " << run.output;
  EXPECT_NEAR(fading->t(), 2.5, 0.1);
  EXPECT_EQ(fading->j["side"], "left");
  const TraceLine* gone = Find(rex, "gone", 0);
  ASSERT_NE(gone, nullptr) << run.output;
  EXPECT_NEAR(gone->t() - fading->t(), 1.5, 0.1) << "faded over a second and a half";
  EXPECT_EQ(Find(rex, "shown", fading->t()), nullptr) << "a knocked-out dog barks no more";

  const auto bim = CaptionLines(run, "Small dog yapping");
  EXPECT_EQ(Find(bim, "fading", 0), nullptr) << "the other dog barks on";
  EXPECT_NE(Find(CaptionLines(run, "Dog yelps"), "shown", 2.5), nullptr) << "the knock-out itself is captioned";
}

TEST(CaptionsRunTest, WithoutTheFlagTheTraceHasNoCaptions) {
  const SimRun run = RunGameScenario("tests/e2e/captions/dog_captions.json");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(Lines(run.trace, "caption").empty());
}

TEST(CaptionsRunTest, TheTableNamesRealClipsAndCoversTheGamesSignificantSounds) {
  const auto sounds = SourceDir() / "assets/sounds";
  std::ifstream in(sounds / "captions.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(table.is_object());
  for (const auto& [clip, text] : table.items()) {
    EXPECT_TRUE(std::filesystem::exists(sounds / (clip + ".wav")) || std::filesystem::exists(sounds / (clip + ".ogg")))
        << clip << " is not a clip";
    EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << clip;
  }
  for (const char* clip : {"dog_barking", "music_loop", "zombie_groan", "door_bell", "whos_there", "lift_move",
                           "water_running", "cat_meow_1", "tv_noise", "alarm_beep"})
    EXPECT_TRUE(table.contains(clip)) << clip << " has no caption";
}

}  // namespace
}  // namespace hush
