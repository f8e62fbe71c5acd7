#pragma once
// DogsReaction: a trigger volume in the dogs' room. The noticing volume tells
// every dog, each physics step the player stands in it, whether the sausage is
// in hand; the feeding volume, entered with the sausage, feeds every dog at
// once, takes the sausage from the inventory, earns the dogs achievement and
// goes inert. With both dogs out the volumes ignore the player.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class Dogs;

class DogsReaction : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnTriggerStay(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  std::vector<Ref<Dogs>> dogs;  // the pair; entries 0 and 1 decide whether anyone is awake
  bool give = false;            // false: noticing; true: feeding
  bool all = false;             // fed through this volume

 private:
  // A dog missing from the list (a short list, a destroyed dog) counts as out.
  bool Out(size_t index) const;
};

}  // namespace hush
