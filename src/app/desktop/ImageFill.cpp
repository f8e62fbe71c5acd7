#include "app/desktop/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace hush {
namespace {

// Where a ray from the centre of the rectangle at `radians` leaves it.
Vector2 EdgePoint(const Rect& r, float radians) {
  const Vector2 c = r.center();
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  const float dx = std::cos(radians), dy = std::sin(radians);
  const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  const float t = std::fmin(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

Rect ImageFill::Linear(const Rect& rect, Image::FillMethod method, int origin, float amount) {
  const Rect r = rect.Normalized();
  const float a = Mathf::Clamp01(amount);
  if (method == Image::FillMethod::Vertical) {
    const float h = r.height * a;
    return {r.x, origin == 1 ? r.yMax() - h : r.y, r.width, h};
  }
  const float w = r.width * a;
  return {origin == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
}

// The edge between two corners is straight, so the fan needs only the
// sweep's two ends and the corners it passes.
std::vector<Vector2> ImageFill::Radial(const Rect& rect, int origin, bool clockwise, float amount) {
  const Rect r = rect.Normalized();
  const float a = Mathf::Clamp01(amount);
  std::vector<Vector2> points;
  if (a <= 0 || r.width <= 0 || r.height <= 0) return points;
  constexpr float STARTS[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = STARTS[((origin % 4) + 4) % 4] * Mathf::Deg2Rad;
  const float direction = clockwise ? -1.0f : 1.0f;  // y up: clockwise turns the angle down
  const float sweep = 2 * Mathf::PI * a;
  std::vector<std::pair<float, Vector2>> along;  // (how far along the sweep, point)
  const float hw = r.width * 0.5f, hh = r.height * 0.5f;
  for (const Vector2 corner : {Vector2{hw, hh}, Vector2{-hw, hh}, Vector2{-hw, -hh}, Vector2{hw, -hh}}) {
    float delta = direction * (std::atan2(corner.y, corner.x) - start);
    delta = std::fmod(std::fmod(delta, 2 * Mathf::PI) + 2 * Mathf::PI, 2 * Mathf::PI);
    if (delta > 0 && delta < sweep) along.push_back({delta, r.center() + corner});
  }
  std::sort(along.begin(), along.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  points.push_back(r.center());
  points.push_back(EdgePoint(r, start));
  for (const auto& [delta, point] : along) points.push_back(point);
  points.push_back(EdgePoint(r, start + direction * sweep));
  return points;
}

}  // namespace hush
