/*
 * Runs the cat from three flags, seeFish, haveFish and run, with one timer and a set of routines
 * that move the body in physics steps. Update spends the timer on meows, or on the absence while
 * run is set. SeePlayer only pauses the patrol and adds a routine that faces the player, whereas
 * GiveFish and Run stop every routine before starting their own. ResetCat ends an absence and
 * restarts the patrol unless the cat has been fed.
 */
#include "residents/Cat.h"

#include "core/GameController.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace hush {

// --- lifecycle -------------------------------------------------------------------

void Cat::Start() {
  // Found before the patrol starts, since its clips play through anim.
  if (GameObject* body = cat.Get()) {
    anim.Reset(body->GetComponent<Animation>());
    source.Reset(body->GetComponent<AudioSource>());
  }
  StartRoutine(SeePlayerWithoutFish());
  timer = static_cast<float>(MeowInterval());
}

// While the cat is away the timer counts down its absence, not the meows.
void Cat::Update() {
  if (!run) {
    Sounds();
  } else if (timer > 0) {
    timer -= Time::deltaTime();
  } else {
    ResetCat();
  }
}

// --- operations -------------------------------------------------------------------

void Cat::Sounds() {
  if (haveFish) return;
  if (timer >= 0) {
    timer -= Time::deltaTime();
    return;
  }
  // Restarted before the checks below, so a missing clip or emitter is met once per interval, not
  // every frame.
  timer = static_cast<float>(MeowInterval());
  if (catSounds.empty()) {
    if (!_warnedSounds) Log::Warning(gameObject().name() + ": no meows in catSounds");
    _warnedSounds = true;
    return;
  }
  AudioSource* emitter = source.Get();
  if (!emitter) return;
  emitter->clip = catSounds[Random::Range(0, static_cast<int>(catSounds.size()))];
  emitter->Play();
}

// Acts only when `have` changes, so repeated calls with the same value start no second routine.
// Stopping SPWF ends the facing; the patrol was never stopped, only held by seeFish, and goes on
// from where it was.
void Cat::SeePlayer(bool have) {
  if (run || haveFish) return;
  if (have && !seeFish) {
    seeFish = true;
    SPWF = StartRoutine(SeePlayerWithFish());
  } else if (!have && seeFish) {
    seeFish = false;
    if (SPWF) StopRoutine(SPWF);
  }
}

void Cat::GiveFish() {
  if (run || haveFish) return;
  SetActive(fishSprite, false);
  SetActive(notes, false);
  haveFish = true;
  if (AudioSource* emitter = source.Get()) emitter->Stop();
  if (GameController* hub = gameController.Get()) hub->CountCalmedNeighbor();
  SetActive(fish, true);
  // Ends the patrol and the facing together, so neither moves the body against Eating. Eating must
  // start after this call or it would be stopped too, and SPWF is emptied because its routine is
  // gone.
  StopAllRoutines();
  SPWF = {};
  StartRoutine(Eating());
}

void Cat::Run() {
  if (run) return;
  SetActive(fishSprite, false);
  run = true;
  // A fed cat flees with the fish in its mouth again, so the one at the eating place is hidden;
  // ResetCat puts it back.
  if (haveFish) {
    SetActive(fish, true);
    SetActive(fish1, false);
  }
  // The meow timer is reused for the absence. It starts at the blow, so the time spent running the
  // escape path counts toward the 120 seconds.
  timer = AWAY_SECONDS;
  StopAllRoutines();
  SPWF = {};
  if (AudioSource* emitter = source.Get()) {
    // Stop comes before the scream so that it cuts off a meow and not the scream itself.
    emitter->Stop();
    if (catScream) emitter->PlayOneShot(catScream, SCREAM_VOLUME);
  }
  Play("run");
  StartRoutine(RunIE());
}

void Cat::ResetCat() {
  run = false;
  // The body is moved while still hidden, so it does not reappear at the end of the escape path.
  PlaceAt(Home());
  SetActive(cat, true);
  // A fed cat goes back to its eating clip with no patrol and no new meow timer, as Sounds returns
  // at once when haveFish is set.
  if (haveFish) {
    SetActive(fish1, true);
    Play("flighty");
    return;
  }
  timer = static_cast<float>(MeowInterval());
  SetActive(fishSprite, true);
  StartRoutine(SeePlayerWithoutFish());
}

// --- routines -------------------------------------------------------------------------

// A begging cat does not leave its place: the patrol waits for it.
Routine Cat::SeePlayerWithoutFish() {
  if (!HasPatrol()) co_return;
  for (;;) {
    if (haveFish) co_return;
    // Walk stops up to 0.1 units short, so each leg ends by setting the body exactly on the
    // waypoint, which also gives it the waypoint's rotation for the idle clip.
    PlaceAt(way1[0].Get());
    Play("idle1");
    co_await WhilePlayingOrBegging();
    Play("walk");
    co_await Walk(way1[1], walkSpeed, true);
    PlaceAt(way1[1].Get());
    Play("idle1");
    co_await WhilePlayingOrBegging();
    Play("walk");
    co_await Walk(way1[0], walkSpeed, true);
  }
}

