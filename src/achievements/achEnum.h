#pragma once
// achEnum: the sixteen achievements, by the number the scenes and the prefs
// know them by. Never renumber: "AchCat" belongs to 8 on every device.
#include <cstdint>

namespace hush {

enum class achEnum : int32_t {
  statue = 0,
  wall = 1,
  brush = 2,
  lifter = 3,
  alcostop = 4,
  dogs = 5,
  washers = 6,
  badguys = 7,
  cat = 8,
  brokenHeart = 9,
  zombie = 10,
  weed = 11,
  detective = 12,
  alien = 13,
  mirror = 14,
  boom = 15,
};

inline constexpr int32_t ACH_COUNT = 16;

}  // namespace hush
