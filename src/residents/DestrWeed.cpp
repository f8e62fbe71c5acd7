/*
 * A player's weapon hit and the registered HitWeed operation both end in one destruction sequence,
 * which `_destroyed` lets run a single time.
 */
#include "residents/DestrWeed.h"

#include "core/AchievementGiver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/scene/Prefab.h"
#include "scoring/ScoreBreakable.h"

namespace hush {

void DestrWeed::OnWeaponHit(const HitInfo& hit) {
  if (hit.byPlayer) HitWeed();
}

void DestrWeed::HitWeed() {
  if (_destroyed) return;
  _destroyed = true;
  AchievementGiver::Grant(WEED_ACHIEVEMENT);
  // The leaves are spawned as an object of their own at the plant's position, so they stay when
  // the plant is destroyed below.
  if (const GameObject* leaves = particleLeafs.Get())
    Instantiate(*leaves, transform().position(), Quaternion::Identity()).SetActive(true);
  if (auto* score = GetComponent<ScoreBreakable>()) score->AddScore(ScoreType::Neighbor);
  Destroy(gameObject());
}

HUSH_REGISTER(DestrWeed) {
  type.Base<SceneScript>();
  type.Field("particleLeafs", &DestrWeed::particleLeafs);
  type.Op("HitWeed", &DestrWeed::HitWeed);
}

}  // namespace hush
