#pragma once
// KitHooks: the game's answers to the first-person kit's hooks. The kit is
// platform code and knows nothing of scores, the hub or noise sources, so it
// asks through static hooks that this class installs at start-up:
//   - HealthComponent::trySpendSuperHit: a killing blow spends the hub's
//     armed super hit;
//   - BreakableProp::afterDamageBreak: a prop broken by a weapon scores,
//     stops its particles, gets painted and counts as a silenced noise source
//     (once: a later blow on the broken prop does not count it again).
namespace hush {

class BreakableProp;
class HealthComponent;

class KitHooks {
 public:
  // True when the current hub's super hit service had a hit armed and it was spent.
  static bool TrySpendSuperHit(HealthComponent& dying);
  // The after-break steps, in the order the game relies on.
  static void AfterDamageBreak(BreakableProp& prop);
  // Puts both hooks in place (done once at start-up; tests may call it again).
  static void Install();
};

}  // namespace hush
