#pragma once
// Light: a lamp the desktop renderer lights the greybox building with. Plain
// data plus membership in the render lists while live.
#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace hush {

// Stored as integers in scene files: never renumber.
enum class LightType { Directional = 0, Point = 1, Spot = 2 };

class Light : public Component {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- scene-set fields --------------------------------------------------------
  LightType type = LightType::Point;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;      // point and spot lights fade out to nothing at this distance
  float spotAngle = 30;  // full cone angle of a spot light, degrees
};

}  // namespace hush
