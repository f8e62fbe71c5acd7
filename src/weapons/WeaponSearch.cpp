/*
 * Finds a number in the weapon order by scanning one way from the current one, then again from the
 * far end. NONE comes back for an empty order or when nothing qualifies.
 */
#include "weapons/WeaponSearch.h"

namespace hush {
namespace {

int FirstUp(int from, int to, const WeaponSearch::Qualifies& qualifies) {
  for (int n = from; n <= to; ++n)
    if (qualifies(n)) return n;
  return WeaponSearch::NONE;
}

int FirstDown(int from, int to, const WeaponSearch::Qualifies& qualifies) {
  for (int n = from; n >= to; --n)
    if (qualifies(n)) return n;
  return WeaponSearch::NONE;
}

}  // namespace

int WeaponSearch::Next(int current, int count, const Qualifies& qualifies) {
  if (count <= 0) return NONE;
  // Starts at `current` itself, so `qualifies` has to refuse the number in hand. With count 19 and
  // current 18 this pass is skipped and 0 to 17 are scanned.
  if (current >= 0 && current < count - 1)
    if (const int found = FirstUp(current, count - 1, qualifies); found != NONE) return found;
  return FirstUp(0, count - 2, qualifies);
}

int WeaponSearch::Prev(int current, int count, const Qualifies& qualifies) {
  if (count <= 0) return NONE;
  if (current > 0 && current < count)
    if (const int found = FirstDown(current - 1, 0, qualifies); found != NONE) return found;
  return FirstDown(count - 1, 0, qualifies);
}

}  // namespace hush
