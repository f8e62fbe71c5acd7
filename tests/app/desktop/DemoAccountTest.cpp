// The headless demo's account: each step paired with what the trace says followed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/desktop/DemoAccount.h"

namespace hush {
namespace {

// The account is made from two inputs: the script's steps say what was attempted, and the trace
// says what came of it. Describe turns an object reference into words, and the first test checks
// it alone. The second test passes one script and one trace through Write and looks for the
// finished lines in the text, in order.
TEST(DemoAccount, NamesObjectsAsAPlayerWould) {
  // In the first case the component after the colon is dropped, AlarmClock is split into lower
  // case words and Floor5 becomes the place. Groups in between, such as Flat2 and Dogs, are left
  // out, and so is a trailing field like .position.
  const std::pair<const char*, const char*> cases[] = {
      {"@/Floor5/AlarmClock:BreakableProp", "the alarm clock on floor 5"},
      {"@/Brawler:HealthComponent", "the brawler"},
      {"@/Floor4/Flat2/Dogs/Rex.position", "the rex on floor 4"},
      {"Vase", "the vase"},
  };
  for (const auto& [ref, told] : cases) EXPECT_EQ(DemoAccount::Describe(ref), told) << ref;
}

TEST(DemoAccount, TellsWhatBrokeWhatHeldTheRideAndTheEnd) {
  // Both props are hit with Damage, but only the radio has a break sound in the trace, at the time
  // of its step. The safe has none and is told as having held.
  const nlohmann::json steps = nlohmann::json::parse(R"([
    {"t": 0.5, "do": "call", "ref": "@/Brawler:HealthComponent", "op": "Kill"},
    {"t": 1.0, "do": "call", "ref": "@/Floor3/Radio:BreakableProp", "op": "Damage", "arg": 10},
    {"t": 1.5, "do": "call", "ref": "@/Floor3/Safe:BreakableProp", "op": "Damage", "arg": 1},
    {"t": 3.0, "do": "dump", "ref": "@/Hub:ScoreService.Total"}
  ])");
  // The trace is one JSON object to a line. The lift is pressed at 2.00 and stops at 6.50, which
  // makes the 4.5 seconds told, and the floor comes from the name of the analytics event.
  const std::string trace = R"({"t":0.00,"kind":"scene","name":"game"})"
                            "\n"
                            R"({"t":1.00,"kind":"sound","clip":"vase_break","object":"Floor3/Radio"})"
                            "\n"
                            R"({"t":2.00,"kind":"analytics","name":"Press Inside Lift To 5 Floor "})"
                            "\n"
                            R"({"t":2.00,"kind":"dump","ref":"@/Hub:ScoreService.Total","value":10})"
                            "\n"
                            R"({"t":6.50,"kind":"sound","clip":"lift_stop","object":"Lift/Cabin"})"
                            "\n"
                            R"({"t":7.00,"kind":"warn","text":"the cat is stuck"})"
                            "\n"
                            R"({"t":9.00,"kind":"dump","ref":"@/HUD/ComboPopup:Text.text","value":" Combo X2"})"
                            "\n"
                            R"({"t":9.00,"kind":"dump","ref":"@/Hub:ScoreService.Total","value":276})"
                            "\n";
  const std::string told = DemoAccount::Write(steps, trace);
  const char* lines[] = {
      "  0.50 s  knocked out the brawler\n",
      "  1.00 s  broke the radio on floor 3\n",
      "  1.50 s  hit (it held) the safe on floor 3\n",
      "  2.00 s  rode the lift to floor 5 (arrived after 4.5 s)\n",
      "  7.00 s  warning: the cat is stuck\n",
      "  9.00 s  the combo popup showed Combo X2\n  9.00 s  final score: 276\n",
  };
  size_t at = 0;
  for (const char* line : lines) {
    // The search starts from the previous match, so a line that is present but too early counts as
    // missing.
    const size_t found = told.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "in order in:\n" << told;
    at = found;
  }
  EXPECT_EQ(told.find("final score: 10"), std::string::npos) << "the last value of a dump is the one told";
  // An opening brace and quote would mean that raw JSON had slipped into the text.
  EXPECT_EQ(told.find("{\""), std::string::npos) << told;
}

}  // namespace
}  // namespace hush
