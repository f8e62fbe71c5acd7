/*
 * Installs replacements in Clock that read this object's own time, and takes them out on
 * destruction.
 */
#include "platform/services/FakeClock.h"

namespace hush {

FakeClock::FakeClock(double utcSeconds, LocalDate local) : _utc(utcSeconds), _local(local) {
  Clock::Override([this] { return _utc.load(); }, [this] { return Local(); });
}

FakeClock::~FakeClock() { Clock::Reset(); }

void FakeClock::Advance(double seconds) {
  double current = _utc.load();
  // A failed exchange reloads current, so advances made at once by several threads all count.
  while (!_utc.compare_exchange_weak(current, current + seconds)) {
  }
}

void FakeClock::SetLocal(LocalDate local) {
  std::lock_guard lock(_mutex);
  _local = local;
}

LocalDate FakeClock::Local() const {
  std::lock_guard lock(_mutex);
  return _local;
}

}  // namespace hush
