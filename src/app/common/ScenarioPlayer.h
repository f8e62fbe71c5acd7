#pragma once
// ScenarioPlayer: carries out a scenario's steps as their time comes (scaled
// game time, or real time for steps marked "real"), in file order. The
// headless runner and the windowed game's --script both play scenarios
// through it, so a scripted walk or bug report plays the same in both.
#include <string>
#include <vector>

#include "app/common/SimActions.h"
#include "app/common/SimScenario.h"

namespace hush {

class ScenarioPlayer {
 public:
  explicit ScenarioPlayer(SimActions& actions) : _actions(actions) {}

  // False, with the reason, for a file that is no scenario.
  bool Load(const std::string& path, std::string& error);
  // Carries out every step that is due now.
  void RunDueSteps();
  bool empty() const { return _steps.empty(); }
  bool finished() const;
  int stepsRun() const;
  // Steps that ran and could not do what they say (a missing object, a bad value).
  int stepsFailed() const { return _failed; }
  // Warns about each step whose time never came.
  void WarnAboutStepsLeft() const;

 private:
  SimActions& _actions;
  std::vector<SimStep> _steps;
  std::vector<bool> _done;
  int _failed = 0;
};

}  // namespace hush
