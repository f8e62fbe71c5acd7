// The game tests' main: every type the front-ends register, then every test.
#include <gtest/gtest.h>

#ifdef HUSH_THREADED_ONLY
#include "platform/RegisterPlatformTypes.h"
#include "platform/engine/Registry.h"
namespace hush {
void RegisterAds(Registry& registry);
}
#else
#include "RegisterGameTypes.h"
#include "app/common/RegisterSimTypes.h"
#endif

int main(int argc, char** argv) {
#ifdef HUSH_THREADED_ONLY
  // The thread sanitizer's build holds the engine and the advertising code alone.
  hush::RegisterPlatformTypes(hush::Registry::Get());
  hush::RegisterAds(hush::Registry::Get());
#else
  hush::RegisterGameTypes();
  hush::RegisterSimTypes();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
