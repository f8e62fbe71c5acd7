/*
 * Each entry of a collider tagged Player reports the feat again, so repeat visits rely on the
 * tracker ignoring earned ones.
 */
#include "achievements/TrigAch.h"

#include "achievements/Achievements.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {

void TrigAch::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (Achievements* tracker = Achievements::Current()) tracker->GetAch(index);
}

HUSH_REGISTER(TrigAch) {
  type.Base<SceneScript>();
  type.Field("index", &TrigAch::index);
}

}  // namespace hush
