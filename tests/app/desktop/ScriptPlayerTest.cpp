// Scenarios against the live game: steps run when their time comes, and a
// walk is held actions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/desktop/ScriptPlayer.h"
#include "platform/input/Input.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class ScriptPlayerTest : public SimWorld {
 protected:
  // Each call overwrites the same walk.json. The stream is a temporary that closes at the end of
  // its statement, so the text is on disk before Load reads it.
  std::string Write(const std::string& text) {
    const std::string file = (dataFolder / "walk.json").string();
    std::ofstream(file) << text;
    return file;
  }
  // Declared before the player that writes to it, so it is built first and destroyed last.
  std::ostringstream out;
  ScriptPlayer script{out};
};

TEST_F(ScriptPlayerTest, StepsRunWhenTheirTimeComes) {
  std::string error;
  ASSERT_TRUE(script.Load(Write(R"([{"t": 0.5, "do": "hold", "input": "moveForward"},
                                    {"t": 1.0, "do": "release", "input": "moveForward"},
                                    {"t": 1.0, "do": "dump", "ref": "@/Lamp.active"}])"),
                          error))
      << error;
  // The lamp is made only after loading, so a step's reference need not exist until the step runs.
  Make("Lamp");
  script.RunDueSteps();
  EXPECT_EQ(script.stepsRun(), 0);
  Seconds(0.5f);
  script.RunDueSteps();
  // A frame passes between running the step and asking Input, so that the held action has arrived.
  Step(1);
  EXPECT_TRUE(Input::GetAction("moveForward"));
  EXPECT_EQ(script.stepsRun(), 1);
  Seconds(0.5f);
  // Two steps share the time 1.0, and this one call has to run both for the script to be finished.
  script.RunDueSteps();
  Step(1);
  EXPECT_FALSE(Input::GetAction("moveForward"));
  EXPECT_TRUE(script.finished());
  EXPECT_NE(out.str().find(R"("kind":"dump","ref":"@/Lamp.active","value":true)"), std::string::npos) << out.str();
}

TEST_F(ScriptPlayerTest, AFileThatIsNoScenarioIsRefused) {
  std::string error;
  EXPECT_FALSE(script.Load(Write(R"([{"t": 1, "do": "dance"}])"), error));
  EXPECT_NE(error.find("dance"), std::string::npos) << error;
  EXPECT_FALSE(script.Load((dataFolder / "missing.json").string(), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace hush
