#include "app/common/ScenarioPlayer.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

// Steps and frames meet on float times; a hair of slack keeps a step at t = 1
// from slipping a frame at --fps 50, where fifty float 0.02 s deltas sum to 0.99999998.
constexpr double DUE_SLACK = 1e-5;

}  // namespace

bool ScenarioPlayer::Load(const std::string& path, std::string& error) {
  _steps.clear();
  _failed = 0;
  if (!SimScenario::Load(path, _steps, error)) return false;
  _done.assign(_steps.size(), false);
  return true;
}

void ScenarioPlayer::RunDueSteps() {
  _actions.Steer();
  for (size_t i = 0; i < _steps.size(); ++i) {
    const SimStep& step = _steps[i];
    const double now = step.real ? Time::realtimeAsDouble() : Time::timeAsDouble();
    if (_done[i] || now + DUE_SLACK < step.t) continue;
    _done[i] = true;
    if (!_actions.Execute(step)) ++_failed;
  }
}

bool ScenarioPlayer::finished() const { return std::find(_done.begin(), _done.end(), false) == _done.end(); }

int ScenarioPlayer::stepsRun() const { return static_cast<int>(std::count(_done.begin(), _done.end(), true)); }

void ScenarioPlayer::WarnAboutStepsLeft() const {
  for (size_t i = 0; i < _steps.size(); ++i)
    if (!_done[i]) Log::Warning(_steps[i].Describe() + ": its time did not come within the run");
}

}  // namespace hush
