#pragma once
// Where a text sits inside its rectangle. Stored as integers in scene files
// (UpperLeft = 0 ... LowerRight = 8): never renumber.
namespace hush {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

}  // namespace hush
