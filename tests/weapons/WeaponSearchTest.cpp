#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "weapons/WeaponSearch.h"

namespace hush {
namespace {

struct SearchCase {
  const char* name;
  std::set<int> owned;
  int current;
  int count;
  int next;
  int prev;
};

void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

// What next and previous pick from `current`, with the hand's own entry never qualifying.
class WeaponSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WeaponSearchTest, PicksTheNearestOwnedEntryAndWraps) {
  const SearchCase& c = GetParam();
  const auto qualifies = [&c](int n) { return c.owned.count(n) > 0 && n != c.current; };
  EXPECT_EQ(WeaponSearch::Next(c.current, c.count, qualifies), c.next);
  EXPECT_EQ(WeaponSearch::Prev(c.current, c.count, qualifies), c.prev);
}

INSTANTIATE_TEST_SUITE_P(Tables, WeaponSearchTest,
                         ::testing::Values(
                             // empty hands, 1 and 3 owned: next is 1, previous wraps to 3
                             SearchCase{"EmptyHandsWrapBack", {1, 3}, 0, 5, 1, 3},
                             // in the middle: up to 3, down to 1
                             SearchCase{"Middle", {1, 2, 3}, 2, 5, 3, 1},
                             // at the top: next wraps to the lowest, previous goes down
                             SearchCase{"TopWrapsForward", {1, 4}, 4, 5, 1, 1},
                             // at the bottom of what is owned: previous wraps to the top
                             SearchCase{"BottomWrapsBack", {1, 4}, 1, 5, 4, 4},
                             // the last entry of the order is found going up
                             SearchCase{"LastOfTheOrder", {2, 18}, 2, 19, 18, 18},
                             // only the hand's own entry: nothing to go to
                             SearchCase{"OnlyTheOneInHand", {2}, 2, 5, WeaponSearch::NONE, WeaponSearch::NONE},
                             // an empty order
                             SearchCase{"EmptyOrder", {}, 0, 0, WeaponSearch::NONE, WeaponSearch::NONE}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hush
