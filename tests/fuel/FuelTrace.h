#pragma once
// FuelTrace: records the fuel service's events in the order they are raised,
// as short lines ("changed 1", "warn 30.0", "empty", "tick 0.0", "refilled");
// seconds are written to a tenth, as a drain in float steps lands near them.
#include <cstdio>
#include <string>
#include <vector>

#include "fuel/FuelService.h"

namespace hush {

struct FuelTrace {
  FuelTrace()
      : changed(FuelService::OnFuelChanged01, [this](float f) { Add("changed %g", f); }),
        warn(FuelService::OnWarn, [this](float s) { Add("warn %.1f", s); }),
        empty(FuelService::OnEmpty, [this] { lines.push_back("empty"); }),
        tick(FuelService::OnAutoRefillTick, [this](float s) { Add("tick %.1f", s); }),
        refilled(FuelService::OnAutoRefilled, [this] { lines.push_back("refilled"); }) {}

  void Add(const char* format, float value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    lines.emplace_back(text);
  }
  // The lines without the level changes (a drain changes the level every tick).
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const std::string& line : lines)
      if (line.rfind("changed", 0) != 0) out.push_back(line);
    return out;
  }

  std::vector<std::string> lines;
  Subscription<float> changed;
  Subscription<float> warn;
  Subscription<> empty;
  Subscription<float> tick;
  Subscription<> refilled;
};

}  // namespace hush
