#pragma once
// ColorTween: a colour that steps through a list of keys one after another
// (a splash logo fading in, holding and fading out; a screen fader). The
// sequence starts at the first key's colour; each key is then reached
// `seconds` after the one before it, lerped with that key's ease, so a first
// key with seconds > 0 holds its colour that long. A looping sequence starts
// over at the first key. Runs on the TweenSystem: cancel with Tween::Cancel.
//
//   ColorTween::Sequence(logo, [&m](Color c) { m.color = c; },
//                        {{clear, 0}, {opaque, 1, EaseType::QuartIn}, {opaque, 2}, {clear, 1}});
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Easing.h"
#include "platform/tween/TweenSystem.h"

namespace hush {

struct ColorKey {
  Color color;
  float seconds = 0;  // time to reach this colour from the previous key
  EaseType ease = EaseType::Linear;
};

class ColorTween {
 public:
  using Setter = std::function<void(Color)>;

  // Lives until it ends or is cancelled: the setter must outlive it.
  static TweenHandle Sequence(Setter setter, std::vector<ColorKey> keys, bool loop = false, bool realTime = false);
  // Stops quietly when `owner` dies, so the setter may point into the owner.
  static TweenHandle Sequence(GameObject& owner, Setter setter, std::vector<ColorKey> keys, bool loop = false,
                              bool realTime = false);

  // The colour at `elapsed` seconds into one pass of the keys (the last colour from its end on).
  static Color Evaluate(const std::vector<ColorKey>& keys, double elapsed);
  // The sum of the keys' seconds.
  static double Duration(const std::vector<ColorKey>& keys);
};

}  // namespace hush
