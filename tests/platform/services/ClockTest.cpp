/*
 * Checks the calendar arithmetic of LocalDate and the two readings of Clock, UTC seconds and local
 * date. The readings can be replaced for the whole process, through FakeClock or Clock::Override,
 * so each test that replaces them ends the replacement and then checks that real time is back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "platform/services/Clock.h"
#include "platform/services/FakeClock.h"

namespace hush {
namespace {

// One date with its expected results. dayOfYear counts from 1, so 1 January is day 1.
struct CalendarCase {
  int year, month, day;
  int dayOfYear;
  int weekday;  // 0 = Sunday
};

class LocalDateMake : public testing::TestWithParam<CalendarCase> {};

TEST_P(LocalDateMake, DerivesDayOfYearAndWeekday) {
  const CalendarCase& c = GetParam();
  const LocalDate date = LocalDate::Make(c.year, c.month, c.day, 23, 59, 58);
  EXPECT_EQ(date.dayOfYear, c.dayOfYear);
  EXPECT_EQ(date.weekday, c.weekday);
  EXPECT_EQ(date.hour, 23);
  EXPECT_EQ(date.second, 58);
}

// The dates sit around the leap year rules. 29 February 2024 is day 31 + 29 = 60, which makes 1
// March day 61. The year 2000 is divisible by 400 and has 366 days, while 2100 is not a leap year,
// so its 1 March is day 31 + 28 + 1 = 60.
INSTANTIATE_TEST_SUITE_P(Cases, LocalDateMake,
                         testing::Values(CalendarCase{1970, 1, 1, 1, 4}, CalendarCase{2024, 1, 1, 1, 1},
                                         CalendarCase{2024, 2, 29, 60, 4}, CalendarCase{2024, 3, 1, 61, 5},
                                         CalendarCase{2024, 12, 31, 366, 2}, CalendarCase{2023, 12, 31, 365, 0},
                                         CalendarCase{2000, 12, 31, 366, 0}, CalendarCase{2100, 3, 1, 60, 1}));

TEST(Clock, FakeClockPinsBothReadingsUntilItGoes) {
  {
    FakeClock clock(1000.25, LocalDate::Make(2024, 12, 31, 22));
    EXPECT_EQ(Clock::UtcNow(), 1000.25);
    EXPECT_EQ(Clock::LocalDayOfYear(), 366);
    EXPECT_EQ(Clock::LocalNow(), LocalDate::Make(2024, 12, 31, 22));
    clock.Advance(0.5);
    EXPECT_EQ(Clock::UtcNow(), 1000.75);
    clock.SetLocal(LocalDate::Make(2025, 1, 1));
    EXPECT_EQ(Clock::LocalDayOfYear(), 1);
  }
  // The fake was destroyed at the end of the block, so this reads the system clock. Five seconds
  // leave room for a slow run.
  EXPECT_NEAR(Clock::UtcNow(), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST(Clock, OverrideReplacesOnlyWhatIsGiven) {
  // The empty second function means "not replaced".
  Clock::Override([] { return 42.0; }, {});
  EXPECT_EQ(Clock::UtcNow(), 42.0);
  EXPECT_GE(Clock::LocalNow().year, 2024);  // the real calendar stays
  Clock::Reset();
  EXPECT_GT(Clock::UtcNow(), 1.7e9);
}

TEST(Clock, RealReadingsAgreeWithTheSystem) {
  const std::time_t before = std::time(nullptr);
  const LocalDate local = Clock::LocalNow();
  const double utc = Clock::UtcNow();
  const std::time_t after = std::time(nullptr);
  std::tm parts{};
  localtime_r(&before, &parts);

  EXPECT_GE(utc, static_cast<double>(before));
  // std::time gives whole seconds but UtcNow may carry a fraction: with after at 100, a reading of
  // 100.7 is still correct.
  EXPECT_LE(utc, static_cast<double>(after) + 1.0);
  if (before == after) {  // no tick in between, so the calendar reading must match exactly
    // std::tm counts years from 1900 and both months and days of the year from 0, hence the added
    // offsets.
    EXPECT_EQ(local.year, parts.tm_year + 1900);
    EXPECT_EQ(local.month, parts.tm_mon + 1);
    EXPECT_EQ(local.day, parts.tm_mday);
    EXPECT_EQ(local.dayOfYear, parts.tm_yday + 1);
    EXPECT_EQ(local.weekday, parts.tm_wday);
    EXPECT_EQ(local.second, parts.tm_sec);
  }
}

}  // namespace
}  // namespace hush
