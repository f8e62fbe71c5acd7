// The real hush-sim on the real game scene: a ride from floor 3 to floor 5
// chosen inside the cabin, a call from floor 1, and a walk up and down the stairs.
#include <gtest/gtest.h>

#include <map>

#include "support/SimProcess.h"

namespace hush {
namespace {

// Runs a scenario of this folder on the game scene; the trace, with no error in it.
std::vector<TraceLine> RunLift(const std::string& scenario, float seconds) {
  const SimRun run = RunGameScenario("tests/e2e/lift/" + scenario, {"--seconds", std::to_string(seconds)});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  return run.trace;
}

// Dumped values by reference, in the order the scenario asked for them.
std::map<std::string, std::vector<nlohmann::json>> Dumps(const std::vector<TraceLine>& trace) {
  std::map<std::string, std::vector<nlohmann::json>> values;
  for (const TraceLine& line : Lines(trace, "dump")) values[line.j["ref"]].push_back(line.j["value"]);
  return values;
}

std::vector<std::string> Analytics(const std::vector<TraceLine>& trace) {
  std::vector<std::string> names;
  for (const TraceLine& line : Lines(trace, "analytics")) names.push_back(line.j["name"]);
  return names;
}

constexpr const char* MUSIC3 = "@/Floor3/Soundscape/Music:AudioSource.volume";
constexpr const char* TELLY5 = "@/Floor5/Soundscape/Telly:AudioSource.volume";
constexpr const char* WATER1 = "@/Floor1/Soundscape/Water:AudioSource.volume";
constexpr const char* VOICES4 = "@/Floor4/Soundscape/Voices:AudioSource.volume";
constexpr const char* ANNOUNCED = "@/Lift:LiftController.goLiftsSent";
constexpr double FULL = 0.8;  // the floors' main emitters in the scene

TEST(LiftSimTest, RideFromThreeToFiveThenACallFromFloorOne) {
  const std::vector<TraceLine> trace = RunLift("lift_scenario.json", 24);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(Analytics(trace),
            (std::vector<std::string>{"Press Lift Call From 3 Floor ", "Press Inside Lift To 5 Floor ",
                                      "Press Lift Call From 1 Floor "}));
  auto dumps = Dumps(trace);

  // Before the ride floor 3 is heard and floor 5 is not; the press fades floor 3
  // out while the cabin is still on its way; arrival fades floor 5 in.
  EXPECT_EQ(dumps[MUSIC3], (std::vector<nlohmann::json>{FULL, 0.0, 0.0}));
  EXPECT_EQ(dumps[TELLY5], (std::vector<nlohmann::json>{0.0, 0.0, FULL, FULL}))
      << "floor 5 fades in on arrival and a later call from floor 1 leaves it as it was";
  EXPECT_EQ(dumps[WATER1], std::vector<nlohmann::json>{FULL}) << "the call fades in the floor reached";

  // Only the ride chosen inside is announced, once, on arrival.
  EXPECT_EQ(dumps[ANNOUNCED], (std::vector<nlohmann::json>{0, 1, 1}));

  // The player rode up standing in the cabin; the cabin went down alone.
  ASSERT_EQ(dumps["@/Player.position"].size(), 1u);
  EXPECT_NEAR(dumps["@/Player.position"][0][1].get<double>(), 14.0, 0.1);
  EXPECT_EQ(dumps["@/Lift/Cabin.position"][0][1], 0.0);

  EXPECT_EQ(dumps["@/Lift/Cabin/Pool.active"], std::vector<nlohmann::json>{true})
      << "the second accepted call from a landing stages the puddle";

  // One move clip per ride, each arrival closed by the stop clip, all on the cabin's emitter.
  EXPECT_EQ(Lines(trace, "sound", "clip", "lift_move").size(), 3u);
  EXPECT_EQ(Lines(trace, "sound", "clip", "lift_stop").size(), 3u);
  for (const TraceLine& line : Lines(trace, "sound", "clip", "lift_move")) EXPECT_EQ(line.j["object"], "Lift/Cabin");
  EXPECT_EQ(Lines(trace, "log", "text", "currentLift.floor 3").size(), 1u);
}

TEST(LiftSimTest, TheStairsLeaveTheFloorBehindAtHalf) {
  const std::vector<TraceLine> trace = RunLift("stairs_scenario.json", 8.5f);
  ASSERT_FALSE(trace.empty());
  auto dumps = Dumps(trace);
  // Up from floor 3 to floor 4; a stroll on floor 4's landing and back to its
  // corridor changes nothing; then down the flight to floor 3.
  EXPECT_EQ(dumps[VOICES4], (std::vector<nlohmann::json>{FULL, FULL, FULL / 2}));
  EXPECT_EQ(dumps[MUSIC3], (std::vector<nlohmann::json>{FULL / 2, FULL / 2, FULL}));
  EXPECT_EQ(dumps["@/Floor4/Soundscape/EchoFromBelow:AudioSource.volume"], std::vector<nlohmann::json>{0.3})
      << "arriving from below brings in that echo at half its level";
}

}  // namespace
}  // namespace hush
