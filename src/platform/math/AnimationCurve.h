#pragma once
// AnimationCurve: a designer's value-over-time shape (ladder speed, fade
// strength). Keys are kept sorted by time; between two keys the value follows
// a cubic Hermite segment set by the keys' tangents, and outside the keys it
// holds the first or last value.
#include <utility>
#include <vector>

namespace hush {

struct Keyframe {
  float time = 0, value = 0;
  // Slopes (value per second) arriving at and leaving the key. An infinite
  // slope makes the segment a step that holds the earlier key's value.
  float inTangent = 0, outTangent = 0;
};

// Scene files give curves as [[time, value], ...].
using CurvePoints = std::vector<std::pair<float, float>>;

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys as given (sorted by time), tangents untouched.
  explicit AnimationCurve(std::vector<Keyframe> keyframes);
  // Points joined smoothly: the tangents are set by SmoothTangents().
  explicit AnimationCurve(const CurvePoints& points);

  // A straight line from (t0, v0) to (t1, v1), held flat outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S-shape from (t0, v0) to (t1, v1) with flat ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // A curve that is value everywhere.
  static AnimationCurve Constant(float value);

  // The value at time t; 0 for a curve without keys.
  float Evaluate(float t) const;

  // Inserts a key in time order and returns its index, or -1 (and changes
  // nothing) when a key already sits at exactly that time.
  int AddKey(Keyframe key);
  // As above, with tangents that continue the curve smoothly through it.
  int AddKey(float time, float value);
  void RemoveKey(int index);
  // Gives key index a Catmull-Rom tangent (slope from neighbour to
  // neighbour); a key that is a peak or a dip gets a flat tangent so the
  // curve never bulges past a value the designer set. End keys take the slope
  // towards their only neighbour.
  void SmoothTangent(int index);
  void SmoothTangents();

  int Length() const { return static_cast<int>(keys.size()); }

  std::vector<Keyframe> keys;
};

}  // namespace hush
