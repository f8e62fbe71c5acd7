#include "residents/Dogs.h"

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/services/Random.h"
#include "scoring/ScoreBreakable.h"
#include "scoring/ScoreService.h"

namespace hush {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------

void Dogs::Start() {
  anim.Reset(GetComponent<Animation>());
  source.Reset(GetComponent<AudioSource>());
}

void Dogs::OnWeaponHit(const HitInfo& hit) {
  if (hit.byPlayer) Death();
}

// --- operations -------------------------------------------------------------------

// The dog changes routine only when the sausage in hand changes; once it has
// noticed the player it keeps at it after the player leaves.
void Dogs::SeePlayer(bool have) {
  if (dead || haveKolbasa) return;
  if (have ? seeKolbasa : dontSeeKolbasa) return;
  seeKolbasa = have;
  dontSeeKolbasa = !have;
  StopAllRoutines();
  StartRoutine(have ? SeePlayerWithKolbasa() : SeePlayerWithoutKolbasa());
}

// The running eager or aggressive routine ends by itself at its next look at haveKolbasa.
void Dogs::GiveKolbasa() {
  if (dead || haveKolbasa) return;
  SetActive(salamiSprite, false);
  haveKolbasa = true;
  if (AudioSource* barking = source.Get()) barking->Stop();
  Count();
  if (firstDog) SetActive(kolbasa1, true);
  Play("Walk");
  StartRoutine(Eating());
}

// The barking stops for good; a later notice may move the dog again, silently.
void Dogs::YellReaction() {
  if (AudioSource* barking = source.Get()) barking->Stop();
  if (!dead) Play("Eating");
}

void Dogs::Death() {
  if (dead) return;
  // The second knock-out of the program's run hides the hint, in this scene and every later one.
  if (dogDeath++ == 1) SetActive(salamiSprite, false);
  dead = true;
  StopAllRoutines();
  Play("Death");
  if (GameController* hub = GameController::Instance.Get())
    if (ScoreService* score = hub->scoreService.Get()) score->Add(ScoreType::Neighbor);
  SetActive(zzz, true);
  if (auto* marker = GetComponent<ScoreBreakable>()) marker->AddScore(ScoreType::Prop);
  if (haveKolbasa) return;  // counted when it was fed
  Count();
  if (AudioSource* barking = source.Get()) barking->Stop();
}

// --- routines ---------------------------------------------------------------------------

Routine Dogs::SeePlayerWithKolbasa() {
  while (!haveKolbasa) {
    Play("Jump High");
    co_await WhilePlaying();
    co_await WaitForSeconds(Random::Range(0.0f, JUMP_PAUSE_MAX));
  }
}

Routine Dogs::SeePlayerWithoutKolbasa() {
  while (!haveKolbasa) {
    Play(firstDog ? "Fight Idle" : "Barking");
    co_await WhilePlaying();
    Play(firstDog ? "Attack" : "Jump Low");
    co_await WhilePlaying();
  }
}

Routine Dogs::Eating() {
  if (GameObject* sausage = kolbasa2.Get()) {
    Vector3 toward = sausage->transform().position() - transform().position();
    toward.y = 0;
    const Quaternion target = toward.SqrMagnitude() > 0 ? Quaternion::LookRotation(toward) : transform().rotation();
    for (float elapsed = 0; elapsed < TURN_SECONDS;) {
      elapsed += Time::deltaTime();
      transform().SetRotation(Quaternion::Lerp(transform().rotation(), target, Mathf::Clamp01(elapsed / TURN_SECONDS)));
      co_await WaitForSeconds(Time::deltaTime());
    }
  }
  if (firstDog) SetActive(kolbasa1, false);
  SetActive(kolbasa2, true);
  Play("Eating");
}

// At least one frame, so a clip the dog lacks cannot spin the routine in place.
Routine Dogs::WhilePlaying() {
  do {
    co_await NextFrame();
  } while (anim && anim->isPlaying());
}

// --- helpers ------------------------------------------------------------------------------

void Dogs::Play(const char* clip) {
  if (Animation* player = anim.Get()) player->Play(clip);
}

// One calmed neighbour; and, unless a yell got there first, one silenced noise
// source, which the dog's marker counts only once whichever road comes first.
void Dogs::Count() {
  GameController* hub = gameController.Get();
  if (hub) hub->CountCalmedNeighbor();
  if (noiseCount) NoiseSource::SilenceOn(gameObject(), hub);
}

HUSH_REGISTER(Dogs) {
  type.Base<SceneScript>();
  type.Field("seeKolbasa", &Dogs::seeKolbasa);
  type.Field("dontSeeKolbasa", &Dogs::dontSeeKolbasa);
  type.Field("haveKolbasa", &Dogs::haveKolbasa);
  type.Field("firstDog", &Dogs::firstDog);
  type.Field("dead", &Dogs::dead);
  type.Field("zzz", &Dogs::zzz);
  type.Field("kolbasa1", &Dogs::kolbasa1);
  type.Field("kolbasa2", &Dogs::kolbasa2);
  type.Field("salamiSprite", &Dogs::salamiSprite);
  type.Field("gameController", &Dogs::gameController);
  type.Field("noiseCount", &Dogs::noiseCount);
  type.Property("dogDeath", &Dogs::DogDeath);
  type.Op("SeePlayer", &Dogs::SeePlayer);
  type.Op("GiveKolbasa", &Dogs::GiveKolbasa);
  type.Op("YellReaction", &Dogs::YellReaction);
  type.Op("Death", &Dogs::Death);
}

HUSH_STATIC_RESET(Dogs) { Dogs::dogDeath = 0; }

}  // namespace hush
