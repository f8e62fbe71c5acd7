#pragma once
// Dogs: one dog of a pair guarding a room (on the dog's body, with its clip
// player and its barking emitter). Noticing the player it jumps up eagerly
// when the sausage is in hand and stands its ground, barking and lunging,
// otherwise; fed (DogsReaction's feeding volume) it turns to its sausage and
// eats for good. A single blow knocks it out: it scores as a neighbour, and
// unless it had been fed it counts as calmed and its noise as silenced. A
// yell in its room (the yelling) only quiets it.
#include <cstdint>

#include "platform/engine/SceneScript.h"
#include "platform/kit/HitReceiver.h"
#include "residents/YellReactor.h"

namespace hush {

class Animation;
class AudioSource;
class GameController;

class Dogs : public SceneScript, public HitReceiver, public YellReactor {
 public:
  // Knock-outs since the program started; never reset, not by a scene load either.
  static inline int32_t dogDeath = 0;

  static constexpr float TURN_SECONDS = 1;       // turning to the sausage
  static constexpr float JUMP_PAUSE_MAX = 0.2f;  // between eager jumps

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void OnWeaponHit(const HitInfo& hit) override;

  // --- operations --------------------------------------------------------------
  // The player is near; `have`: the sausage is in hand.
  void SeePlayer(bool have);
  void GiveKolbasa();
  void YellReaction() override;
  // The yell in its room has counted this dog's noise.
  void NoiseCountedByYell() override { noiseCount = false; }
  void Death();

  // --- queries -----------------------------------------------------------------
  int32_t DogDeath() const { return dogDeath; }

  // --- scene-set fields ----------------------------------------------------------
  bool seeKolbasa = false;
  bool dontSeeKolbasa = false;
  bool haveKolbasa = false;
  bool firstDog = false;  // the lead dog: its own clips, carries the sausage
  bool dead = false;
  Ref<GameObject> zzz;           // the sleep effect
  Ref<GameObject> kolbasa1;      // the sausage on the lead dog while it turns
  Ref<GameObject> kolbasa2;      // the sausage on the floor it eats
  Ref<GameObject> salamiSprite;  // the want-sausage hint, shared by the pair
  Ref<GameController> gameController;
  Ref<Animation> anim;
  Ref<AudioSource> source;
  bool noiseCount = true;  // still counts itself as a noise source; a yell clears it

 private:
  Routine SeePlayerWithKolbasa();
  Routine SeePlayerWithoutKolbasa();
  Routine Eating();
  Routine WhilePlaying();
  void Play(const char* clip);
  void Count();
};

}  // namespace hush
