#pragma once
// Decoded sound: interleaved signed 16-bit samples, what every decoder yields
// and every backend plays.
#include <cstdint>
#include <vector>

namespace hush {

struct PcmData {
  int channels = 1;
  int frequency = 44100;
  std::vector<int16_t> samples;  // interleaved, channels per frame
};

}  // namespace hush
