#pragma once
// ShowAch: the button of one slot of the achievements panel. A tap on an
// earned achievement's slot shows its large picture; an unearned one ignores it.
#include <cstdint>
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class Image;

class ShowAch : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  void Show();

  // --- scene-set fields ----------------------------------------------------------
  int32_t index = 0;    // an achEnum id
  std::string image;    // the large picture (a sprite path)
  Ref<Image> bigImage;  // where it is shown
};

}  // namespace hush
