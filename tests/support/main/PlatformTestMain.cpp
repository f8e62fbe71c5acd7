// The engine tests' main: the engine's own types, then every test.
#include <gtest/gtest.h>

#include "platform/RegisterPlatformTypes.h"
#include "platform/engine/Registry.h"

int main(int argc, char** argv) {
  hush::RegisterPlatformTypes(hush::Registry::Get());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
