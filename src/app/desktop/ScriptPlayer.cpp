#include "app/desktop/ScriptPlayer.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace hush {
namespace {

// Float frame times may land a hair short of a step's time (see SimRunner).
constexpr double DUE_SLACK = 1e-5;

}  // namespace

bool ScriptPlayer::Load(const std::string& path, std::string& error) {
  _steps.clear();
  if (!SimScenario::Load(path, _steps, error)) return false;
  _done.assign(_steps.size(), false);
  return true;
}

void ScriptPlayer::RunDueSteps() {
  _trace.SetFrameTime(Time::timeAsDouble());
  for (size_t i = 0; i < _steps.size(); ++i) {
    const SimStep& step = _steps[i];
    const double now = step.real ? Time::realtimeAsDouble() : Time::timeAsDouble();
    if (_done[i] || now + DUE_SLACK < step.t) continue;
    _done[i] = true;
    _actions.Execute(step);
  }
}

bool ScriptPlayer::finished() const { return std::find(_done.begin(), _done.end(), false) == _done.end(); }

int ScriptPlayer::stepsRun() const { return static_cast<int>(std::count(_done.begin(), _done.end(), true)); }

}  // namespace hush
