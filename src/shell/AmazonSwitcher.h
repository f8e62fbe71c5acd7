#pragma once
// AmazonSwitcher: an object of a scene that serves every store's build, shown in the Amazon build (isAmazon) or in
// every other one. Without an ad service the build counts as a Google Play one.
#include "platform/engine/SceneScript.h"

namespace hush {

class AmazonSwitcher : public SceneScript {
 public:
  void Start() override;

  // Whether the object would be active for the store the build is made for.
  bool ShownFor(bool storeMatches) const { return storeMatches == isAmazon; }

  bool isAmazon = false;
};

}  // namespace hush
