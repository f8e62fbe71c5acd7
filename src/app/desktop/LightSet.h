#pragma once
// LightSet: the lights one camera's frame is shaded with, decided without any
// GL. The first live directional light (a dim moon by default), and at most
// MAX_POINT live point lights whose reach the camera can see, nearest first
// (those on the camera's own storey before those above and below),
// so a building full of lamps costs the pixel shader a fixed small loop;
// each draw then loops only over those that reach it.
#include <cstdint>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace hush {

class Camera;

struct PointLight {
  Vector3 position;
  Color color;  // already times intensity
  float range = 10;
};

class LightSet {
 public:
  static constexpr int MAX_POINT = 6;
  static constexpr Color DEFAULT_SUN{0.5f, 0.5f, 0.5f, 1};

  void Build(const Camera& camera);

  Vector3 toSun() const { return _toSun; }
  Color sun() const { return _sun; }
  const std::vector<PointLight>& points() const { return _points; }
  // Bit i set when point i reaches into the box: a draw pays only for the lamps that can light it.
  uint32_t Reaching(const Bounds& box) const;

 private:
  Vector3 _toSun;
  Color _sun;
  std::vector<PointLight> _points;
};

}  // namespace hush
