#pragma once
// FakeClock: pins Clock to a fixed UTC time and a fixed local date while it
// lives (tests of anything stamped or calendar-driven). The two are set
// separately, as a device's time zone would make them differ anyway.
#include <atomic>
#include <mutex>

#include "platform/services/Clock.h"

namespace hush {

class FakeClock {
 public:
  FakeClock(double utcSeconds, LocalDate local);
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void SetUtc(double utcSeconds) { _utc.store(utcSeconds); }
  // Moves UTC time only; the local date stays as set.
  void Advance(double seconds);
  void SetLocal(LocalDate local);

 private:
  LocalDate Local() const;

  std::atomic<double> _utc;
  mutable std::mutex _mutex;
  LocalDate _local;
};

}  // namespace hush
