/*
 * Turns linear progress into eased progress with pure functions that keep no state. Ease settles
 * both ends first, then picks a formula by kind, so the helpers only need to be right between 0
 * and 1. Out kinds are the matching in shape turned half round, 1 - in(1 - t), and in-out kinds
 * join two half-size copies through InOut.
 */
#include "platform/math/Easing.h"

#include "platform/math/Mathf.h"

namespace hush {

namespace {

// Four parabolas of equal steepness, each moved to its own low point. As k is d squared,
// neighbouring arcs meet at 1: at t = 1/d the first gives 1, and the second gives 0.25 + 0.75.
float BounceOut(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }

// Elastic kinds: a decaying sine of period p (a quarter period of phase
// shift makes the ends meet 0 and 1).
float ElasticIn(float t, float p) {
  const float s = p / 4.0f;
  // At t = 1 the sine is at -1, so the result is 1. At t = 0 the power is still about 0.001, so
  // the exact 0 comes from Ease.
  return -Mathf::Pow(2.0f, 10.0f * (t - 1.0f)) * Mathf::Sin((t - 1.0f - s) * 2.0f * Mathf::PI / p);
}

float ElasticOut(float t, float p) { return 1.0f - ElasticIn(1.0f - t, p); }

constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
constexpr float kBack = 1.70158f;

// Both halves of an in-out kind from its "in" shape.
template <class In> float InOut(float t, In in) {
  // The second half runs the shape backwards from the end: for a square at t = 0.75, 1 - 0.5 *
  // 0.25 = 0.875. Both halves meet at 0.5 because in(1) is 1.
  return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

float Pow4(float t) { return t * t * t * t; }

}  // namespace

float Ease(EaseType type, float t) {
  // The ends are exact for every kind, whatever the formulas round to.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float u = 1.0f - t;
  switch (type) {
    case EaseType::Linear:
      return t;
    case EaseType::QuadIn:
      return t * t;
    case EaseType::QuadOut:
      return 1.0f - u * u;
    case EaseType::QuadInOut:
      return InOut(t, [](float v) { return v * v; });
    case EaseType::CubicIn:
      return t * t * t;
    case EaseType::CubicOut:
      return 1.0f - u * u * u;
    case EaseType::CubicInOut:
      return InOut(t, [](float v) { return v * v * v; });
    case EaseType::QuartIn:
      return Pow4(t);
    case EaseType::QuartOut:
      return 1.0f - Pow4(u);
    case EaseType::QuartInOut:
      return InOut(t, Pow4);
    case EaseType::SineIn:
      return 1.0f - Mathf::Cos(t * Mathf::PI * 0.5f);
    case EaseType::SineOut:
      return Mathf::Sin(t * Mathf::PI * 0.5f);
    case EaseType::SineInOut:
      return 0.5f * (1.0f - Mathf::Cos(t * Mathf::PI));
    case EaseType::ExpoIn:
      return Mathf::Pow(2.0f, 10.0f * t - 10.0f);
    case EaseType::ExpoOut:
      return 1.0f - Mathf::Pow(2.0f, -10.0f * t);
    case EaseType::BackIn:
      // Negative until t passes kBack / (kBack + 1), about 0.63, which is the pull back: t = 0.5
      // gives about -0.088.
      return t * t * ((kBack + 1.0f) * t - kBack);
    case EaseType::BackOut:
      return 1.0f - u * u * ((kBack + 1.0f) * u - kBack);
    case EaseType::BounceIn:
      return BounceIn(t);
    case EaseType::BounceOut:
      return BounceOut(t);
    case EaseType::BounceInOut:
      return InOut(t, BounceIn);
    case EaseType::ElasticIn:
      return ElasticIn(t, kElasticPeriod);
    case EaseType::ElasticOut:
      return ElasticOut(t, kElasticPeriod);
    case EaseType::ElasticInOut:
      return InOut(t, [](float v) { return ElasticIn(v, kElasticInOutPeriod); });
  }
  // Reached when the value matches no case, such as an out-of-range integer cast to EaseType.
  return t;
}

}  // namespace hush
