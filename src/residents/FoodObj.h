#pragma once
// FoodObj: something to eat or drink lying in a flat. Using it chews or
// gulps, fills half the fuel tank and the item is gone.
#include "core/UsableItem.h"

namespace hush {

class FoodObj : public UsableItem {
 public:
  static constexpr const char* EVENT = "Eating Food";
  static constexpr float FUEL = 0.5f;  // half a tank

  // --- operations --------------------------------------------------------------
  void Use() override;

  // --- scene-set fields ----------------------------------------------------------
  bool drink = false;

 private:
  bool eaten = false;  // the object goes at the end of the frame: one use is one item
};

}  // namespace hush
