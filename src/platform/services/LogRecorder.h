#pragma once
// LogRecorder: keeps every log line written while it lives, for tests and tools
// that check what was reported. Subscribes on construction, leaves on
// destruction; lines from other threads are recorded too.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Log.h"

namespace hush {

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  // A copy: lines may still arrive from another thread.
  std::vector<LogEntry> entries() const;
  // True when a line of this level contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  // An int, so tests compare it with plain literals.
  int Count(LogLevel level) const;
  void Clear();

 private:
  void Record(LogLevel level, const std::string& text);

  mutable std::mutex _mutex;
  std::vector<LogEntry> _entries;
  int _listener = 0;
};

}  // namespace hush
