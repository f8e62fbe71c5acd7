/*
 * Chooses the lights for one camera and then tells which of them touch a given box. Build must run
 * first, since it replaces the sun and the point list. Reaching's bits are indices into that list,
 * so a mask is meaningless after the next Build.
 */
#include "app/desktop/LightSet.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"

namespace hush {
namespace {
// It multiplies a squared height, so 9 means a factor of 3: a lamp 2 above the eye scores 36, as
// much as one 6 away on the level.
constexpr float VERTICAL_WEIGHT = 9;
}  // namespace

void LightSet::Build(const Camera& camera) {
  _toSun = Vector3{0.3f, 1, -0.4f}.Normalized();
  _sun = DEFAULT_SUN;
  _points.clear();
  bool sunFound = false;
  const Vector3 eye = camera.transform().position();
  std::vector<std::pair<float, PointLight>> seen;
  for (const Light* light : RenderRegistry::lights()) {
    if (!light->isActiveAndEnabled() || light->intensity <= 0) continue;
    if (light->type == LightType::Directional) {
      if (sunFound) continue;
      sunFound = true;
      _toSun = -light->transform().forward();
      _sun = light->color * light->intensity;
      continue;
    }
    if (light->type != LightType::Point || light->range <= 0) continue;
    const Vector3 at = light->transform().position();
    if (!camera.IsVisible(Bounds{at, Vector3{1, 1, 1} * light->range})) continue;
    // Height counts thrice: a lamp a floor up or down lights little through the slab.
    const Vector3 d = at - eye;
    const float distance = d.x * d.x + d.z * d.z + VERTICAL_WEIGHT * d.y * d.y;
    seen.push_back({distance, {at, light->color * light->intensity, light->range}});
  }
  const auto keep = std::min<size_t>(seen.size(), MAX_POINT);
  // Only the kept lamps need to be in order; the rest stay unsorted and are dropped.
  std::partial_sort(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(keep), seen.end(),
                    [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keep; ++i) _points.push_back(seen[i].second);
}

}  // namespace hush

namespace hush {

uint32_t LightSet::Reaching(const Bounds& box) const {
  uint32_t mask = 0;
  const Vector3 lo = box.min(), hi = box.max();
  for (size_t i = 0; i < _points.size(); ++i) {
    const Vector3 p = _points[i].position;
    // Clamping gives the box's closest point to the lamp, which is the lamp itself when it is
    // inside.
    const Vector3 nearest{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    // The comparison is strict: a lamp 3 away with range 3 sets no bit. MAX_POINT of 6 fits well
    // within the 32 bits.
    if ((nearest - p).SqrMagnitude() < _points[i].range * _points[i].range) mask |= 1u << i;
  }
  return mask;
}

}  // namespace hush
