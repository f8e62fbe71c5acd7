#pragma once
// BreakableProp: a prop that a weapon breaks at once (a vase, a guitar, a TV).
// Breaking swaps the prop for a handful of small physical pieces in its colour
// that are cleared away after a while, plays the break sound, marks the prop
// broken and tells every BreakListener on its object. After a break
// caused by a damage call the game's afterDamageBreak hook runs (scoring,
// effects, noise-source counting) — on every damage call, broken or not.
// A prop with a rigid body may also break when it hits something hard enough.
#include <functional>

#include "platform/engine/SceneScript.h"

namespace hush {

class AudioSource;

// What a component on a breakable prop's object hears when the prop breaks
// (game code: the drum kit, the icon, the achievements' event source).
class BreakListener {
 public:
  virtual ~BreakListener() = default;
  virtual void Broke() = 0;
};

class BreakableProp : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void FixedUpdate() override;

  // --- operations --------------------------------------------------------------
  // A weapon hit: breaks the prop whatever the amount, then runs the hook.
  void Damage(float amount);
  // Breaks without running the hook (impacts, scripted breaks). Once only.
  void Break();

  // --- queries -----------------------------------------------------------------
  bool isBroken() const { return _broken; }
  // The object holding the pieces of the last break (empty before it or once cleared).
  GameObject* pieces() const { return _pieces.Get(); }

  // --- scene-set fields ----------------------------------------------------------
  int pieceCount = 6;
  float piecesLifetime = 8;  // seconds of game time before the pieces are cleared
  Ref<AudioSource> breakSound;
  // A sudden change of the prop's own velocity of at least this much (m/s)
  // within one physics step counts as an impact that breaks it; 0 = off.
  float breakOnImpactSpeed = 0;

  // The game's after-break steps, installed by game code (the platform does
  // not know about scores or noise sources).
  static inline std::function<void(BreakableProp&)> afterDamageBreak;

 private:
  void HideWhole();
  void TellListeners();
  void SpawnPieces();

  bool _broken = false;
  bool _hasLastVelocity = false;
  Vector3 _lastVelocity;
  Ref<GameObject> _pieces;
};

}  // namespace hush
