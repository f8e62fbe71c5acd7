#pragma once
// AnalyticsRecorder: keeps the names of every analytics event sent while it
// lives, in order, for tests and tools. Subscribes on construction, leaves on
// destruction.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hush {

class AnalyticsRecorder {
 public:
  AnalyticsRecorder();
  ~AnalyticsRecorder();
  AnalyticsRecorder(const AnalyticsRecorder&) = delete;
  AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

  // A copy: events may still arrive from another thread.
  std::vector<std::string> events() const;
  int Count(std::string_view name) const;
  void Clear();

 private:
  void Record(const std::string& name);

  mutable std::mutex _mutex;
  std::vector<std::string> _events;
  int _listener = 0;
};

}  // namespace hush
