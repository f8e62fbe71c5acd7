#pragma once
// DemoAccount: the headless demo told as a player would tell it -- who was
// knocked out, what broke, what the score read, where the lift went -- made
// from the demo's scenario steps and the runner's trace (JSON lines).
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace hush {

class DemoAccount {
 public:
  // `steps`: the scenario's array of steps; `trace`: the runner's output.
  static std::string Write(const nlohmann::json& steps, const std::string& trace);
  // "@/Floor5/AlarmClock:BreakableProp" -> "the alarm clock on floor 5".
  static std::string Describe(const std::string& ref);
};

}  // namespace hush
