/*
 * Gives UTC seconds and local calendar time, either from the system or from replacement functions
 * kept in one shared state. Each reading picks its source and runs a replacement while holding the
 * mutex. LocalDate::Make derives the weekday and day of the year, for the real local reading too.
 */
#include "platform/services/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace hush {

namespace {

struct ClockState {
  std::mutex mutex;  // the SDK thread stamps events too
  Clock::UtcSource utc;
  Clock::LocalSource local;
};

ClockState& State() {
  static ClockState state;
  return state;
}

double RealUtc() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalDate RealLocal() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // struct tm counts years from 1900 and months from 0, so both are shifted to human numbering.
  return LocalDate::Make(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                         parts.tm_sec);
}

}  // namespace

LocalDate LocalDate::Make(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  const sys_days start{std::chrono::year(year) / January / 1};
  LocalDate result;
  result.year = year;
  result.month = month;
  result.day = day;
  result.hour = hour;
  result.minute = minute;
  result.second = second;
  // Days since 1 January, plus one: 1 March 2024 is 31 + 29 = 60 days after it and gives 61.
  result.dayOfYear = static_cast<int>((sys_days(date) - start).count()) + 1;
  result.weekday = static_cast<int>(std::chrono::weekday(sys_days(date)).c_encoding());
  return result;
}

// A replacement runs under the lock, so Reset (a FakeClock going away) waits
// until no thread is still inside it.
double Clock::UtcNow() {
  std::lock_guard lock(State().mutex);
  return State().utc ? State().utc() : RealUtc();
}

LocalDate Clock::LocalNow() {
  std::lock_guard lock(State().mutex);
  return State().local ? State().local() : RealLocal();
}

// Both sources are swapped under one lock. An earlier replacement is dropped, not stacked, so
// Reset goes straight back to the real clock.
void Clock::Override(UtcSource utc, LocalSource local) {
  std::lock_guard lock(State().mutex);
  State().utc = std::move(utc);
  State().local = std::move(local);
}

void Clock::Reset() { Override({}, {}); }

}  // namespace hush
