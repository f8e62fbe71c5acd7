/*
 * Builds a step function that maps elapsed time to a colour and hands it to the TweenSystem, with
 * or without an owner. The step calls Evaluate for the colour and returns true when the sequence
 * is over.
 */
#include "platform/tween/ColorTween.h"

#include <algorithm>
#include <cmath>

namespace hush {

namespace {

// Each step sets the current colour once. At the end of a pass the last
// colour is set exactly; a loop then carries the overshoot into the next pass.
TweenSystem::Step MakeStep(ColorTween::Setter setter, std::vector<ColorKey> keys, bool loop) {
  // Taken here because the keys are moved into the lambda below.
  const double total = ColorTween::Duration(keys);
  return [setter = std::move(setter), keys = std::move(keys), loop, total](double elapsed) {
    if (keys.empty()) return true;
    const bool passOver = elapsed >= total;
    // The total > 0 test avoids fmod by zero, so a loop without length ends after one step. With
    // total 4, elapsed 9 wraps to 1.
    if (loop && passOver && total > 0)
      elapsed = std::fmod(elapsed, total);
    else if (passOver)
      elapsed = total;
    if (setter) setter(ColorTween::Evaluate(keys, elapsed));
    return passOver && !(loop && total > 0);
  };
}

}  // namespace

TweenHandle ColorTween::Sequence(Setter setter, std::vector<ColorKey> keys, bool loop, bool realTime) {
  return TweenSystem::Current().Add(nullptr, 0, realTime, MakeStep(std::move(setter), std::move(keys), loop));
}

TweenHandle ColorTween::Sequence(GameObject& owner, Setter setter, std::vector<ColorKey> keys, bool loop,
                                 bool realTime) {
  return TweenSystem::Current().Add(&owner, 0, realTime, MakeStep(std::move(setter), std::move(keys), loop));
}

Color ColorTween::Evaluate(const std::vector<ColorKey>& keys, double elapsed) {
  if (keys.empty()) return Color::white();
  double segmentStart = 0;
  Color previous = keys.front().color;
  for (const ColorKey& key : keys) {
    // A key of zero or negative seconds gives an empty segment, which is passed over from its
    // start on, so the division below is not reached. With seconds 0, 1, 2, 1, elapsed 3.5 is
    // halfway through the last key.
    const double segmentEnd = segmentStart + std::max(0.0f, key.seconds);
    if (elapsed < segmentEnd) {
      const float t = static_cast<float>((elapsed - segmentStart) / (segmentEnd - segmentStart));
      return Color::LerpUnclamped(previous, key.color, Ease(key.ease, t));
    }
    segmentStart = segmentEnd;
    previous = key.color;
  }
  return keys.back().color;
}

double ColorTween::Duration(const std::vector<ColorKey>& keys) {
  double total = 0;
  // Clamps as Evaluate does, so both agree on where a pass ends.
  for (const ColorKey& key : keys) total += std::max(0.0f, key.seconds);
  return total;
}

}  // namespace hush
