// The door code through hush-sim on the game scene, over two starts on one
// device: the first start draws the code, and reading the papers finds the
// one that shows it; the second start shows the same code on the same paper,
// a wrong code is refused, and typing the right one on the keypad opens the
// matrix room's door.
#include <gtest/gtest.h>

#include <fstream>

#include "support/SimProcess.h"

namespace hush {
namespace {

constexpr const char* KEYPAD = "@/HUD/CodePanel/Frame";
constexpr const char* CODE_TEXT = "@/HUD/PaperView/Frame/Sheet/Code:Text.text";
constexpr const char* CODE_SHOWN = "@/HUD/PaperView/Frame/Sheet/Code.active";
// The order matters: the i-th dump of the paper view in the first run is matched with PAPERS[i],
// so the scenario has to open the papers in this order.
const char* const PAPERS[] = {"@/Floor3/Flat1/Paper0", "@/Floor3/Flat3/Paper1", "@/Floor4/Flat1/Paper2"};

// The suite runs the simulator twice, once for all tests, and each test only reads the two stored
// traces. The second scenario is written from what the first run revealed, so the setup steps
// cannot be reordered.
class CodeDoorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's data. The
    // folder is cleared before use because an id can come round again, and leftovers would make
    // the first start look like a later one.
    data = std::filesystem::temp_directory_path() / ("hush-e2e-code-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    first = Run((SourceDir() / "tests/e2e/clues/find_the_code.json").string());
    // The sheet's text is taken only from the paper whose code object was active; the other dumps
    // are passed over. If none was active, found stays empty.
    for (size_t i = 0; i < 3; ++i)
      if (Dumps(first, CODE_SHOWN)[i].j["value"] == true) found = Dumps(first, CODE_TEXT)[i].j["value"];
    second = Run(WriteSecondStart());
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(data); }

  static SimRun Run(const std::string& scenario) {
    // Both starts get the same data directory, which is how anything saved by the first reaches
    // the second.
    return RunSim({"--scene", (SourceDir() / "assets/scenes/game.json").string(), "--scenario", scenario, "--data-dir",
                   data.string(), "--seconds", "8", "--seed", "1"});
  }
  static std::vector<TraceLine> Dumps(const SimRun& run, const std::string& ref) {
    return Lines(run.trace, "dump", "ref", ref);
  }
  static std::string Press(double t, const std::string& ref) {
    // The reference goes into the JSON unescaped, so it must hold no quotes or backslashes.
    // std::to_string writes six decimals, so 1.5 becomes 1.500000.
    return R"({"t": )" + std::to_string(t) + R"(, "do": "press", "ref": ")" + ref + "\"}";
  }
  static std::string Dump(double t, const std::string& ref) {
    return R"({"t": )" + std::to_string(t) + R"(, "do": "dump", "ref": ")" + ref + "\"}";
  }
  // The next start: the paper ids again, then a wrong code (the found one with its last digit
  // changed), then the found code, typed on the keypad's buttons.
  static std::string WriteSecondStart() {
    std::vector<std::string> steps;
    for (const char* paper : PAPERS) steps.push_back(Dump(0.2, std::string(paper) + ":PaperObj.id"));
    steps.push_back(Dump(0.2, "@/Floor1/Doors/Flat2Keypad:CodePanel.code"));
    steps.push_back(R"({"t": 0.5, "do": "use", "ref": "@/Floor1/Doors/Flat2Keypad"})");
    steps.push_back(Dump(0.6, "@/HUD/CodePanel.active"));
    // The fallback gives the next line a fourth character to change when no code was found; the
    // size check in the paper test then reports the real failure.
    std::string wrong = found.size() == 4 ? found : "0000";
    // The last digit moves up by one and 9 wraps to 0, so 4217 becomes 4218 and 1239 becomes 1230.
    // The result is always a digit and always differs from the original.
    wrong[3] = wrong[3] == '9' ? '0' : static_cast<char>(wrong[3] + 1);
    double t = 1.0;
    for (const std::string& code : {wrong, found}) {
      // Presses are 0.1 s apart. The wrong code is typed at 1.1 to 1.4, its last digit dumped at
      // 1.5, OK pressed at 1.6 and the result dumped at 1.7. After the pause the found code
      // follows from 2.3, with its result at 2.9.
      for (char digit : code) steps.push_back(Press(t += 0.1, std::string(KEYPAD) + "/Key" + digit));
      steps.push_back(Dump(t += 0.1, std::string(KEYPAD) + "/Digit3/Text:Text.text"));
      steps.push_back(Press(t += 0.1, std::string(KEYPAD) + "/OK"));
      steps.push_back(Dump(t += 0.1, "@/Floor1/Doors/Flat2Keypad:CodePanel.open"));
      // The time is not advanced here, so the keypad and the door are sampled at the same moment.
      steps.push_back(Dump(t, "@/Floor1/Doors/Flat2Door:RotateDoor.opening"));
      t += 0.5;
    }
    steps.push_back(Dump(t + 1.0, "@/HUD/CodePanel.active"));
    steps.push_back(Dump(t + 3.0, "@/Floor1/Doors/Flat2Door:RotateDoor.opening"));
    const std::filesystem::path file = data / "second_start.json";
    std::ofstream out(file);
    out << "[\n";
    // The comma is left off after the last step, since JSON allows no trailing one.
    for (size_t i = 0; i < steps.size(); ++i) out << "  " << steps[i] << (i + 1 < steps.size() ? ",\n" : "\n");
    out << "]\n";
    // The stream is destroyed on return, which flushes and closes the file before Run hands it to
    // the simulator.
    return file.string();
  }

  static inline std::filesystem::path data;
  static inline SimRun first, second;
  static inline std::string found;
};

