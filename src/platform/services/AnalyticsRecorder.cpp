/*
 * Collects event names through a listener that captures this, under a mutex because events may
 * come from several threads.
 */
#include "platform/services/AnalyticsRecorder.h"

#include <algorithm>

#include "platform/services/Analytics.h"

namespace hush {

AnalyticsRecorder::AnalyticsRecorder() {
  _listener = Analytics::AddListener([this](const std::string& name) { Record(name); });
}

// Removal takes the listener list's lock, so a Record running on another thread ends before the
// members are destroyed.
AnalyticsRecorder::~AnalyticsRecorder() { Analytics::RemoveListener(_listener); }

std::vector<std::string> AnalyticsRecorder::events() const {
  std::lock_guard lock(_mutex);
  return _events;
}

int AnalyticsRecorder::Count(std::string_view name) const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(std::count(_events.begin(), _events.end(), name));
}

void AnalyticsRecorder::Clear() {
  std::lock_guard lock(_mutex);
  _events.clear();
}

void AnalyticsRecorder::Record(const std::string& name) {
  std::lock_guard lock(_mutex);
  _events.push_back(name);
}

}  // namespace hush
