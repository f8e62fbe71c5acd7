/*
 * Fades emitter volumes around a pair of records, the current and the last floor, which the stairs
 * and the lift both update. Start sets the first floor's levels; StartChange settles the previous
 * staircase fades, shifts the pair and starts a rise and a fall; SoundOff and SoundOn each fade a
 * single record for the lift. Every fade is a routine that takes its step size from FrameStep once
 * and moves the volumes by it on each turn. The lift finds records by floor number, the stairs by
 * address.
 */
#include "building/SoundsOnFloor.h"

#include <algorithm>

#include "building/FloorAudio.h"
#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace hush {
namespace {

using Emitters = VolumeAndAuido::Emitters;
using Levels = std::vector<float>;

// An emitter without a matching level counts as level 0, so a short list mutes the extra emitters
// instead of being read past its end.
float LevelAt(const Levels& levels, size_t i) { return i < levels.size() ? levels[i] : 0.0f; }

void SetLevels(const Emitters& emitters, const Levels& levels, float share) {
  for (size_t i = 0; i < emitters.size(); ++i)
    if (AudioSource* e = emitters[i].Get()) e->volume = LevelAt(levels, i) * share;
}

void Silence(const Emitters& emitters) {
  for (const Ref<AudioSource>& emitter : emitters)
    if (AudioSource* e = emitter.Get()) e->volume = 0;
}

// Each emitter stops at its own level: from 0 with d at 0.02, a level of 0.6 is reached after
// about 30 steps and then holds.
void Rise(const Emitters& emitters, const Levels& caps, float d) {
  for (size_t i = 0; i < emitters.size(); ++i)
    if (AudioSource* e = emitters[i].Get()) e->volume = std::min(e->volume + d, LevelAt(caps, i));
}

// Down by d, but not below `share` of each emitter's level (0: all the way out).
void Fall(const Emitters& emitters, const Levels& levels, float share, float d) {
  for (size_t i = 0; i < emitters.size(); ++i)
    if (AudioSource* e = emitters[i].Get()) e->volume = std::max(e->volume - d, LevelAt(levels, i) * share);
}

}  // namespace

SoundsOnFloor* SoundsOnFloor::OfHub() {
  GameController* hub = GameController::Instance.Get();
  return hub ? hub->soundsOnFloor.Get() : nullptr;
}

// Emitters of the same floor usually appear in two records (one per trigger
// beside it), so silencing every record first and then raising floor 3 works
// whatever order the scene lists them in.
void SoundsOnFloor::Start() {
  for (const Ref<FloorAudio>& trigger : floors)
    if (FloorAudio* t = trigger.Get()) {
      Silence(t->lowFloor.audioSource);
      Silence(t->highFloor.audioSource);
    }
  RecordRef start;
  // Entry 2 joins floors 3 and 4, so its lowFloor is floor 3. With fewer than three entries, or an
  // empty one here, no floor is raised and the current record stays empty.
  if (floors.size() > 2 && floors[2]) start = {floors[2], &floors[2]->lowFloor};
  if (VolumeAndAuido* floor = start.Get()) {
    SetLevels(floor->audioSource, floor->volumes, 1);
    SetLevels(floor->audioSourceDopHigh, floor->volDopHigh, 1);
    SetLevels(floor->audioSourceDopLow, floor->volDopLow, 1);
  }
  _currentFloor = start;
}

// --- the lift ----------------------------------------------------------------------

void SoundsOnFloor::SoundOn(int floor) {
  RecordRef record = RecordOf(floor);
  if (!record.Get()) return;
  _currentFloor = record;
  // The record is passed by value, so this fade stays with its floor even if a staircase change
  // moves _currentFloor meanwhile.
  StartRoutine(SoundOnLift(record));
}

void SoundsOnFloor::SoundOff(int floor) {
  RecordRef record = RecordOf(floor);
  if (!record.Get()) return;
  _lastFloor = record;
  StartRoutine(SoundOffLift(record));
}

Routine SoundsOnFloor::SoundOnLift(RecordRef floor) {
  // Read once, so the step stays fixed for the whole fade: at 0.02 the loop takes about 50 turns,
  // each waiting 0.02 real seconds, or roughly one second.
  const float d = FrameStep();
  for (float t = 0; t < 1; t += d) {
    if (VolumeAndAuido* f = floor.Get()) {
      Rise(f->audioSource, f->volumes, d);
      Rise(f->audioSourceDopHigh, f->volDopHigh, d);
      Rise(f->audioSourceDopLow, f->volDopLow, d);
    }
    co_await WaitForSecondsRealtime(d);
  }
}

Routine SoundsOnFloor::SoundOffLift(RecordRef floor) {
  const float d = FrameStep();
  for (float t = 1; t > 0; t -= d) {
    if (VolumeAndAuido* f = floor.Get()) {
      Fall(f->audioSource, f->volumes, 0, d);
      Fall(f->audioSourceDopHigh, f->volDopHigh, 0, d);
      Fall(f->audioSourceDopLow, f->volDopLow, 0, d);
    }
    co_await WaitForSecondsRealtime(d);
  }
}

// --- the stairs ------------------------------------------------------------------------

