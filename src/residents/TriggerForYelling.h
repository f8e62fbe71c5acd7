#pragma once
// TriggerForYelling: a room's yell zone. While the player stands in it, a
// yell calms the room: its dogs fall quiet or its residents turn calm (and a
// tilted builder straightens), its noise particles and sounds stop, and the
// first time only the room's noise sources are counted as silenced. Each of
// them counts once at the hub whichever road silenced it first, so a dog fed
// or a valve shut before the yell is not counted again. Two zones of one room
// (`second`) share the counting.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class Animator;
class AudioSource;
class HealthComponent;
class NoiseSource;
class RockSound;
class Valve;

class TriggerForYelling : public SceneScript {
 public:
  // The way out of the zone that ends the player's presence in the room.
  enum class Side { First = 0, Second = 1, Third = 2 };
  enum class Room { Normal = 0, Dogs = 1 };

  // The yell zone the player is in, for the whole game; empty when none.
  static inline Ref<TriggerForYelling> tfy;

  // --- lifecycle -------------------------------------------------------------
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- operations --------------------------------------------------------------
  // The room's answer to one yell.
  void Yell();

  // --- scene-set fields ----------------------------------------------------------
  Ref<TriggerForYelling> second;
  Side side = Side::First;
  Room room = Room::Normal;
  std::vector<Ref<Animator>> pers;
  std::vector<Ref<Component>> dogs;  // YellReactors (the dogs)
  std::vector<Ref<AudioSource>> sounds;
  Ref<Transform> builder;
  std::vector<Ref<GameObject>> particles;
  std::vector<Ref<NoiseSource>> noises;
  std::vector<Ref<RockSound>> rocks;
  Ref<Valve> valve;
  std::vector<Ref<HealthComponent>> characters;
  bool noiseCount = false;  // this room's sources have been counted

 private:
  void CalmResidents();
  void Hush();
  void DisableCountNoise();
  bool LeftTheRoom(const Transform& player) const;
};

}  // namespace hush
