#pragma once
// Internal to src/platform/physics: cheap fingerprints that tell the physics
// sync what changed since it last looked, without keeping copies of poses.
#include <cstdint>

#include "platform/math/Vector3.h"

namespace hush {

class Collider;
class Transform;

// A transform's place in its hierarchy: `pose` changes when it or a parent
// moves, `ancestry` only when the chain of parents itself changes.
struct ChainKey {
  uint64_t pose = 0;
  uint64_t ancestry = 0;
  bool operator==(const ChainKey&) const = default;

  static constexpr uint64_t SEED = 1469598103934665603ull;
  // Walks up from `t`, stopping below `stopAt` (null: the root).
  static ChainKey Of(const Transform& t, const Transform* stopAt = nullptr);
  static uint64_t Mix(uint64_t h, uint64_t v);
  static uint64_t Mix(uint64_t h, float v);
  static uint64_t Mix(uint64_t h, Vector3 v);
};

}  // namespace hush