void SoundsOnFloor::StartChange(VolumeAndAuido& audioNew, bool isHigher) {
  // The handles outlive their fades, so this also runs after a finished fade and sets the levels
  // it was heading for. It needs the old lastHigher and the old floor pair, so it must come before
  // they change. If the player climbs from floor 3 to 4 and turns back midway, floor 4 first jumps
  // to full and floor 3 to half, and the new fades start from there.
  if (soundUp) {
    StopRoutine(soundUp);
    if (VolumeAndAuido* f = currentFloor()) {
      SetLevels(f->audioSource, f->volumes, 1);
      if (lastHigher)
        SetLevels(f->audioSourceDopHigh, f->volDopHigh, 1);
      else
        SetLevels(f->audioSourceDopLow, f->volDopLow, 1);
    }
  }
  if (soundDown) {
    StopRoutine(soundDown);
    if (VolumeAndAuido* f = lastFloor()) {
      SetLevels(f->audioSource, f->volumes, 0.5f);
      Silence(lastHigher ? f->audioSourceDopLow : f->audioSourceDopHigh);
    }
  }
  lastHigher = isHigher;
  _lastFloor = _currentFloor;
  _currentFloor = Find(audioNew);
  // Both routines look up the floor pair again on every turn, so the pair has to be in place
  // before they start.
  SoundUp(isHigher);
  SoundDown(isHigher);
}

void SoundsOnFloor::SoundUp(bool isHigher) { soundUp = StartRoutine(IESoundUp(isHigher)); }

void SoundsOnFloor::SoundDown(bool isHigher) { soundDown = StartRoutine(IESoundDown(isHigher)); }

// Going up brings in the floor's "entered from below" extras, going down its others.
Routine SoundsOnFloor::IESoundUp(bool isHigher) {
  const float d = FrameStep();
  for (float t = 0; t < 1; t += d) {
    if (VolumeAndAuido* f = currentFloor()) {
      Rise(f->audioSource, f->volumes, d);
      if (isHigher)
        Rise(f->audioSourceDopHigh, f->volDopHigh, d);
      else
        Rise(f->audioSourceDopLow, f->volDopLow, d);
    }
    co_await WaitForSecondsRealtime(d);
  }
}

// The floor left stays faintly audible at half; only the extras go out.
Routine SoundsOnFloor::IESoundDown(bool isHigher) {
  const float d = FrameStep();
  for (float t = 1; t > 0; t -= d) {
    if (VolumeAndAuido* f = lastFloor()) {
      Fall(f->audioSource, f->volumes, 0.5f, d);
      if (isHigher)
        Fall(f->audioSourceDopLow, f->volDopLow, 0, d);
      else
        Fall(f->audioSourceDopHigh, f->volDopHigh, 0, d);
    }
    co_await WaitForSecondsRealtime(d);
  }
}

// --- records ---------------------------------------------------------------------------

VolumeAndAuido* SoundsOnFloor::FloorRecord(int floor) const { return RecordOf(floor).Get(); }

// Trigger k sees floor k + 1 below it and floor k + 2 above it.
int SoundsOnFloor::CurrentFloorNumber() const {
  const VolumeAndAuido* current = currentFloor();
  for (size_t k = 0; current && k < floors.size(); ++k)
    if (const FloorAudio* t = floors[k].Get()) {
      // Floor 3 can be current as entry 1's highFloor or as entry 2's lowFloor; both come out as
      // 3.
      if (current == &t->lowFloor) return static_cast<int>(k) + 1;
      if (current == &t->highFloor) return static_cast<int>(k) + 2;
    }
  return 0;
}

SoundsOnFloor::RecordRef SoundsOnFloor::RecordOf(int floor) const {
  if (floor < 1 || floor > 5) return {};
  // Floor 1 has no trigger below it, so it is the lowFloor of entry 0; floor 4 gives index 2 and
  // that trigger's highFloor.
  const size_t index = floor == 1 ? 0 : static_cast<size_t>(floor - 2);
  if (index >= floors.size() || !floors[index]) return {};
  FloorAudio* trigger = floors[index].Get();
  return {floors[index], floor == 1 ? &trigger->lowFloor : &trigger->highFloor};
}

// The trigger that holds `record`: one of `floors` as a rule, any staircase trigger otherwise.
SoundsOnFloor::RecordRef SoundsOnFloor::Find(VolumeAndAuido& record) const {
  // Compares addresses, not contents, because two separate records can stand for the same floor.
  auto holds = [&record](FloorAudio* t) { return t && (&t->lowFloor == &record || &t->highFloor == &record); };
  for (const Ref<FloorAudio>& trigger : floors)
    if (holds(trigger.Get())) return {trigger, &record};
  for (FloorAudio* t : FindObjectsOfType<FloorAudio>(true))
    if (holds(t)) return {Ref<FloorAudio>(t), &record};
  return {};
}

// Inside a physics callback deltaTime is the fixed step; the fade wants the frame's.
float SoundsOnFloor::FrameStep() { return std::min(Time::unscaledDeltaTime(), Time::MAX_DELTA) * Time::timeScale(); }

HUSH_REGISTER(SoundsOnFloor) {
  type.Base<SceneScript>();
  type.Field("floors", &SoundsOnFloor::floors);
  type.Op("SoundOn", &SoundsOnFloor::SoundOn);
  type.Op("SoundOff", &SoundsOnFloor::SoundOff);
  type.Op("SoundUp", &SoundsOnFloor::SoundUp);
  type.Op("SoundDown", &SoundsOnFloor::SoundDown);
  type.Property("currentFloorNumber", &SoundsOnFloor::CurrentFloorNumber);
}

}  // namespace hush
