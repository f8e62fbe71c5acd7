#pragma once
// Easing: the named shapes tweens and UI animations move along. Each maps
// progress t in 0..1 to eased progress, starting exactly at 0 and ending
// exactly at 1 (elastic and back kinds overshoot in between).
namespace hush {

// The first seven values are stored as integers in scene files: never
// renumber them. New kinds go at the end.
enum class EaseType {
  Linear = 0,
  CubicIn = 1,
  CubicOut = 2,
  BounceIn = 3,
  BounceOut = 4,
  ElasticIn = 5,
  ElasticOut = 6,
  CubicInOut,
  BounceInOut,
  ElasticInOut,
  QuartIn,
  QuartOut,
  SineIn,
  SineOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  QuartInOut,
  SineInOut,
  ExpoIn,
  ExpoOut,
  BackIn,
  BackOut,
};

// One past the last kind, for tables and validation of scene values.
inline constexpr int EASE_TYPE_COUNT = static_cast<int>(EaseType::BackOut) + 1;

// Eased progress for t (clamped to 0..1). An unknown kind eases linearly.
float Ease(EaseType type, float t);

}  // namespace hush
