// Bullet allocates through the engine's operator new, so whatever counts the
// engine's allocations (the benchmarks' counter) counts the physics too.
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "PhysicsTestKit.h"

// This test program counts its allocations; the counter hands out malloc'd memory.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace hush {
namespace {

class BulletAllocationTest : public PhysicsTest {};

TEST_F(BulletAllocationTest, BulletsOwnAllocationsGoThroughOperatorNew) {
  Box("Wall", {});
  PhysicsSteps(1);  // the world exists
  const long before = g_allocations.load();
  void* block = btAlignedAlloc(256, 16);
  EXPECT_EQ(g_allocations.load() - before, 1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
  btAlignedFree(block);
}

}  // namespace
}  // namespace hush
