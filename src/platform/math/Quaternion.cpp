#include "platform/math/Quaternion.h"

#include <cmath>

namespace hush {

namespace {

// Euler conversions run in double: the float result is then the rounding of
// the exact rotation, and angles near the poles read back cleanly.
struct DQuat {
  double x, y, z, w;
  DQuat operator*(const DQuat& b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  DQuat Conjugate() const { return {-x, -y, -z, w}; }
};

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 180.0 / kPi;

// Rotation by deg about one unit axis (0 = X, 1 = Y, 2 = Z).
DQuat AxisTurn(int axis, double deg) {
  const double half = std::fmod(deg, 720.0) * (kPi / 360.0);
  DQuat q{0, 0, 0, std::cos(half)};
  (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
  return q;
}

// Degrees into [0, 360) as a float: a value just below 0 must not round up
// to 360, and -0 reads as 0.
float WrapDegrees(double deg) {
  deg = std::fmod(deg, 360.0);
  if (deg < 0) deg += 360.0;
  float f = static_cast<float>(deg);
  if (f >= 360.0f || f == 0.0f) f = 0.0f;
  return f;
}

// Below this cosine of the X angle (well above the rounding of a float
// rotation), Y and Z turn about nearly the same axis and their split is
// noise: the reading puts the turn into Y and leaves Z at 0.
constexpr double kGimbalCos = 1e-5;

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  const DQuat q = AxisTurn(1, degrees.y) * AxisTurn(0, degrees.x) * AxisTurn(2, degrees.z);
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

// Reads x from the rotation matrix, y from its well-conditioned entries, and
// then z from what is left once x and y are undone, so the three angles
// rebuild this rotation even close to the poles.
Vector3 Quaternion::EulerAngles() const {
  const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n == 0) return Vector3::zero();
  const DQuat q{x / n, y / n, z / n, w / n};
  const double m12 = 2 * (q.y * q.z - q.w * q.x);
  const double m02 = 2 * (q.x * q.z + q.w * q.y);
  const double m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  const double m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  const double m20 = 2 * (q.x * q.z - q.w * q.y);
  const double cosX = std::hypot(m02, m22);
  const double ex = std::atan2(-m12, cosX) * kDegPerRad;
  const double ey = (cosX > kGimbalCos ? std::atan2(m02, m22) : std::atan2(-m20, m00)) * kDegPerRad;
  const DQuat rest = AxisTurn(0, ex).Conjugate() * AxisTurn(1, ey).Conjugate() * q;
  const double ez = 2 * std::atan2(rest.z, rest.w) * kDegPerRad;
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::zero()) return Identity();
  const float half = deg * 0.5f * Mathf::Deg2Rad;
  const float s = Mathf::Sin(half);
  return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& deg, Vector3& axis) const {
  const Quaternion q = Normalized();
  deg = 2.0f * Mathf::Acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  const float s = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
  axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right();
}

Quaternion Quaternion::FromAxes(Vector3 r, Vector3 u, Vector3 f) {
  const float trace = r.x + u.y + f.z;
  if (trace > 0) {
    const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  if (r.x > u.y && r.x > f.z) {
    const float s = Mathf::Sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = Mathf::Sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = Mathf::Sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::zero()) return Identity();
  Vector3 r = Vector3::Cross(up.Normalized(), f);
  if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r = r.Normalized();
  return FromAxes(r, Vector3::Cross(f, r), f).Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::zero() || b == Vector3::zero()) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d < -1.0f + 1e-6f) {
    // Opposite directions: any axis at right angles to both will do.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Inverse() const {
  const float n = Dot(*this, *this);
  if (n == 0) return Identity();
  return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::Normalized() const {
  const float n = Mathf::Sqrt(Dot(*this, *this));
  if (n < 1e-6f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = Mathf::Abs(Dot(a, b));
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * Mathf::Acos(Mathf::Min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0) {  // q and -q are the same rotation; take the nearer one
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal: the arc is a straight line and sin(theta) would vanish.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  const float theta = Mathf::Acos(d);
  const float sinTheta = Mathf::Sin(theta);
  const float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
  const float wb = Mathf::Sin(t * theta) / sinTheta;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  const float s = 1.0f - t;
  return Quaternion{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t}.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0 || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace hush
