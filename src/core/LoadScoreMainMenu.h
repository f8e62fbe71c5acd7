#pragma once
// LoadScoreMainMenu: the main menu's best-score label. Sits on a UI text and
// fills it with the stored best total once, before the menu's first frame.
#include "platform/engine/SceneScript.h"

namespace hush {

class LoadScoreMainMenu : public SceneScript {
 public:
  void Start() override;
};

}  // namespace hush
