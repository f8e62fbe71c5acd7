// The game tests' main: every type the front-ends register, then every test.
#include <gtest/gtest.h>

#ifdef HUSH_THREADED_ONLY
#include "platform/RegisterPlatformTypes.h"
#include "platform/engine/Registry.h"
namespace hush {
void RegisterCore(Registry& registry);
void RegisterScoring(Registry& registry);
void RegisterSuperHit(Registry& registry);
void RegisterAds(Registry& registry);
}  // namespace hush
#else
#include "RegisterGameTypes.h"
#include "app/common/RegisterSimTypes.h"
#endif

int main(int argc, char** argv) {
#ifdef HUSH_THREADED_ONLY
  // The thread sanitizer's build holds the engine, the advertising code and
  // the super hit that waits on it (with the hub and the score it needs).
  hush::Registry& registry = hush::Registry::Get();
  hush::RegisterPlatformTypes(registry);
  hush::RegisterCore(registry);
  hush::RegisterScoring(registry);
  hush::RegisterSuperHit(registry);
  hush::RegisterAds(registry);
#else
  hush::RegisterGameTypes();
  hush::RegisterSimTypes();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
