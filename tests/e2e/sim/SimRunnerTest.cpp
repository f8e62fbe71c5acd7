// The runner in-process: scenario checking, each kind of step, timing, seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/common/SimRunner.h"
#include "core/UsableItem.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneScript.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "support/SimTraceLines.h"
#include "support/TestTypes.h"

namespace hush {

// Logs a few draws of the game's random numbers when it starts.
class Dice : public SceneScript {
 public:
  // Makes four draws and joins them into one log line, so the seed test can compare whole runs by
  // their log texts and expect exactly one such line from each run.
  void Start() override {
    std::string rolls;
    for (int i = 0; i < 4; ++i) rolls += std::to_string(Random::Range(0, 1000)) + " ";
    Log::Info("rolls " + rolls);
  }
};

// Ties the class to the name a scene file gives as a component's "type"; the room built below asks
// for Dice that way, as it does for YellWatcher.
HUSH_TEST_REGISTER(Dice) { type.Base<SceneScript>(); }

// Logs the frames on which the "yell" action goes down and up.
class YellWatcher : public SceneScript {
 public:
  // Both edges are polled each frame. They mark the change and not the holding, so an action held
  // for half a second still logs one line down and one line up.
  void Update() override {
    if (Input::GetActionDown(Input::YELL)) Log::Info("yell down");
    if (Input::GetActionUp(Input::YELL)) Log::Info("yell up");
  }
};

HUSH_TEST_REGISTER(YellWatcher) { type.Base<SceneScript>(); }

// Something the player can use, as game items are.
class TestLever : public UsableItem {
 public:
  void Use() override { Log::Info("lever used"); }
};

HUSH_TEST_REGISTER(TestLever) { type.Base<UsableItem>(); }

namespace {

namespace fs = std::filesystem;

class SimRunnerTest : public ::testing::Test {
 protected:
  // Puts the process id and the test's name into the folder name, so tests running side by side in
  // separate processes do not write over each other's files.
  SimRunnerTest()
      : temp(fs::temp_directory_path() / ("hush-runner-test-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // This must come before the first Write, because opening an output stream does not create
    // missing folders.
    fs::create_directories(temp / "scenes");
    // The default scene for Run. Zone is a trigger whose counter is labelled "zone", and
    // ResetButton is wired to that counter's ResetCount. The Player carries no PlayerUse here,
    // which is what lets a "use" step fail for want of a kit; the test that needs one writes its
    // own scene.
    Write("scenes/room.json", R"({"scene": "room", "objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "collider": {"shape": "box", "size": [20, 1, 20]}},
        {"name": "Player", "tag": "Player", "position": [0, 1, -5], "collider": {"shape": "capsule"}},
        {"name": "Zone", "position": [2, 1, 3], "collider": {"shape": "box", "size": [2, 2, 2], "trigger": true},
         "components": [{"type": "SampleCounter", "fields": {"label": "zone"}}]},
        {"name": "Dice", "components": [{"type": "Dice"}, {"type": "YellWatcher"}]},
        {"name": "ResetButton", "components": [{"type": "Button", "fields": {
            "onClick": [{"target": "@/Zone:SampleCounter", "call": "ResetCount"}]}}]}]})");
  }
  ~SimRunnerTest() override { fs::remove_all(temp); }

