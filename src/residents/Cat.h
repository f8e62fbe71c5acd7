#pragma once
// Cat: the building's cat. Hungry, it meows every 3 to 5 seconds and patrols
// between its home and a second point; shown the fish it stops, purrs and
// keeps facing the player; fed (CatReaction's feeding volume) it walks home,
// eats, falls silent for good and counts as a calmed neighbour. A blow
// (CatHit) makes it scream and flee along its escape path; it vanishes at
// the end and is back home two minutes later. It gives no score and is no
// noise source of the hub's count.
//
// The component sits on a holder that stays active; `cat` is the body (clip
// player and emitter), hidden while the cat is away.
#include <memory>
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class Animation;
class AudioClip;
class AudioSource;
class GameController;

class Cat : public SceneScript {
 public:
  static constexpr float ARRIVED_SQR = 0.01f;  // 0.1 units from a waypoint
  static constexpr float AWAY_SECONDS = 120;   // from the blow to the return home
  static constexpr float SCREAM_VOLUME = 1.2f;
  static constexpr int MEOW_MIN = 3, MEOW_MAX = 5;  // whole seconds between meows

  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  // The player is near; `have`: the fish is in hand.
  void SeePlayer(bool have);
  void GiveFish();
  // Struck: screams and flees.
  void Run();
  // Back home after a flight.
  void ResetCat();
  // The meow clock, once per frame while the cat is not away.
  void Sounds();

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> cat;  // the body
  bool seeFish = false;
  bool haveFish = false;
  bool run = false;
  float walkSpeed = 1;
  float runSpeed = 4;
  Ref<GameObject> fish;        // carried in its mouth
  Ref<GameObject> fish1;       // at its eating place
  Ref<GameObject> fishSprite;  // the want-fish hint
  Ref<GameObject> notes;       // the noise effect above it
  Ref<GameController> gameController;
  std::vector<std::shared_ptr<AudioClip>> catSounds;  // the meows
  std::shared_ptr<AudioClip> catScream;
  Ref<Animation> anim;
  Ref<AudioSource> source;
  std::vector<Ref<Transform>> way1;  // home, then the far end of the patrol
  std::vector<Ref<Transform>> way2;  // the escape path
  float timer = 0;                   // to the next meow; while away, to the return
  RoutineHandle SPWF;

 private:
  Routine SeePlayerWithoutFish();
  Routine SeePlayerWithFish();
  Routine Eating();
  Routine RunIE();
  // One physics step at a time toward `target`; a begging cat stands still when `waitsWhileBegging`.
  Routine Walk(Ref<Transform> target, float speed, bool waitsWhileBegging);
  Routine WhilePlayingOrBegging();

  Transform* Body() const;
  Transform* Home() const;
  void PlaceAt(Transform* waypoint);
  void Play(const char* clip);
  static void SetActive(const Ref<GameObject>& object, bool active);
  bool HasPatrol();
  static int MeowInterval();

  bool _warnedSounds = false;
  bool _warnedWay = false;
};

}  // namespace hush