TEST_F(CodeDoorTest, BothStartsRunCleanly) {
  for (const SimRun* run : {&first, &second}) {
    ASSERT_EQ(run->exitCode, 0) << run->output;
    EXPECT_TRUE(Lines(run->trace, "error").empty()) << run->output;
  }
}

TEST_F(CodeDoorTest, ExactlyOnePaperShowsTheFourDigitCode) {
  const auto shown = Dumps(first, CODE_SHOWN);
  // Stops the test before the loop indexes three dumps that might not be there.
  ASSERT_EQ(shown.size(), 3u);
  int showing = 0;
  for (size_t i = 0; i < 3; ++i)
    if (shown[i].j["value"] == true) {
      ++showing;
      // Paper ids are separate from positions in PAPERS: whichever paper shows the code must have
      // id 0.
      EXPECT_EQ(first.DumpAt(std::string(PAPERS[i]) + ":PaperObj.id", 0.2), 0) << "paper 0 carries the code";
    }
  EXPECT_EQ(showing, 1);
  ASSERT_EQ(found.size(), 4u) << found;
  EXPECT_EQ(found.find_first_not_of("0123456789"), std::string::npos) << found;
  EXPECT_EQ(Lines(first.trace, "analytics", "name", "Open Paper").size(), 3u);
  EXPECT_EQ(first.DumpAt("@/HUD/PaperView.active", 1.8), false);
}

TEST_F(CodeDoorTest, TheNextStartKeepsTheCodeOnTheSamePaper) {
  for (const char* paper : PAPERS) {
    const std::string ref = std::string(paper) + ":PaperObj.id";
    // Comparing all three ids shows that the whole assignment was kept, not just the place of the
    // code.
    EXPECT_EQ(second.DumpAt(ref, 0.2), first.DumpAt(ref, 0.2)) << paper;
  }
  EXPECT_EQ(second.DumpAt("@/Floor1/Doors/Flat2Keypad:CodePanel.code", 0.2), found);
}

TEST_F(CodeDoorTest, AWrongCodeIsRefusedAndTheFoundCodeOpensTheDoor) {
  EXPECT_EQ(second.DumpAt("@/HUD/CodePanel.active", 0.6), true);
  const auto open = Dumps(second, "@/Floor1/Doors/Flat2Keypad:CodePanel.open");
  const auto opening = Dumps(second, "@/Floor1/Doors/Flat2Door:RotateDoor.opening");
  // Both samples are taken before OK is pressed, while the typed digits still stand on the keypad.
  const auto lastDigit = Dumps(second, std::string(KEYPAD) + "/Digit3/Text:Text.text");
  ASSERT_EQ(open.size(), 2u);
  ASSERT_EQ(lastDigit.size(), 2u);
  // Index 0 belongs to the wrong code and index 1 to the found one, here and in the checks below.
  // For 4217 the expected text is "7".
  EXPECT_EQ(lastDigit[1].j["value"], found.substr(3)) << "the keypad shows what was typed";
  EXPECT_EQ(open[0].j["value"], false) << "the wrong code";
  EXPECT_EQ(opening[0].j["value"], false);
  EXPECT_EQ(open[1].j["value"], true) << "the found code";
  EXPECT_EQ(opening[1].j["value"], true);
  // The panel is dumped twice, at 0.6 and at 4.4; the last one comes 1.5 s after the right code's
  // result.
  EXPECT_EQ(Dumps(second, "@/HUD/CodePanel.active").back().j["value"], false) << "the keypad closes";
  EXPECT_EQ(Lines(second.trace, "sound", "clip", "keypad_success").size(), 1u);
  EXPECT_EQ(Lines(second.trace, "sound", "clip", "keypad_error").size(), 1u);
}

}  // namespace
}  // namespace hush
