#pragma once
// SimTrace: the headless runner's output, one JSON object per line:
//   {"t":1.20,"kind":"analytics","name":"Eating Food"}
// "t" is scaled game time with two decimals; the other keys follow in the
// order given. Lines may come from other threads (the advertising SDK logs):
// they are written whole, stamped with the time of the last frame.
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>

namespace hush {

class SimTrace {
 public:
  explicit SimTrace(std::ostream& out) : _out(out), _mainThread(std::this_thread::get_id()) {}

  // Writes one line of the given kind ("log", "dump", ...) with `fields` after it.
  void Line(const std::string& kind, const nlohmann::ordered_json& fields);
  // The runner calls this after every frame, for lines from other threads.
  void SetFrameTime(double t) { _frameTime = t; }

  // Two decimals, as every "t" is written.
  static std::string FormatTime(double t);
  // Floats read back as the shortest text that names the same float ("0.7",
  // not "0.699999988079071"), so dumps compare the way a designer writes them.
  static nlohmann::json Tidy(const nlohmann::json& value);

 private:
  std::ostream& _out;
  std::mutex _mutex;
  std::thread::id _mainThread;
  std::atomic<double> _frameTime = 0;
};

}  // namespace hush
