/*
 * Gives the math tests comparisons that allow for rounding and return a gtest result, so they go
 * inside EXPECT_TRUE and print both values on failure.
 */
#pragma once
// Tolerant comparisons for the math tests, with readable failure messages.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush::mathtest {

inline std::string Str(Vector3 v) {
  std::ostringstream os;
  os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
  return os.str();
}

inline std::string Str(Quaternion q) {
  std::ostringstream os;
  os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
  return os.str();
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  // A NaN component makes the distance NaN, the comparison false and the check fail.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Str(actual) << " is not within " << tolerance << " of " << Str(expected);
}

// Same rotation (whichever sign the quaternions carry), judged by where the
// two rotations send forward and up.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 1e-2f) {
  // Two directions are needed: a roll about forward leaves forward where it was and shows only in
  // up.
  const float error = Vector3::Distance(actual * Vector3::forward(), expected * Vector3::forward()) +
                      Vector3::Distance(actual * Vector3::up(), expected * Vector3::up());
  // For small angles the distance moved is about the angle in radians. The two errors add up, so a
  // turn about the right axis, which moves both vectors, counts twice.
  if (error <= degrees * Mathf::Deg2Rad) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Str(actual) << " is not the rotation " << Str(expected) << " (error " << error
                                       << ")";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-3f) {
  if (Mathf::Abs(Mathf::DeltaAngle(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

inline ::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  // Compares axis by axis, so two different Euler triples for one rotation do not match;
  // SameRotation is the check for that.
  for (int i = 0; i < 3; ++i)
    if (Mathf::Abs(Mathf::DeltaAngle(actual[i], expected[i])) > tolerance)
      return ::testing::AssertionFailure() << Str(actual) << " are not the angles " << Str(expected);
  return ::testing::AssertionSuccess();
}

}  // namespace hush::mathtest
