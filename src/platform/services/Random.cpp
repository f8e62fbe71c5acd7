#include "platform/services/Random.h"

#include <random>

namespace hush {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

// 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets 1 come up too.
float Random::value() { return static_cast<float>(Generator()() >> 8) / 16777215.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-and-shift spreads a 32-bit draw over the span using its high bits,
  // which are better mixed than the low bits a modulo would keep.
  const uint64_t offset = (static_cast<uint64_t>(Generator()()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

}  // namespace hush
