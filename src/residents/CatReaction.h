#pragma once
// CatReaction: a trigger volume around the cat. The noticing volume tells the
// cat, every physics step the player stands in it, whether the fish is in
// hand; the feeding volume, entered with the fish, feeds the cat, takes the
// fish from the inventory, earns the cat achievement and goes inert.
#include <cstdint>

#include "platform/engine/SceneScript.h"

namespace hush {

class Cat;

class CatReaction : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerStay(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Cat> cat;
  bool give = false;          // false: noticing; true: feeding
  int32_t weaponNumber = 12;  // the inventory number that counts as the fish; set it in the scene
  bool all = false;           // fed through this volume
};

}  // namespace hush
