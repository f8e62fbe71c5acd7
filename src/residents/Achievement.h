#pragma once
// Achievement: how the residents grant a feat through the hub's achievements.
#include <cstdint>

namespace hush {

struct Achievement {
  // Grants feat `id` of the current hub's achievements; skipped without them.
  static void Grant(int32_t id);
};

}  // namespace hush
