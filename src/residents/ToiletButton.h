#pragma once
// ToiletButton: a toilet's flush button. Using it plays the flush on the
// button's own emitter and reports it; it cannot be pressed again until the
// flush has sounded out.
#include "core/UsableItem.h"

namespace hush {

class ToiletButton : public UsableItem {
 public:
  static constexpr const char* EVENT = "toilet button pressed";

  // --- operations --------------------------------------------------------------
  void Use() override { WashOff(); }
  void WashOff();

  // --- queries -----------------------------------------------------------------
  bool isFlushing() const { return alreadyRing; }

 private:
  Routine Flushing(float seconds);

  bool alreadyRing = false;
};

}  // namespace hush
