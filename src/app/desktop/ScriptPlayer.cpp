/*
 * Sets the trace's frame time from the engine clock before the scenario runs its due steps.
 */
#include "app/desktop/ScriptPlayer.h"

#include "platform/engine/Time.h"

namespace hush {

bool ScriptPlayer::Load(const std::string& path, std::string& error) { return _scenario.Load(path, error); }

void ScriptPlayer::RunDueSteps() {
  _trace.SetFrameTime(Time::timeAsDouble());
  _scenario.RunDueSteps();
}

}  // namespace hush
