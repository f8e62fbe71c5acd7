#pragma once
// IOSSwitcher: an object of a scene that serves every store's build, shown in the App Store build (isIOS) or in every
// other one. Without an ad service the build counts as a Google Play one.
#include "platform/engine/SceneScript.h"

namespace hush {

class IOSSwitcher : public SceneScript {
 public:
  void Start() override;

  // Whether the object would be active for the store the build is made for.
  bool ShownFor(bool storeMatches) const { return storeMatches == isIOS; }

  bool isIOS = false;
};

}  // namespace hush
