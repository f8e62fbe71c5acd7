// Bullet allocates through the engine's operator new, so whatever counts the
// engine's allocations (the benchmarks' counter) counts the physics too.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "PhysicsTestKit.h"
#include "support/AllocationCounter.h"

namespace hush {
namespace {

class BulletAllocationTest : public PhysicsTest {};

TEST_F(BulletAllocationTest, BulletsOwnAllocationsGoThroughOperatorNew) {
  Box("Wall", {});
  PhysicsSteps(1);  // the world exists
  const long before = AllocationCount();
  void* block = btAlignedAlloc(256, 16);
  EXPECT_EQ(AllocationCount() - before, 1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
  btAlignedFree(block);
}

}  // namespace
}  // namespace hush
