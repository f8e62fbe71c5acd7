#pragma once
// Mathf: the scalar helpers every gameplay script reaches for. Everything is
// single precision on purpose: gameplay thresholds (a meter at 0.7, a pause
// time scale of 1.4e-45) must round exactly as the float arithmetic the game
// was tuned with, never through a wider intermediate.
#include <cmath>
#include <concepts>
#include <limits>

namespace hush::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (bit pattern 1). A time scale of Epsilon is a
// pause that is practically frozen yet not zero, so checks against 0 still
// see time running.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// --- basic ------------------------------------------------------------------

// The integer forms are templates so that mixed calls such as Max(0, speed)
// pick the float form instead of being ambiguous.
constexpr float Abs(float v) { return v < 0 ? -v : v; }
template <std::integral T> constexpr T Abs(T v) { return v < 0 ? -v : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
template <std::integral T> constexpr T Min(T a, T b) { return a < b ? a : b; }
template <std::integral T> constexpr T Max(T a, T b) { return a > b ? a : b; }
// 1 for zero and positive values, -1 for negative ones (never 0).
constexpr float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
template <std::integral T> constexpr T Clamp(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Pow(float b, float e) { return std::pow(b, e); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Log10(float v) { return std::log10(v); }
inline float Sin(float rad) { return std::sin(rad); }
inline float Cos(float rad) { return std::cos(rad); }
inline float Tan(float rad) { return std::tan(rad); }
inline float Asin(float v) { return std::asin(v); }
inline float Acos(float v) { return std::acos(v); }
inline float Atan(float v) { return std::atan(v); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }

// Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4), so rounding a
// stream of halves does not drift upwards.
inline float Round(float v) {
  float r = std::round(v);
  if (Abs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v * 0.5f);
  return r;
}
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
inline int RoundToInt(float v) { return static_cast<int>(Round(v)); }

// Equal within a millionth of the larger magnitude (or a few denormals near 0).
inline bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8); }

// --- interpolation ----------------------------------------------------------

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where v lies between a and b, as 0..1; 0 when the range is empty.
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

// Steps towards target by at most maxDelta without overshooting it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Hermite ease between from and to, with t clamped to 0..1.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// --- wrapping and angles ----------------------------------------------------

// t wrapped into 0..length (a clock hand going round).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
// Shortest signed difference from current to target, in degrees, -180..180.
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target: reaches it in roughly smoothTime
// seconds without overshoot. velocity carries state between calls.
// A zero deltaTime (a paused frame) leaves everything as it is.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = (current - change) + (change + temp) * decay;
  // Never pass the target: land on it and stop.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace hush::Mathf
