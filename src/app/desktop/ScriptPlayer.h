#pragma once
// ScriptPlayer: runs a hush-sim scenario against the live windowed game, so
// a walk or a bug report scripted for the headless runner plays the same in
// the window. Steps run after the frame in which their time has come, as in
// the runner; what they print (dumps, errors) goes to the given stream as
// trace lines.
#include <memory>
#include <ostream>
#include <string>

#include "app/common/ScenarioPlayer.h"
#include "app/common/SimActions.h"
#include "app/common/SimTrace.h"

namespace hush {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::ostream& out) : _trace(out), _actions(_trace), _scenario(_actions) {}

  // False, with the reason, for a file that is no scenario.
  bool Load(const std::string& path, std::string& error);
  // Carries out every step that is due now.
  void RunDueSteps();
  bool finished() const { return _scenario.finished(); }
  int stepsRun() const { return _scenario.stepsRun(); }

 private:
  SimTrace _trace;
  SimActions _actions;
  ScenarioPlayer _scenario;
};

}  // namespace hush
