/*
 * Builds, edits and samples curves stored as a vector of keys. The code relies on one shared rule:
 * keys stay in time order. The constructors sort, AddKey inserts in place, and both AddKey and
 * Evaluate binary-search on that order, so code writing to the public vector must keep it too.
 * Tangents are stored in the keys, not derived while sampling, so they stay as they are when a
 * neighbour changes until they are smoothed again.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace hush {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  return dt != 0 ? (b.value - a.value) / dt : 0.0f;
}

// Cubic Hermite between two keys for t strictly inside their span.
float Segment(const Keyframe& k0, const Keyframe& k1, float t) {
  const float dt = k1.time - k0.time;
  // An infinite tangent would turn the sum below into infinity or NaN, so such a segment holds the
  // earlier key's value instead.
  if (dt <= 0 || !std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  const float s = (t - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {
  // A stable sort keeps keys of equal time in the order given, which makes a jump: at that time
  // Evaluate starts from the last of them, unless they are the first keys.
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

AnimationCurve::AnimationCurve(const CurvePoints& points) {
  keys.reserve(points.size());
  for (const auto& [time, value] : points) keys.push_back({time, value});
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  SmoothTangents();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero below, so v1 is dropped and the curve is v0 everywhere.
  if (t0 == t1) return AnimationCurve(std::vector<Keyframe>{{t0, v0}});
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve(std::vector<Keyframe>{{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve(std::vector<Keyframe>{{t0, v0}});
  // Zero tangents leave only the two value terms in Segment: from 0 to 1, a quarter of the way
  // gives 0.15625.
  return AnimationCurve(std::vector<Keyframe>{{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve(std::vector<Keyframe>{{0, value}}); }

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  // These two inclusive tests leave a t strictly between the end keys, so the search has a key on
  // both sides.
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // First key after t; t lies inside the segment that ends at it.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Keyframe& k) { return time < k.time; });
  return Segment(*(next - 1), *next, t);
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
  if (at != keys.end() && at->time == key.time) return -1;
  const auto inserted = keys.insert(at, key);  // may reallocate: take begin() after
  return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe{time, value});
  // Only the new key is smoothed; its neighbours keep their tangents.
  if (index >= 0) SmoothTangent(index);
  return index;
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < Length()) keys.erase(keys.begin() + index);
}

void AnimationCurve::SmoothTangent(int index) {
  if (index < 0 || index >= Length()) return;
  Keyframe& key = keys[index];
  float tangent = 0;
  if (Length() > 1) {
    if (index == 0) {
      tangent = Slope(key, keys[1]);
    } else if (index == Length() - 1) {
      tangent = Slope(keys[index - 1], key);
    } else {
      const Keyframe& prev = keys[index - 1];
      const Keyframe& next = keys[index + 1];
      // The rises on both sides are multiplied: values 0, 2, 1 give 2 * -1, a peak, so flat. A
      // neighbour of equal value gives 0 and is flat too.
      const bool extreme = (key.value - prev.value) * (next.value - key.value) <= 0;
      tangent = extreme ? 0.0f : Slope(prev, next);
    }
  }
  key.inTangent = key.outTangent = tangent;
}

void AnimationCurve::SmoothTangents() {
  // Order does not matter, since each step reads only times and values and writes only tangents.
  for (int i = 0; i < Length(); ++i) SmoothTangent(i);
}

}  // namespace hush
