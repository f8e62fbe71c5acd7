/*
 * Finds the Cat among its parents once at start and turns each player-made weapon hit into
 * Cat::Run; without a Cat a hit does nothing.
 */
#include "residents/CatHit.h"

#include "platform/engine/Registry.h"
#include "residents/Cat.h"

namespace hush {

void CatHit::Start() { cat.Reset(GetComponentInParent<Cat>()); }

void CatHit::OnWeaponHit(const HitInfo& hit) {
  if (hit.byPlayer) Hit();
}

void CatHit::Hit() {
  if (Cat* c = cat.Get()) c->Run();
}

HUSH_REGISTER(CatHit) {
  type.Base<SceneScript>();
  type.Op("Hit", &CatHit::Hit);
}

}  // namespace hush
