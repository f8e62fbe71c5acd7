#pragma once
// SwingListener: what a weapon tells the components on its own object about
// its blows, so how a swing looks and feels stays out of the weapon: the swing
// starting, and a blow landing on something.
#include "platform/kit/HitReceiver.h"

namespace hush {

class GameObject;

struct SwingListener {
  virtual ~SwingListener() = default;
  virtual void OnSwing() = 0;
  virtual void OnBlowLanded(GameObject& struck, const HitInfo& hit) = 0;
};

}  // namespace hush
