#pragma once
// WeaponSearch: which entry of the weapon order the next and previous presses
// bring into the hands. Both wrap around the order; `qualifies` says whether
// a number may be taken (owned, selectable, not the one in hand, ...).
#include <functional>

namespace hush {

struct WeaponSearch {
  static constexpr int NONE = -1;
  using Qualifies = std::function<bool(int number)>;

  // Upwards from `current`, then from the start of the order.
  static int Next(int current, int count, const Qualifies& qualifies);
  // Downwards from `current`, then from the end of the order.
  static int Prev(int current, int count, const Qualifies& qualifies);
};

}  // namespace hush
