#pragma once
// Clock: wall-clock time for the game (analytics stamps, features tied to the
// calendar). Both readings can be replaced, so tests pin a date; FakeClock does
// that for the length of a scope. Game time (scaled, per frame) is Time's, not this.
#include <functional>

namespace hush {

// A local calendar date and time, like struct tm but with human numbering.
struct LocalDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  int dayOfYear = 1;  // 1..366
  int weekday = 4;    // 0 = Sunday; 1 January 1970 was a Thursday

  // Fills in dayOfYear and weekday from the calendar date.
  static LocalDate Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  bool operator==(const LocalDate&) const = default;
};

class Clock {
 public:
  using UtcSource = std::function<double()>;
  using LocalSource = std::function<LocalDate()>;

  // Seconds since 1970-01-01 00:00 UTC, with sub-second precision.
  static double UtcNow();
  static LocalDate LocalNow();
  static int LocalDayOfYear() { return LocalNow().dayOfYear; }

  // Replaces the readings until Reset; an empty function keeps the real one. A
  // replacement must not read Clock itself.
  static void Override(UtcSource utc, LocalSource local);
  static void Reset();
};

}  // namespace hush
