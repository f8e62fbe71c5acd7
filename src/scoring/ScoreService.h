#pragma once
// ScoreService: turns every success into points. The kind of success gives a
// base value from the rules, the hatred meter multiplies it (value + 0.5), and
// the points go to the scene's running total. Every addition is announced
// (OnScoreAdded, then OnTotalChanged), may raise the stored best score, and
// refills the meter. A kit character's death scores by itself.
// Reached as GameController::Instance->scoreService.
#include <cstdint>
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/SceneScript.h"
#include "scoring/ScoreRules.h"
#include "scoring/ScoreType.h"

namespace hush {

class HatredMeter;
class HealthComponent;

class ScoreService : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;

  // --- operations --------------------------------------------------------------
  // Adds the points of one success and returns them.
  int32_t Add(ScoreType type);

  // --- queries -----------------------------------------------------------------
  // The points Add would give right now, without side effects.
  int32_t Compute(ScoreType type) const;
  int32_t Total() const { return _total; }

  // --- scene-set fields ----------------------------------------------------------
  ScoreRules _rules;
  Ref<HatredMeter> _hatred;
  ScoreType _defaultType = ScoreType::Neighbor;  // a kit death without a super hit

  // The scene's score service as the hub holds it (core installs this at
  // registration; the hub sits above scoring). Empty: nothing is scored.
  static inline std::function<ScoreService*()> current;

  // --- events --------------------------------------------------------------------
  Event<int32_t> OnScoreAdded;    // the points of one addition
  Event<int32_t> OnTotalChanged;  // the new total

 private:
  void OnKitCharacterDied(HealthComponent& dead);

  int32_t _total = 0;
  Subscription<HealthComponent&> _onAnyDied;
};

}  // namespace hush
