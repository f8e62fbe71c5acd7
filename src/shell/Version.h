#pragma once
// Version: the menu's version label; fills the UI text on its object with
// the version the build was made as.
#include "platform/engine/SceneScript.h"

namespace hush {

class Version : public SceneScript {
 public:
  void Start() override;
};

}  // namespace hush
