#pragma once
// MarketSwitcher: an object of a scene shown only in the builds of the stores
// it is ticked for (the "More games" and "Rate" buttons). Without an ad
// service the build counts as a Google Play one.
#include "platform/engine/SceneScript.h"

namespace hush {

class MarketSwitcher : public SceneScript {
 public:
  void Start() override;

  bool showOnAppstore = false;
  bool showOnAmazon = false;
  bool showOnGoogle = false;
};

}  // namespace hush