  // The path is taken relative to the test's own folder, and the full path comes back ready for
  // the command line. The stream is a temporary that closes at the end of its statement, so the
  // text is on disk before the runner reads it. Writing the same name again replaces the file.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(temp / name) << text;
    return (temp / name).string();
  }
  // Runs a scene (the room unless `extra` names another) with `steps` as the scenario.
  int Run(const std::string& steps, std::vector<std::string> extra = {}, const std::string& scene = "room") {
    std::vector<std::string> args{"--scene", (temp / "scenes" / (scene + ".json")).string(), "--data-dir",
                                  temp.string()};
    // With no steps the option is left out altogether, and the caller gives the length of the run
    // with --seconds instead. The file is always called steps.json, the name the error checks look
    // for.
    if (!steps.empty()) args.insert(args.end(), {"--scenario", Write("steps.json", steps)});
    args.insert(args.end(), extra.begin(), extra.end());
    SimOptions options;
    std::string error;
    // An ASSERT cannot be used here, since it returns without a value and this method returns the
    // status. After a failed parse the test is marked as failed but goes on.
    EXPECT_TRUE(SimOptions::Parse(args, options, error)) << error;
    std::ostringstream out;
    SimRunner runner(options, out);
    const int status = runner.Run();
    // Each run replaces both output and trace. A test that compares two runs has to copy what it
    // needs from the first before it starts the second.
    output = out.str();
    trace = ParseTrace(output);
    return status;
  }
  // Keeps the order of the trace, so index 0 is the earliest line of that kind. A line without a
  // text gives an empty string, so the count still matches the number of lines.
  std::vector<std::string> Texts(const std::string& kind) {
    std::vector<std::string> texts;
    for (const TraceLine& line : Lines(trace, kind)) texts.push_back(line.j.value("text", ""));
    return texts;
  }

  fs::path temp;
  std::string output;
  std::vector<TraceLine> trace;
};

// A value nested 300,000 deep once overflowed the stack when the step was copied.
const std::string DEEP_VALUE = R"([{"t": 1, "do": "set", "ref": "@/Zone:SampleCounter.count", "value": )" +
                               std::string(300000, '[') + std::string(300000, ']') + "}]";

// One faulty scenario and two pieces of text its error must contain. Where a single step is at
// fault, step holds its number and label; where the list as a whole cannot be used, it holds the
// file name. The pointers are not copies, so the text behind them must outlive the table, as
// literals and DEEP_VALUE do.
struct BadScenario {
  const char* steps;
  const char* step;
  const char* field;
};

TEST_F(SimRunnerTest, BadScenariosStopBeforeTheRunWithOneError) {
  // Steps are numbered from 1, and the label leaves out what the step lacks: in the second case
  // the dump is valid, and the call without a ref is reported as "step 2 (call)". A misspelt
  // component type is caught here, before the run, while a missing object is found when its step
  // comes due, as the next test shows.
  const BadScenario cases[] = {
      {R"([{"t": 1, "do": "jump", "ref": "@/Player"}])", "step 1 (jump @/Player)", "field \"do\""},
      {R"([{"t": 0, "do": "dump", "ref": "@/Zone:SampleCounter.count"}, {"t": 1, "do": "call", "op": "Report"}])",
       "step 2 (call)", "field \"ref\""},
      {R"([{"t": 1, "do": "move", "ref": "@/Player", "to": "there"}])", "step 1 (move @/Player)", "field \"to\""},
      {R"([{"t": 1, "do": "enter", "ref": "@/Zone", "when": 2}])", "step 1 (enter @/Zone)", "field \"when\""},
      {R"([{"t": 1, "do": "set", "ref": "@/Zone:SampleCountr.count", "value": 1}])",
       "step 1 (set @/Zone:SampleCountr.count)", "field \"ref\""},
      {R"([{"t": 1, "do": "set", "ref": "@/Zone:SampleCounter", "value": 1}])", "step 1 (set @/Zone:SampleCounter)",
       "field \"ref\""},
      {R"([{"t": 1, "do": "timescale", "value": -1}])", "step 1 (timescale)", "field \"value\""},
      // A time scale of 1e9 once hung the run: every frame owed millions of physics steps.
      {R"([{"t": 1, "do": "timescale", "value": 1e9}])", "step 1 (timescale)", "field \"value\""},
      {R"([{"t": 1, "do": "move", "ref": "@/Player", "to": [1e300, 0, 0]}])", "step 1 (move @/Player)", "field \"to\""},
      {DEEP_VALUE.c_str(), "steps.json", "nested deeper than 128 levels"},
      {R"([{"t": 1, "do": "hold"}])", "step 1 (hold)", "field \"input\""},
      {R"([{"t": 1, "do": "ads-fault", "value": "sometimes"}])", "step 1 (ads-fault)", "field \"value\""},
      {R"([{"do": "use", "ref": "@/Zone"}])", "step 1 (use @/Zone)", "field \"t\""},
      {R"({"t": 1})", "steps.json", "list of steps"},
      {R"([{"t": 1, "do": "dump", "ref": "@/Zone:SampleCounter.count"},)", "steps.json", "line 1"},
  };
  for (const BadScenario& c : cases) {
    SCOPED_TRACE(c.steps);
    EXPECT_EQ(Run(c.steps), SimRunner::EXIT_BAD_INPUT);
    // Exactly one line means that the scene never started, as Dice would have logged its rolls.
    // The check has to stop the test, because the lines after it read trace[0].
    ASSERT_EQ(trace.size(), 1u) << output;
    const std::string text = trace[0].j.value("text", "");
    EXPECT_EQ(trace[0].kind(), "error");
    for (const char* part : {"steps.json", c.step, c.field})
      EXPECT_NE(text.find(part), std::string::npos) << "'" << part << "' missing in: " << text;
  }
}

