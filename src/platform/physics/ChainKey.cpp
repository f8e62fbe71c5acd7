/*
 * Folds a transform and its parents, walking upwards, into two running hashes that can be compared
 * with stored ones.
 */
#include "platform/physics/ChainKey.h"

#include <bit>

#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace hush {

uint64_t ChainKey::Mix(uint64_t h, uint64_t v) {
  return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 1099511628211ull;
}
// Hashes the bits, not the value: 0.0f and -0.0f compare equal but mix differently.
uint64_t ChainKey::Mix(uint64_t h, float v) { return Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
uint64_t ChainKey::Mix(uint64_t h, Vector3 v) { return Mix(Mix(Mix(h, v.x), v.y), v.z); }

ChainKey ChainKey::Of(const Transform& t, const Transform* stopAt) {
  ChainKey key{SEED, SEED};
  for (const Transform* p = &t; p && p != stopAt; p = p->parent()) {
    const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
    // The version goes into `pose` alone, so a plain move leaves `ancestry` as it was.
    key.pose = Mix(Mix(key.pose, address), static_cast<uint64_t>(p->version()));
    key.ancestry = Mix(key.ancestry, address);
  }
  return key;
}

}  // namespace hush
