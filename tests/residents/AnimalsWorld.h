#pragma once
// AnimalsWorld: the player with an inventory whose weapon order runs to the
// cake (the fish at 9 and the sausage at 12 owned), a hub with the score, the
// achievements and noise sources to count, and helpers that build a cat or a
// pair of dogs with their volumes the way the building does.
#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/anim/Animation.h"
#include "scoring/ScoreService.h"
#include "weapons/WeaponNumbers.h"
#include "weapons/WeaponsWorld.h"

namespace hush {

class AnimalsWorld : public WeaponsWorld {
 protected:
  void SetUp() override {
    WeaponsWorld::SetUp();
    Grow(WeaponNumbers::COUNT);
    Own({WeaponNumbers::FISH, WeaponNumbers::SAUSAGE});
    GameObject& object = Make("Hub");
    object.SetActive(false);
    hub = &object.AddComponent<GameController>();
    score = &object.AddComponent<ScoreService>();
    ach = &object.AddComponent<Achievements>();
    hub->scoreService.Reset(score);
    hub->achievements.Reset(ach);
    hub->playerWeapons.Reset(weapons);
    hub->allNoiseSourcesCount = 20;
    object.SetActive(true);
    PastTheLoad();
  }

  // A clip player with every clip lasting `length` seconds, played once.
  static Animation& Clips(GameObject& body, std::initializer_list<const char*> names, float length = 0.5f) {
    Animation& anim = body.AddComponent<Animation>();
    for (const char* name : names) anim.clips.push_back({name, length, 1, WrapMode::Once});
    anim.playAutomatically = false;
    return anim;
  }

  GameObject& Marker(const std::string& name, Vector3 position, bool active = true) {
    GameObject& o = Make(name, position);
    o.SetActive(active);
    return o;
  }

  GameObject& Volume(const std::string& name, Vector3 position, Vector3 size = {2, 2, 2}) {
    GameObject& volume = Make(name, position);
    volume.AddComponent<BoxCollider>().size = size;
    volume.GetComponent<BoxCollider>()->isTrigger = true;
    return volume;
  }

  // The player's character controller takes its new place at the next physics
  // step, so the volumes see it one step after the move.
  void Enter(GameObject& volume) {
    SimWorld::Enter(volume);
    Step(1, Time::fixedDeltaTime());
  }
  void Leave(GameObject& volume) {
    SimWorld::Leave(volume);
    Step(1, Time::fixedDeltaTime());
  }

  // Brings the entry into the hands and lets the switch finish.
  void InHand(int number) { SelectAndSettle(number); }
  bool Owns(int number) const { return entries[static_cast<size_t>(number)]->haveWeapon; }

  GameController* hub = nullptr;
  ScoreService* score = nullptr;
  Achievements* ach = nullptr;
};

}  // namespace hush
