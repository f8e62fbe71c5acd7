#pragma once
// ImageFill: the part of its rectangle a Filled image shows (a meter, a
// radial cooldown), in UI pixels (origin bottom-left, y up). Horizontal and
// vertical fills keep a sub-rectangle growing from the fill origin; a radial
// fill is a fan around the centre, sweeping from the origin's side.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

namespace hush {

class ImageFill {
 public:
  // Horizontal: origin 0 left, 1 right. Vertical: origin 0 bottom, 1 top.
  static Rect Linear(const Rect& rect, Image::FillMethod method, int origin, float amount);
  // The centre first, then points on the rectangle's edge in the order of the
  // sweep (origin 0 bottom, 1 right, 2 top, 3 left): a fan. Empty when nothing shows.
  static std::vector<Vector2> Radial(const Rect& rect, int origin, bool clockwise, float amount);
};

}  // namespace hush