TEST_F(SimRunnerTest, StepsWhoseTargetIsMissingAreReportedAndSkipped) {
  // Three steps fail for three different reasons: no such object, no kit on the player, no such
  // operation. All of them get past the check made before the run, so the exit code is the one for
  // errors during a run and not the one for bad input.
  EXPECT_EQ(Run(R"([{"t": 0.1, "do": "call", "ref": "@/Nobody:SampleCounter", "op": "Report"},
                    {"t": 0.2, "do": "use", "ref": "@/Zone"},
                    {"t": 0.3, "do": "call", "ref": "@/Zone:SampleCounter", "op": "Jump"},
                    {"t": 0.4, "do": "call", "ref": "@/Zone:SampleCounter", "op": "Report"}])"),
            SimRunner::EXIT_RUN_ERRORS);
  const auto errors = Texts("error");
  ASSERT_EQ(errors.size(), 3u) << output;
  EXPECT_NE(errors[0].find("no object at @/Nobody"), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "use: no player kit in this scene");
  EXPECT_NE(errors[2].find("no operation 'Jump'"), std::string::npos) << errors[2];
  EXPECT_EQ(Lines(trace, "log", "text", "zone: 0").size(), 1u) << "the run goes on after a failed step";
}

TEST_F(SimRunnerTest, EnterMovesThePlayerIntoTheTriggerAndTheZoneNotices) {
  // The step puts the player at the centre of Zone, (2, 1, 3), which the first dump confirms
  // exactly half a second later. The floor's top is at -0.5 + 0.5 = 0, below the player's height
  // of 1.
  EXPECT_EQ(Run(R"([{"t": 0.5, "do": "enter", "ref": "@/Zone"},
                    {"t": 1.0, "do": "dump", "ref": "@/Player.position"},
                    {"t": 1.0, "do": "dump", "ref": "@/Zone:SampleCounter"}])"),
            SimRunner::EXIT_OK);
  const auto entered = Lines(trace, "log", "text", "entered 1");
  ASSERT_EQ(entered.size(), 1u) << output;
  EXPECT_NEAR(entered[0].t(), 0.52, 0.03) << "the next physics step reports the overlap";
  const auto dumps = Lines(trace, "dump");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0].j["value"], nlohmann::json({2.0, 1.0, 3.0}));
  EXPECT_EQ(dumps[1].j["value"]["count"], 1) << "a component dump holds all its fields";
  EXPECT_EQ(dumps[1].j["value"]["label"], "zone");
}

