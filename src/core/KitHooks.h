#pragma once
// KitHooks: the game's answers to the first-person kit's hooks. The kit is
// platform code and knows nothing of scores, the hub or noise sources, so it
// asks through static hooks that this class installs at registration:
//   - HealthComponent::trySpendSuperHit: a killing blow spends the hub's
//     armed super hit (GameController::superHit, a SuperHitSource);
//   - BreakableProp::afterDamageBreak: a prop broken by a weapon scores,
//     stops its particles, gets painted (a Paintable on it) and counts as a
//     silenced noise source (once: a later blow on the broken prop does not
//     count it again).
namespace hush {

class BreakableProp;
class HealthComponent;

// What a broken prop's painting does (the decor's Painting implements it).
class Paintable {
 public:
  virtual ~Paintable() = default;
  virtual void LetsPaint() = 0;
};

class KitHooks {
 public:
  // True when the current hub's super hit service had a hit armed and it was spent.
  static bool TrySpendSuperHit(HealthComponent& dying);
  // The after-break steps, in the order the game relies on.
  static void AfterDamageBreak(BreakableProp& prop);
  // Puts both hooks in place (RegisterCore does; tests may call it again).
  static void Install();
};

}  // namespace hush
