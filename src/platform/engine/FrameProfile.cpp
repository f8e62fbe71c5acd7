/*
 * Turns phase switches into a table of times. Switch adds the nanoseconds since the previous
 * switch to the phase that was running, and Print sums those per-phase counts for its total.
 * SetActive has to come first, as it sets the instant the first Switch measures from.
 */
#include "platform/engine/FrameProfile.h"

#include <chrono>
#include <cstdio>

namespace hush {
namespace {

// A steady clock never runs backwards, so no phase is charged a negative time.
int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Restarts the clock but keeps times and frames already gathered, so reinstalling a profile adds
// to them without charging the time between.
void FrameProfile::SetActive(FrameProfile* profile) {
  _active = profile;
  if (profile) {
    profile->_current = FramePhase::Frame;
    profile->_since = Now();
  }
}

void FrameProfile::Switch(FramePhase to) {
  // One reading ends the old phase and starts the new, so no time falls between them.
  const int64_t now = Now();
  _ns[static_cast<int>(_current)] += now - _since;
  _since = now;
  _current = to;
}

const char* FrameProfile::Name(FramePhase phase) {
  switch (phase) {
    case FramePhase::Frame:
      return "frame loop";
    case FramePhase::FixedUpdate:
      return "FixedUpdate";
    case FramePhase::PhysicsSync:
      return "physics sync";
    case FramePhase::PhysicsStep:
      return "physics step";
    case FramePhase::TriggerTests:
      return "trigger tests";
    case FramePhase::TriggerCalls:
      return "trigger calls";
    case FramePhase::FixedSystems:
      return "fixed systems, routines";
    case FramePhase::StartScripts:
      return "Start";
    case FramePhase::BeforeUpdate:
      return "input, UI events";
    case FramePhase::Update:
      return "Update";
    case FramePhase::Routines:
      return "routines";
    case FramePhase::AfterUpdate:
      return "tweens, timers";
    case FramePhase::Animate:
      return "animation";
    case FramePhase::LateUpdate:
      return "LateUpdate";
    case FramePhase::EndFrame:
      return "audio, particles";
    case FramePhase::EndOfFrame:
      return "end of frame, destroys";
    case FramePhase::COUNT:
      break;
  }
  return "?";
}

void FrameProfile::Print(std::ostream& out, float fps) const {
  int64_t total = 0;
  for (int64_t ns : _ns) total += ns;
  // Dividing by 1 when no frame was counted avoids a division by zero.
  const double frames = _frames > 0 ? static_cast<double>(_frames) : 1.0;
  char line[128];
  std::snprintf(line, sizeof line, "%-26s %8s %12s\n", "phase", "share", "us/frame");
  out << line;
  for (int i = 0; i < PHASES; ++i) {
    const double share = total > 0 ? 100.0 * static_cast<double>(_ns[i]) / static_cast<double>(total) : 0.0;
    std::snprintf(line, sizeof line, "%-26s %7.1f%% %12.2f\n", Name(static_cast<FramePhase>(i)), share,
                  static_cast<double>(_ns[i]) / 1000.0 / frames);
    out << line;
  }
  // 600 frames at 60 fps cover 10 s; a total of 2e9 ns is 2 s, giving 5x and 3333.33 us per frame.
  std::snprintf(line, sizeof line, "%-26s %8ld %12.2f  (%.0fx real time at %.0f fps)\n", "frames, total", _frames,
                static_cast<double>(total) / 1000.0 / frames,
                total > 0 ? frames / fps / (static_cast<double>(total) * 1e-9) : 0.0, fps);
  out << line;
}

}  // namespace hush
