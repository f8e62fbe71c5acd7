#pragma once
// FramePacer: keeps the game from running flat out. With a working vsync
// the swap already waits; when the swap returns at once (no vsync, or a
// display server that ignores it, as Xvfb does) frames are held to 60 Hz.
#include <chrono>

namespace hush {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double CAP_HZ = 60;
  // Faster than this on average, the swap is not waiting for the display.
  static constexpr double VSYNC_FLOOR_SECONDS = 1.0 / 250;

  explicit FramePacer(bool vsync) : _vsync(vsync) {}

  // After each swap: waits out the rest of the frame when the cap applies.
  void EndFrame();
  bool capping() const { return !_vsync || _vsyncIneffective; }

  // Whether frames `seconds` apart on average mean vsync is not holding them back.
  static bool LooksUnsynced(double averageSeconds) { return averageSeconds < VSYNC_FLOOR_SECONDS; }

 private:
  static constexpr int SAMPLE_FRAMES = 30;
  bool _vsync;
  bool _vsyncIneffective = false;
  Clock::time_point _frameStart = Clock::now();
  double _sampled = 0;
  int _samples = 0;
};

}  // namespace hush
