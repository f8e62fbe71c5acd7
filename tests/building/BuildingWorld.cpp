/*
 * Builds a five-storey building for tests, with a sound source for each floor, triggers on the
 * stairs between them and a lift with its doors, then moves bodies through it and reads back what
 * was heard. The constructor makes soundscape, lift and game controller in one batch, adds the
 * player, starts recording the lift's clips and runs one step. Floors are numbered from 1, so slot
 * 0 of the floor arrays stays unused, while stairs[k] counts from 0 and joins floors k + 1 and k +
 * 2. Moves wait for the physics clock, since triggers notice a body only when physics runs.
 */
#include "BuildingWorld.h"

#include "core/GameController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider.h"

namespace hush {

BuildingWorld::BuildingWorld() {
  // Everything wakes together once every field is set, as after a scene load.
  engine.BeginBatch();
  MakeSoundscape();
  MakeLift();
  Make<GameController>("Hub");
  engine.EndBatch();
  Player();
  // Sounds from other sources are ignored, so clipsPlayed holds the lift's clips alone, in the
  // order they started and with their game times.
  _soundListener = engine.System<AudioSystem>().onSoundStarted.Add([this](const AudioSource& s, const AudioClip& c) {
    if (&s == lift->liftFX.Get()) clipsPlayed.push_back({c.name(), Time::time()});
  });
  Step();  // Start: the soundscape settles on floor 3
}

// The callback captures this object, so it must be gone before the members it writes to are
// destroyed.
BuildingWorld::~BuildingWorld() { engine.System<AudioSystem>().onSoundStarted.Remove(_soundListener); }

AudioSource& BuildingWorld::MakeEmitter(const std::string& name, float volume) {
  AudioSource& source = Make<AudioSource>(name);
  source.volume = volume;
  source.playOnAwake = false;
  return source;
}

void BuildingWorld::MakeSoundscape() {
  for (int floor = 1; floor <= 5; ++floor)
    emitter[floor] = &MakeEmitter("Floor" + std::to_string(floor) + "Noise", MAIN_VOLUME);
  extraHigh = &MakeEmitter("Floor4FromBelow", EXTRA_VOLUME);
  extraLow = &MakeEmitter("Floor4FromAbove", EXTRA_VOLUME);
  soundscape = &Make<SoundsOnFloor>("Soundscape");
  for (int k = 0; k < 4; ++k) {
    GameObject& volume = Make("Stairs" + std::to_string(k + 1), {STAIRS_X, FloorY(k + 1) + FLOOR_HEIGHT, 0});
    volume.AddComponent<BoxCollider>().isTrigger = true;
    FloorAudio& trigger = volume.AddComponent<FloorAudio>();
    trigger.lowFloor.audioSource = {emitter[k + 1]};
    trigger.highFloor.audioSource = {emitter[k + 2]};
    stairs[k] = &trigger;
    soundscape->floors.emplace_back(&trigger);
  }
  // Floor 4 as reached from floor 3 and from floor 5.
  stairs[2]->highFloor.audioSourceDopHigh = {extraHigh};
  // Floor 4 is the upper floor of stairs[2] and the lower floor of stairs[3], so both triggers
  // share the same two extra sources.
  stairs[2]->highFloor.audioSourceDopLow = {extraLow};
  stairs[3]->lowFloor.audioSourceDopHigh = {extraHigh};
  stairs[3]->lowFloor.audioSourceDopLow = {extraLow};
}

void BuildingWorld::MakeLift() {
  GameObject& root = Make("Lift", {10, 0, 0});
  lift = &root.AddComponent<LiftController>();
  AudioSource& fx = root.AddComponent<AudioSource>();
  fx.playOnAwake = false;
  lift->liftFX.Reset(&fx);
  lift->doorClose = AudioClip::Create("door_close", 1.0f);
  lift->doorOpen = AudioClip::Create("door_open", 1.0f);
  lift->liftEnd = AudioClip::Create("lift_end", 0.5f);
  lift->liftMove = AudioClip::Create("lift_move", 3.0f);
  lift->delayBeforeOpenPrimaryDoors = PRIMARY_DELAY;
  lift->delayBeforeOpenSecondaryDoors = SECONDARY_DELAY;
  lift->speed = FLOOR_HEIGHT;  // a floor a second

  cabin = &Make("Cabin", {10, FloorY(3), 0}, &root.transform());
  cabinDoor = &Make<Door>("CabinDoor", {-1, 1, 0}, &cabin->transform());
  lift->cabin.Reset(&cabin->transform());
  lift->door.emplace_back(cabinDoor);
  for (int floor = 1; floor <= 5; ++floor) {
    const std::string name = "Floor" + std::to_string(floor);
    marker[floor] = &Make(name + "Marker", {10, FloorY(floor), 0}, &root.transform()).transform();
    // Made without a parent, so it stays on its floor, while the cabin door is a child of the
    // cabin and rides along.
    landingDoor[floor] = &Make<Door>(name + "LandingDoor", {8.8f, FloorY(floor) + 1, 0});
    lift->lift.push_back({floor, FloorY(floor), {Ref<Door>(landingDoor[floor])}, Ref<Transform>(marker[floor])});
  }
  // All six doors get the same timing, so how long a stop takes does not depend on the floor.
  for (Door* door : {cabinDoor, landingDoor[1], landingDoor[2], landingDoor[3], landingDoor[4], landingDoor[5]}) {
    door->translateValue = 1;
    door->easeTime = 0.5f;
    door->waitTime = 4;
  }
}

// A frame need not bring a physics step, so frames run until the fixed clock moves. The limit of
// 1000 ends the loop if it stands still, as when game time is paused.
void BuildingWorld::PhysicsStep() {
  const float before = Time::fixedTime();
  for (int i = 0; i < 1000 && Time::fixedTime() == before; ++i) Step();
}

// The player's capsule is 0.8 m wide; the triggers 1 m deep along x.
void BuildingWorld::Cross(int below, bool up, GameObject* walker) {
  Transform& body = (walker ? *walker : Player()).transform();
  const Vector3 centre = stairs[below - 1]->transform().position();
  // The trigger reaches 0.5 to each side, so 0.3 puts the body inside it, on the side it comes
  // from. Going up, it then jumps from -0.3 to +3, well out on the far side. Each position needs
  // its own physics step, or the entry would go unnoticed.
  const float from = up ? -0.3f : 0.3f;
  body.SetPosition(centre + Vector3{from, 0, 0});
  PhysicsStep();
  body.SetPosition(centre + Vector3{-from * 10, 0, 0});
  PhysicsStep();
}

void BuildingWorld::StepInAndBack(int below, bool fromLowerX) {
  const Vector3 centre = stairs[below - 1]->transform().position();
  // Both positions have the same sign, 0.3 and then 3, so the player leaves by the side it came
  // in.
  const float side = fromLowerX ? -0.3f : 0.3f;
  Player().transform().SetPosition(centre + Vector3{side, 0, 0});
  PhysicsStep();
  Player().transform().SetPosition(centre + Vector3{side * 10, 0, 0});
  PhysicsStep();
}

std::array<float, 6> BuildingWorld::Volumes() const {
  std::array<float, 6> v{};
  for (int floor = 1; floor <= 5; ++floor) v[floor] = Volume(floor);
  return v;
}

std::vector<std::string> BuildingWorld::ClipNames() const {
  std::vector<std::string> names;
  for (const Played& p : clipsPlayed) names.push_back(p.clip);
  return names;
}

}  // namespace hush
