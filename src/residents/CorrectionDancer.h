#pragma once
// CorrectionDancer: lifts a dancer who strolls on the navigation mesh by
// `offset` above the floor at once and again every ten seconds, through its
// agent's base offset.
#include "platform/engine/SceneScript.h"

namespace hush {

class NavMeshAgent;

class CorrectionDancer : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- scene-set fields ----------------------------------------------------------
  float offset = 0;  // metres added at each correction

 private:
  static constexpr float PERIOD = 10;

  Ref<NavMeshAgent> agent;
  float time = 0;  // seconds to the next correction
};

}  // namespace hush
