#pragma once
// SimScenario: the timed steps of a headless run, read from a JSON array:
//   [ {"t": 0.5, "do": "set", "ref": "@/HUD/Hatred:HatredMeter._value", "value": 0.7},
//     {"t": 2.0, "do": "enter", "ref": "@/Flat3/DogsFeedZone"},
//     {"t": 5.0, "do": "hold", "input": "yell"}, ... ]
// A step runs between frames, at the first one at or after its t (scaled game
// time, or real time with "real": true). Everything that can be checked
// without the scene is checked on reading, so a typo stops the run at once.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/common/SimRef.h"
#include "platform/math/Vector3.h"

namespace hush {

struct SimStep {
  int index = 0;  // 0-based position in the file
  double t = 0;
  bool real = false;
  std::string
      action;  // "set", "call", "move", "enter", "use", "press", "hold", "release", "timescale", "dump", "walk", "look"
  SimRef ref;
  std::string op;
  std::string input;
  nlohmann::json value;  // set, timescale
  nlohmann::json arg;    // call; null when none
  Vector3 to;            // move, walk

  // "step 3 (call @/Hub:Door)", for messages.
  std::string Describe() const;
};

class SimScenario {
 public:
  static bool Load(const std::string& path, std::vector<SimStep>& steps, std::string& error);
  static bool Parse(const nlohmann::json& doc, const std::string& file, std::vector<SimStep>& steps,
                    std::string& error);

 private:
  static bool ParseStep(const nlohmann::json& j, SimStep& step, std::string& field, std::string& error);
  static bool ParseAction(const nlohmann::json& j, SimStep& step, std::string& field, std::string& error);
  static bool ParsePosition(const nlohmann::json& j, SimStep& step, std::string& field, std::string& error);
};

}  // namespace hush
