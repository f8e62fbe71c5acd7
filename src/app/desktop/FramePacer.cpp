#include "app/desktop/FramePacer.h"

#include <thread>

namespace hush {

void FramePacer::EndFrame() {
  const Clock::time_point now = Clock::now();
  const double spent = std::chrono::duration<double>(now - _frameStart).count();
  if (_vsync && !_vsyncIneffective && _samples < SAMPLE_FRAMES) {
    _sampled += spent;
    if (++_samples == SAMPLE_FRAMES) _vsyncIneffective = LooksUnsynced(_sampled / SAMPLE_FRAMES);
  }
  if (capping()) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / CAP_HZ));
    const Clock::time_point due = _frameStart + frame;
    if (now < due) std::this_thread::sleep_until(due);
    // A frame that ran late does not make the next ones hurry to catch up.
    _frameStart = now < due ? due : now;
    return;
  }
  _frameStart = now;
}

}  // namespace hush
