/*
 * Writes each trace line by joining a hand-formatted time to a serialized body, since a JSON
 * number would not keep its two decimals. Serializing happens before the lock, which covers just
 * the stream.
 */
#include "app/common/SimTrace.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/Time.h"

namespace hush {

void SimTrace::Line(const std::string& kind, const nlohmann::ordered_json& fields) {
  // Engine time is read only on the thread that built the trace; others use the atomic copy.
  const double t = std::this_thread::get_id() == _mainThread ? Time::timeAsDouble() : _frameTime.load();
  nlohmann::ordered_json body{{"kind", kind}};
  for (auto it = fields.begin(); it != fields.end(); ++it) body[it.key()] = it.value();
  // Invalid UTF-8 from game text is replaced rather than aborting the run.
  const std::string rest = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(_mutex);
  // substr(1) drops the body's opening brace: {"kind":"log"} becomes {"t":1.20,"kind":"log"}.
  _out << "{\"t\":" << FormatTime(t) << "," << rest.substr(1) << "\n";
  _out.flush();
}

std::string SimTrace::FormatTime(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", t);
  return text;
}

nlohmann::json SimTrace::Tidy(const nlohmann::json& value) {
  if (value.is_number_float()) {
    char text[32];
    // to_chars adds no terminating zero, hence the string built from the range.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value.get<double>())).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
  }
  if (value.is_array() || value.is_object()) {
    nlohmann::json tidy = value;
    for (auto& element : tidy) element = Tidy(element);
    return tidy;
  }
  return value;
}

}  // namespace hush
