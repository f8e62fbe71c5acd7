// The real hush-sim binary on the sample scene and scenario, and on broken input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/SimProcess.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// Each test gets a fixture of its own, and with it a fresh temporary folder for the files it
// writes and the preferences the simulator saves. The tests start the real program through RunSim
// and judge it by exit code and trace. The codes they expect are 0 for a clean run, 1 for a run
// that met errors and 2 for input refused before the run.
class SimBinaryTest : public ::testing::Test {
 protected:
  // Process id and test name together keep the folders apart, even when tests run in parallel.
  SimBinaryTest()
      : temp(fs::temp_directory_path() / ("hush-sim-test-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(temp);
  }
  ~SimBinaryTest() override { fs::remove_all(temp); }
  std::string Write(const std::string& name, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is handed to the simulator. A folder within the name must already exist, as opening a
    // file does not create it.
    std::ofstream(temp / name) << text;
    return (temp / name).string();
  }
  fs::path temp;
};

TEST_F(SimBinaryTest, SampleScenarioTracesTheRun) {
  const fs::path scenes = SourceDir() / "assets/scenes";
  const SimRun run =
      RunSim({"--scene", (scenes / "sample.json").string(), "--scenario", (scenes / "sample_scenario.json").string(),
              "--data-dir", temp.string(), "--seed", "7", "--dump", "@/Radio.active", "@/Zone:SampleCounter.label"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_FALSE(run.trace.empty());
  // Each line must begin with the time in two decimals, then a lower-case kind and at least one
  // more field.
  const std::regex shape(R"(^\{"t":\d+\.\d\d,"kind":"[a-z]+",.*\}$)");
  for (const TraceLine& line : run.trace) {
    EXPECT_TRUE(std::regex_match(line.raw, shape)) << line.raw;
    // A line that is not valid JSON is kept as a discarded value, so it shows up here and does not
    // throw.
    EXPECT_FALSE(line.j.is_discarded()) << line.raw;
  }
  EXPECT_TRUE(Lines(run.trace, "error").empty()) << run.output;
  // The scene line marks the end of the load; what the scene did while loading comes before it.
  const auto scene = std::find_if(run.trace.begin(), run.trace.end(), [](auto& l) { return l.kind() == "scene"; });
  ASSERT_NE(scene, run.trace.end());
  // Compared as raw text, which fixes the order of the fields and the number format as well as the
  // values.
  EXPECT_EQ(scene->raw, R"({"t":0.00,"kind":"scene","name":"sample"})");

  // Two walks into the zone, each noticed by the next physics step.
  const auto first = Lines(run.trace, "log", "text", "entered 1");
  const auto second = Lines(run.trace, "log", "text", "entered 2");
  ASSERT_EQ(first.size(), 1u) << run.output;
  ASSERT_EQ(second.size(), 1u) << run.output;
  // The walk comes at 0.5 and is noticed a little later, so the test allows a window of 0.1 s and
  // not one exact time. The second walk at 1.5 is treated alike.
  EXPECT_GE(first[0].t(), 0.5);
  EXPECT_LT(first[0].t(), 0.6);
  EXPECT_GE(second[0].t(), 1.5);
  EXPECT_LT(second[0].t(), 1.6);
  EXPECT_EQ(Lines(run.trace, "analytics", "name", "Zone Entered").size(), 2u);
  // The last write counts here. Preference values are traced as strings, hence "2" in quotes.
  EXPECT_EQ(Lines(run.trace, "pref", "key", "sample.zoneEntries").back().j["value"], "2");
  EXPECT_EQ(Lines(run.trace, "sound", "object", "Zone/Chime").size(), 2u) << "the wired chime plays on each entry";
  EXPECT_EQ(Lines(run.trace, "sound", "object", "Radio").front().t(), 0.0) << "the radio plays from the start";

  // Calls, a set field and the slowed clock.
  const auto report = Lines(run.trace, "log", "text", "counter: 2");
  ASSERT_EQ(report.size(), 1u) << run.output;
  EXPECT_EQ(report[0].t(), 2.0);
  const auto later = Lines(run.trace, "log", "text", "zone: 12");
  ASSERT_EQ(later.size(), 1u) << run.output;
  EXPECT_EQ(later[0].t(), 3.0) << "steps run on scaled time, even at half speed";

  const auto dumps = Lines(run.trace, "dump");
  // Three dumps come from the scenario and two from --dump, which follow at the end in the order
  // given on the command line. The indexes below depend on that order.
  ASSERT_EQ(dumps.size(), 5u) << run.output;
  EXPECT_EQ(dumps[0].raw, R"({"t":0.00,"kind":"dump","ref":"@/Zone:SampleCounter.count","value":0})");
  EXPECT_EQ(dumps[1].j["value"], 12);
  EXPECT_EQ(dumps[2].j["ref"], "@/Player.position");
  EXPECT_EQ(dumps[2].j["value"], nlohmann::json({0.0, 1.0, 3.0})) << "enter puts the player in the zone's middle";
  EXPECT_EQ(dumps[3].j["ref"], "@/Radio.active");
  EXPECT_EQ(dumps[3].j["value"], false);
  EXPECT_EQ(dumps[4].j["value"], "zone");
  EXPECT_GT(dumps[4].t(), 3.0) << "--dump values come at the end of the run";
  EXPECT_TRUE(fs::exists(temp / "prefs.json")) << "prefs are saved in --data-dir";
}

TEST_F(SimBinaryTest, BrokenSceneExitsWithOneErrorLine) {
  fs::create_directories(temp / "scenes");
  // The faulty object sits inside another, so the message has to give its full path, Hub/Door, and
  // not just its name.
  const std::string scene = Write("scenes/broken.json", R"({"objects": [
      {"name": "Hub", "children": [{"name": "Door", "components": [{"type": "SampleCounter", "fields": {"count": "x"}}]}]}]})");
  const SimRun run = RunSim({"--scene", scene, "--data-dir", temp.string()});
  EXPECT_EQ(run.exitCode, 2);
  // A single line in the trace means that no scene line was written: the load was refused before
  // anything ran.
  ASSERT_EQ(run.trace.size(), 1u) << run.output;
  EXPECT_EQ(run.trace[0].kind(), "error");
  const std::string text = run.trace[0].j.value("text", "");
  // Only the parts that help to find the mistake are checked, so the wording around them may
  // change.
  for (const char* part :
       {"broken.json", "object \"Hub/Door\"", "field \"SampleCounter.count\"", "expected an integer"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing in: " << text;
}

TEST_F(SimBinaryTest, BrokenScenarioExitsWithOneErrorLine) {
  const fs::path scene = SourceDir() / "assets/scenes/sample.json";
  const std::string scenario =
      Write("bad_scenario.json", R"([{"t": 1, "do": "move", "ref": "@/Player", "to": [1, 2]}])");
  const SimRun run = RunSim({"--scene", scene.string(), "--scenario", scenario, "--data-dir", temp.string()});
  EXPECT_EQ(run.exitCode, 2);
  ASSERT_EQ(run.trace.size(), 1u) << run.output;
  const std::string text = run.trace[0].j.value("text", "");
  for (const char* part : {"bad_scenario.json", "step 1 (move @/Player)", "field \"to\""})
    EXPECT_NE(text.find(part), std::string::npos) << part << " missing in: " << text;
}

TEST_F(SimBinaryTest, HelpAndBadOptions) {
  const SimRun help = RunSim({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--scenario FILE"), std::string::npos);
  // Values that once ran no frame and exited 0 (or would never end).
  const std::vector<std::vector<std::string>> bad = {
      {"--fps", "fast"},    {"--fps", "nan"},      {"--seconds", "inf"},
      {"--seconds", "nan"}, {"--seconds", "1e30"}, {"--seconds", "-1"},
  };
  for (const auto& option : bad) {
    // Names the option and value in any failure below, which would otherwise look the same for all
    // six pairs.
    SCOPED_TRACE(option[0] + " " + option[1]);
    // This test never creates x.json. The error must still name the option, so a complaint about
    // the scene file would not do.
    const SimRun run = RunSim({"--scene", "x.json", option[0], option[1]});
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_EQ(run.trace.size(), 1u) << run.output;
    EXPECT_EQ(run.trace[0].kind(), "error");
    EXPECT_NE(run.trace[0].j.value("text", "").find(option[0]), std::string::npos) << run.output;
  }
}

// Scripts rely on the status: a step that failed or a dump of a missing object is not a clean run.
TEST_F(SimBinaryTest, ARunWithErrorsExitsWithOne) {
  const std::string scene = (SourceDir() / "assets/scenes/sample.json").string();
  // The step is well formed and fails only when it runs, as no such object exists. That gives 1,
  // where a malformed scenario gives 2.
  const std::string failing = Write("failing.json", R"([{"t": 0.1, "do": "call", "ref": "@/Nobody", "op": "Open"}])");
  EXPECT_EQ(RunSim({"--scene", scene, "--data-dir", temp.string(), "--scenario", failing}).exitCode, 1);
  EXPECT_EQ(
      RunSim({"--scene", scene, "--data-dir", temp.string(), "--seconds", "0.1", "--dump", "@/Nobody.active"}).exitCode,
      1);
  // The counterpart to the run above: the same options with an object that exists give 0, so the 1
  // came from the missing object.
  EXPECT_EQ(
      RunSim({"--scene", scene, "--data-dir", temp.string(), "--seconds", "0.1", "--dump", "@/Radio.active"}).exitCode,
      0);
}

// Run from inside assets/ with a relative scene path, the runner once aborted on an empty folder name.
TEST_F(SimBinaryTest, ARelativeSceneFromInsideTheAssetsFolderRuns) {
  // The last argument is the folder the program is started in, which makes the relative scene path
  // resolve inside assets.
  const SimRun run = RunSim({"--scene", "scenes/sample.json", "--data-dir", temp.string(), "--seconds", "0.1"},
                            SourceDir() / "assets");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The scene line appears once loading is done, so this shows the scene was really loaded.
  EXPECT_EQ(Lines(run.trace, "scene").size(), 1u) << run.output;
}

}  // namespace
}  // namespace hush
