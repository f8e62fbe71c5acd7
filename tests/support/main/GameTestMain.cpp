// The game tests' main: every type the front-ends register, then every test.
#include <gtest/gtest.h>

#include "RegisterGameTypes.h"
#include "app/sim/RegisterSimTypes.h"

int main(int argc, char** argv) {
  hush::RegisterGameTypes();
  hush::RegisterSimTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
