#pragma once
// Material: how one part of a mesh looks to the desktop renderer. Plain data:
// game code tints it (fades, highlights) and scrolls the texture offset; the
// renderer reads it every frame.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace hush {

struct Material {
  Color color = Color::white();
  std::string texture;  // asset path below assets/, empty for a flat colour
  Vector2 textureOffset{};
  Vector2 textureScale{1, 1};
  Color emission = Color::black();

  bool operator==(const Material&) const = default;
};

}  // namespace hush
