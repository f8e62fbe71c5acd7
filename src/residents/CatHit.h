#pragma once
// CatHit: the part of the cat that a blow lands on (a child of its body with
// a collider). A hit of one of the player's weapons sends the cat fleeing.
#include "platform/engine/SceneScript.h"
#include "platform/kit/HitReceiver.h"

namespace hush {

class Cat;

class CatHit : public SceneScript, public HitReceiver {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void OnWeaponHit(const HitInfo& hit) override;

  // --- operations --------------------------------------------------------------
  void Hit();

  // --- state -------------------------------------------------------------------
  Ref<Cat> cat;  // found among the parents before the first frame
};

}  // namespace hush
