#pragma once
// Random: the process-wide random numbers game code draws from (which dog
// barks, how long a resident sleeps). One Mersenne Twister, seeded from the
// system at start-up, or with Seed (the --seed option) so a run can be
// repeated exactly. The draws are computed here, not by the standard
// library's distributions, so a seed gives the same game on every platform.
// Main thread only.
#include <cstdint>

namespace hush {

class Random {
 public:
  static void Seed(uint32_t seed);
  // In [0, 1].
  static float value();
  // In [min, max]; the bounds may come in either order.
  static float Range(float min, float max);
  // In [min, max): max is exclusive, so Range(0, count) picks an index. min when the range is empty.
  static int Range(int min, int max);
};

}  // namespace hush
