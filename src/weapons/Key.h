#pragma once
// Key: the key in the senior's hand. Using it hands it to the player: the
// hand draws back, the key manager shows the key icons, and the key goes.
#include "core/UsableItem.h"

namespace hush {

class Key : public UsableItem {
 public:
  void Use() override;
};

}  // namespace hush
