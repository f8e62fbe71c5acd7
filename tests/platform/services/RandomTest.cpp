// Random: seeded runs repeat exactly, and every draw stays in its range.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/services/Random.h"

namespace hush {
namespace {

// Even steps draw an integer from 0 to 99 and odd steps a float, so one list of 20 covers both
// kinds of draw. Seeding first makes the list depend on the seed alone.
std::vector<float> Draws(uint32_t seed) {
  Random::Seed(seed);
  std::vector<float> draws;
  for (int i = 0; i < 20; ++i) draws.push_back(i % 2 ? Random::value() : static_cast<float>(Random::Range(0, 100)));
  return draws;
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  EXPECT_EQ(Draws(7), Draws(7));
  EXPECT_NE(Draws(7), Draws(8));
}

TEST(RandomTest, IntegerRangesExcludeTheirMaximumAndReachTheRest) {
  Random::Seed(1);
  std::set<int> seen;
  // With only five possible values, 2000 draws make it practically certain that a reachable value
  // turns up.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatDrawsStayWithinTheirBounds) {
  Random::Seed(3);
  // The starting values are the wrong way round on purpose, so the first draws replace them.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    // The bounds are given high to low: the float form still draws between them, while the integer
    // form returns its first argument.
    const float r = Random::Range(2.5f, -1.5f);
    ASSERT_GE(r, -1.5f);
    ASSERT_LE(r, 2.5f);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f) << "draws spread over the whole range";
}

}  // namespace
}  // namespace hush