TEST_F(SimRunnerTest, ProfileTablesTheFramesOnStandardErrorAndLeavesTheTraceAlone) {
  const std::string steps = R"([{"t": 0.5, "do": "enter", "ref": "@/Zone"}])";
  ASSERT_EQ(Run(steps, {"--seed", "3"}), SimRunner::EXIT_OK);
  // Copied because the second run overwrites output.
  const std::string plain = output;
  std::ostringstream table;
  // Standard error is redirected for the one run and put back before any ASSERT can leave the
  // test. Otherwise std::cerr would keep pointing at the buffer of a destroyed local stream.
  std::streambuf* was = std::cerr.rdbuf(table.rdbuf());
  const int status = Run(steps, {"--seed", "3", "--profile"});
  std::cerr.rdbuf(was);
  ASSERT_EQ(status, SimRunner::EXIT_OK);
  EXPECT_EQ(output, plain);
  for (const char* phase : {"Update", "physics step", "trigger tests", "trigger calls", "frames, total"})
    EXPECT_NE(table.str().find(phase), std::string::npos) << phase << " missing from\n" << table.str();
  // 90 frames over 1.5 seconds is 60 a second. The spaces around the number keep it from matching
  // inside a longer one, such as 190.
  EXPECT_NE(table.str().find(" 90 "), std::string::npos) << "0.5 s of steps and a second after: 90 frames\n"
                                                         << table.str();
}

TEST_F(SimRunnerTest, RealTimeStepsRunWhileTheGameIsPaused) {
  // The scale is above zero but so small that game time stays at 0.5 from then on. The step due at
  // 0.6 therefore waits, while the two marked "real" follow the other clock: the third step
  // restores the scale at 2.0, and 0.1 game seconds later the waiting call runs.
  EXPECT_EQ(Run(R"([{"t": 0.5, "do": "timescale", "value": 1.4e-45},
                    {"t": 0.6, "do": "call", "ref": "@/Zone:SampleCounter", "op": "Report"},
                    {"t": 2.0, "real": true, "do": "timescale", "value": 1},
                    {"t": 2.0, "real": true, "do": "dump", "ref": "@/Zone:SampleCounter.count"}])"),
            SimRunner::EXIT_OK);
  const auto report = Lines(trace, "log", "text", "zone: 0");
  ASSERT_EQ(report.size(), 1u) << output;
  EXPECT_EQ(report[0].t(), 0.6) << "the scaled step waits until game time resumes";
  const auto dump = Lines(trace, "dump");
  ASSERT_EQ(dump.size(), 1u);
  EXPECT_EQ(dump[0].t(), 0.5) << "game time stood still while paused";
}

TEST_F(SimRunnerTest, SeedMakesRandomNumbersRepeat) {
  // The same seed must give the same rolls, and another seed different ones. No scenario is
  // passed, so Dice's line is the one log text compared.
  ASSERT_EQ(Run("", {"--seconds", "0.1", "--seed", "42"}), SimRunner::EXIT_OK);
  const auto first = Texts("log");
  ASSERT_EQ(Run("", {"--seconds", "0.1", "--seed", "42"}), SimRunner::EXIT_OK);
  EXPECT_EQ(Texts("log"), first);
  ASSERT_EQ(Run("", {"--seconds", "0.1", "--seed", "43"}), SimRunner::EXIT_OK);
  EXPECT_NE(Texts("log"), first);
  ASSERT_EQ(first.size(), 1u);
  // Searching backwards from position 0 can match at the very start alone, so this tests for a
  // prefix.
  EXPECT_EQ(first[0].rfind("rolls ", 0), 0u);
}

TEST_F(SimRunnerTest, SetWritesFieldsAndObjectState) {
  // Steps due at the same time run in the order listed: 41 is set, Add makes it 42, Zone is
  // switched off, and the last value is refused for its type, leaving 42. That refusal also shows
  // that a reference still finds an inactive object. The scenario has no dump steps, so both dump
  // lines come from --dump, in the order of its arguments.
  EXPECT_EQ(Run(R"([{"t": 0.1, "do": "set", "ref": "@/Zone:SampleCounter.count", "value": 41},
                    {"t": 0.1, "do": "call", "ref": "@/Zone:SampleCounter", "op": "Add", "arg": 1},
                    {"t": 0.1, "do": "set", "ref": "@/Zone.active", "value": false},
                    {"t": 0.1, "do": "set", "ref": "@/Zone:SampleCounter.count", "value": "many"}])",
                {"--dump", "@/Zone:SampleCounter.count", "@/Zone.active"}),
            SimRunner::EXIT_RUN_ERRORS)
      << "the last step failed";
  const auto dumps = Lines(trace, "dump");
  ASSERT_EQ(dumps.size(), 2u) << output;
  EXPECT_EQ(dumps[0].j["value"], 42);
  EXPECT_EQ(dumps[1].j["value"], false);
  ASSERT_EQ(Texts("error").size(), 1u) << output;
  EXPECT_NE(Texts("error")[0].find("expected an integer"), std::string::npos);
}

