/*
 * Stores log lines through a listener that captures this, and answers queries about them under its
 * own mutex. Record runs inside the listener list's lock, so code holding _mutex here must not
 * log: taking the two locks in opposite orders could deadlock.
 */
#include "platform/services/LogRecorder.h"

#include <algorithm>

namespace hush {

LogRecorder::LogRecorder() {
  _listener = Log::AddListener([this](LogLevel level, const std::string& text) { Record(level, text); });
}

LogRecorder::~LogRecorder() { Log::RemoveListener(_listener); }

std::vector<LogEntry> LogRecorder::entries() const {
  std::lock_guard lock(_mutex);
  return _entries;
}

bool LogRecorder::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
    // The match is case-sensitive, and an empty fragment matches any line of the level.
    return entry.level == level && entry.text.find(fragment) != std::string::npos;
  });
}

int LogRecorder::Count(LogLevel level) const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

void LogRecorder::Clear() {
  std::lock_guard lock(_mutex);
  _entries.clear();
}

void LogRecorder::Record(LogLevel level, const std::string& text) {
  std::lock_guard lock(_mutex);
  _entries.push_back({level, text});
}

}  // namespace hush
