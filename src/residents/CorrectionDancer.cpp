#include "residents/CorrectionDancer.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavMeshAgent.h"

namespace hush {

void CorrectionDancer::Start() { agent.Reset(GetComponent<NavMeshAgent>()); }

// Scaled time: a paused game does not bring the next correction closer.
void CorrectionDancer::Update() {
  if (time > 0) {
    time -= Time::deltaTime();
    return;
  }
  time = PERIOD;
  if (agent) agent->baseOffset += offset;
}

HUSH_REGISTER(CorrectionDancer) {
  type.Base<SceneScript>();
  type.Field("offset", &CorrectionDancer::offset);
}

}  // namespace hush