Routine Cat::SeePlayerWithFish() {
  Play("happy");
  while (!haveFish) {
    Transform* body = Body();
    GameController* hub = GameController::Instance.Get();
    Transform* player = hub ? hub->player.Get() : nullptr;
    if (body && player) {
      body->LookAt(*player);
      const Vector3 e = body->eulerAngles();
      // LookAt also pitches the body toward the player's height; zeroing x keeps the turn and
      // leaves the cat level.
      body->SetEulerAngles({0, e.y, e.z});
    }
    co_await WaitForFixedUpdate();
  }
}

Routine Cat::Eating() {
  Play("walk");
  if (Transform* home = Home()) {
    // This walk must not wait for begging: seeFish can still be true after feeding, and SeePlayer
    // no longer changes it once haveFish is set, so the cat would never get home.
    co_await Walk(Ref<Transform>(home), walkSpeed, false);
    PlaceAt(home);
  }
  SetActive(fish, false);
  SetActive(fish1, true);
  Play("flighty");
}

Routine Cat::RunIE() {
  for (const Ref<Transform>& waypoint : way2)
    if (waypoint) co_await Walk(waypoint, runSpeed, false);
  // Only the body is hidden. The component sits on the holder, so Update goes on counting down to
  // the return.
  SetActive(cat, false);
}

// Looks up body and goal again at each step, so losing either one ends the walk. Arrival compares
// squared distances: at 0.05 units, 0.0025 <= 0.01 ends it, while at 0.2 units, 0.04 does not.
// MoveTowards cannot overshoot, so a high speed still lands on the goal.
Routine Cat::Walk(Ref<Transform> target, float speed, bool waitsWhileBegging) {
  for (;;) {
    Transform* body = Body();
    Transform* goal = target.Get();
    if (!body || !goal) co_return;
    if (!(waitsWhileBegging && seeFish)) {
      if ((body->position() - goal->position()).SqrMagnitude() <= ARRIVED_SQR) co_return;
      body->LookAt(goal->position());
      body->SetPosition(Vector3::MoveTowards(body->position(), goal->position(), speed * Time::fixedDeltaTime()));
    }
    co_await WaitForFixedUpdate();
  }
}

// At least one frame, so a clip the body lacks cannot spin the patrol in place.
Routine Cat::WhilePlayingOrBegging() {
  do {
    co_await NextFrame();
  } while ((anim && anim->isPlaying()) || seeFish);
}

// --- helpers ----------------------------------------------------------------------------

Transform* Cat::Body() const {
  GameObject* body = cat.Get();
  return body ? &body->transform() : nullptr;
}

Transform* Cat::Home() const { return way1.empty() ? nullptr : way1[0].Get(); }

void Cat::PlaceAt(Transform* waypoint) {
  Transform* body = Body();
  if (!body || !waypoint) return;
  body->SetPosition(waypoint->position());
  body->SetRotation(waypoint->rotation());
}

void Cat::Play(const char* clip) {
  if (Animation* player = anim.Get()) player->Play(clip);
}

void Cat::SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// The patrol needs both ends; a shorter list leaves the cat standing, said once.
bool Cat::HasPatrol() {
  // The size is tested first, so a short list is never indexed; SeePlayerWithoutFish relies on
  // this before it reads way1[0] and way1[1].
  if (way1.size() >= 2 && way1[0] && way1[1]) return true;
  if (!_warnedWay) Log::Warning(gameObject().name() + ": way1 needs two waypoints; the cat does not patrol");
  _warnedWay = true;
  return false;
}

// Range leaves out its upper bound, so Range(3, 6) gives 3, 4 or 5.
int Cat::MeowInterval() { return Random::Range(MEOW_MIN, MEOW_MAX + 1); }

HUSH_REGISTER(Cat) {
  type.Base<SceneScript>();
  type.Field("cat", &Cat::cat);
  type.Field("seeFish", &Cat::seeFish);
  type.Field("haveFish", &Cat::haveFish);
  type.Field("run", &Cat::run);
  type.Field("walkSpeed", &Cat::walkSpeed);
  type.Field("runSpeed", &Cat::runSpeed);
  type.Field("fish", &Cat::fish);
  type.Field("fish1", &Cat::fish1);
  type.Field("fishSprite", &Cat::fishSprite);
  type.Field("notes", &Cat::notes);
  type.Field("gameController", &Cat::gameController);
  type.Field("catSounds", &Cat::catSounds);
  type.Field("catScream", &Cat::catScream);
  type.Field("way1", &Cat::way1);
  type.Field("way2", &Cat::way2);
  type.Field("timer", &Cat::timer);
  type.Op("SeePlayer", &Cat::SeePlayer);
  type.Op("GiveFish", &Cat::GiveFish);
  type.Op("Run", &Cat::Run);
  type.Op("ResetCat", &Cat::ResetCat);
}

}  // namespace hush