TEST_F(SimRunnerTest, PressClicksTheButtonWhileItCanBeUsed) {
  // The count is set back to 5 before the second press, because after the first click it is 0 and
  // a second reset would not show.
  EXPECT_EQ(Run(R"([{"t": 0.1, "do": "set", "ref": "@/Zone:SampleCounter.count", "value": 5},
                    {"t": 0.2, "do": "press", "ref": "@/ResetButton"},
                    {"t": 0.3, "do": "dump", "ref": "@/Zone:SampleCounter.count"},
                    {"t": 0.4, "do": "set", "ref": "@/Zone:SampleCounter.count", "value": 5},
                    {"t": 0.4, "do": "set", "ref": "@/ResetButton:Button.interactable", "value": false},
                    {"t": 0.5, "do": "press", "ref": "@/ResetButton"},
                    {"t": 0.6, "do": "dump", "ref": "@/Zone:SampleCounter.count"}])"),
            SimRunner::EXIT_RUN_ERRORS)
      << "the second press failed";
  const auto dumps = Lines(trace, "dump");
  ASSERT_EQ(dumps.size(), 2u) << output;
  EXPECT_EQ(dumps[0].j["value"], 0) << "the click ran the button's wired call";
  EXPECT_EQ(dumps[1].j["value"], 5) << "a button that cannot be used ignores the press";
  ASSERT_EQ(Texts("error").size(), 1u) << output;
  EXPECT_NE(Texts("error")[0].find("cannot be pressed now"), std::string::npos) << Texts("error")[0];
}

TEST_F(SimRunnerTest, HoldAndReleaseDriveAnInputAction) {
  // At 60 frames a second the frame after 0.5 comes at about 0.517, and the one after 1.0 at about
  // 1.017, hence the expected times of 0.52 and 1.02.
  EXPECT_EQ(Run(R"([{"t": 0.5, "do": "hold", "input": "yell"}, {"t": 1.0, "do": "release", "input": "yell"}])"),
            SimRunner::EXIT_OK);
  const auto down = Lines(trace, "log", "text", "yell down");
  const auto up = Lines(trace, "log", "text", "yell up");
  ASSERT_EQ(down.size(), 1u) << output;
  ASSERT_EQ(up.size(), 1u) << output;
  EXPECT_NEAR(down[0].t(), 0.52, 0.02) << "the press shows in the frame after the step";
  EXPECT_NEAR(up[0].t(), 1.02, 0.02);
}

TEST_F(SimRunnerTest, UseWorksThroughThePlayersKit) {
  // Here the camera under the player carries PlayerUse, the part missing from the room. Lever has
  // a UsableItem and Wall has none, so the same step succeeds on one and fails on the other.
  Write("scenes/kit.json", R"({"objects": [
      {"name": "Player", "tag": "Player", "children": [{"name": "Camera", "components": [{"type": "PlayerUse"}]}]},
      {"name": "Lever", "position": [0, 0, 30], "components": [{"type": "TestLever"}]},
      {"name": "Wall", "position": [0, 0, 40]}]})");
  // The empty braces stand for no extra arguments; they are needed to reach the scene's name,
  // which comes last.
  EXPECT_EQ(Run(R"([{"t": 0.1, "do": "use", "ref": "@/Lever"}, {"t": 0.2, "do": "use", "ref": "@/Wall"}])", {}, "kit"),
            SimRunner::EXIT_RUN_ERRORS)
      << "the use of the wall failed";
  EXPECT_EQ(Lines(trace, "log", "text", "lever used").size(), 1u) << "used from afar: the step names its target";
  ASSERT_EQ(Texts("error").size(), 1u) << output;
  EXPECT_NE(Texts("error")[0].find("nothing usable on Wall"), std::string::npos) << Texts("error")[0];
}

}  // namespace
}  // namespace hush
