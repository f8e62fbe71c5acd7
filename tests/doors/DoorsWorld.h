#pragma once
// DoorsWorld: builds hinged doors with their room sets, and stand-ins for the
// parts the doors reach through their interfaces (the player's weapons, the
// key manager, the achievements, a resident's key hand, the cake set, the
// zombie's groan).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "doors/DoorLinks.h"
#include "doors/EnableObjects.h"
#include "doors/RotateDoor.h"
#include "platform/engine/Time.h"
#include "platform/kit/WeaponInventory.h"
#include "platform/physics/BoxCollider.h"
#include "support/SimWorld.h"

namespace hush {

// Stands in for the inventory: keeps `currentWeapon` and counts the calls.
class WeaponsProbe : public SceneScript, public WeaponInventory {
 public:
  int CurrentWeapon() const override { return currentWeapon; }
  int TotalWeapons() const override { return 0; }
  int MaxWeapons() const override { return 10; }
  bool IsSwitching() const override { return false; }
  void SelectNumber(int index) override {
    selected.push_back(index);
    if (obeys) currentWeapon = index;
  }
  void PutAwayWeapon() override { SelectNumber(0); }
  void TakeBackWeapon() override { ++takeBackCalls; }
  void DropNumber(int) override {}
  void UpdateTotalWeapons() override {}
  void ShowMobileActionButtons() override {}
  void ShowMobileSelectButtons() override {}
  int currentWeapon = 0;
  bool obeys = false;  // whether selecting really changes the weapon in hand
  std::vector<int> selected;
  int takeBackCalls = 0;
};

// Records the calls: "ChangeGiving", "Unlock 1", "GetAch 12", "Sound".
class CallProbe : public SeniorKeyHand, public KeyUnlocker, public AchievementGiver, public BellAnswer {
 public:
  void EnableKeyHand() override { calls.push_back("EnableKeyHand"); }
  void ChangeGiving() override { calls.push_back("ChangeGiving"); }
  void Unlock(int num) override { calls.push_back("Unlock " + std::to_string(num)); }
  void GetAch(int32_t id) override { calls.push_back("GetAch " + std::to_string(id)); }
  void Sound() override { calls.push_back("Sound"); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  std::vector<std::string> calls;
};

class CakeProbe : public SceneScript, public CakeHolder {
 public:
  bool HaveCake() override { return haveCake; }
  bool haveCake = false;
};

class DoorsWorld : public SimWorld {
 protected:
  // A hinged door whose leaf turns from 180 (shut) to 270 (open) degrees about y.
  struct Hinged {
    RotateDoor* door = nullptr;
    GameObject* volume = nullptr;
    Transform* leaf = nullptr;
    Transform* shut = nullptr;
    Transform* open = nullptr;
  };
  struct Room {
    EnableObjects* set = nullptr;
    std::vector<GameObject*> objects;
    Hinged door;
  };

  static constexpr float SHUT_Y = 180, OPEN_Y = 270;
  static constexpr Vector3 VOLUME_SIZE{2, 2.2f, 2};

  Hinged MakeDoor(const std::string& name, Vector3 at, EnableObjects* room = nullptr, float speed = 2) {
    Hinged h;
    h.volume = &Make(name, at);
    BoxCollider& box = h.volume->AddComponent<BoxCollider>();
    box.size = VOLUME_SIZE;
    box.isTrigger = true;
    h.shut = &Make("Shut", at, &h.volume->transform()).transform();
    h.shut->SetRotation(Quaternion::Euler(0, SHUT_Y, 0));
    h.open = &Make("Open", at, &h.volume->transform()).transform();
    h.open->SetRotation(Quaternion::Euler(0, OPEN_Y, 0));
    h.leaf = &Make("Leaf", at, &h.volume->transform()).transform();
    h.leaf->SetRotation(h.shut->rotation());
    h.door = &h.volume->AddComponent<RotateDoor>();
    h.door->door = h.leaf;
    h.door->a = h.shut;
    h.door->b = h.open;
    h.door->speed = speed;
    h.door->enableObjects = room;
    return h;
  }

  // A room with `count` objects and its door at `doorAt`.
  Room MakeRoom(const std::string& name, Vector3 doorAt, int count = 2) {
    Room r;
    GameObject& root = Make(name);
    r.set = &root.AddComponent<EnableObjects>();
    for (int i = 0; i < count; ++i) {
      GameObject& object = Make(name + "Thing" + std::to_string(i), {}, &root.transform());
      r.set->gos.push_back(&object);
      r.objects.push_back(&object);
    }
    r.door = MakeDoor(name + "Door", doorAt, r.set);
    r.set->door = r.door.door;
    return r;
  }

  static bool AllOn(const Room& r) {
    return std::all_of(r.objects.begin(), r.objects.end(), [](GameObject* o) { return o->activeSelf(); });
  }
  static bool AllOff(const Room& r) {
    return std::none_of(r.objects.begin(), r.objects.end(), [](GameObject* o) { return o->activeSelf(); });
  }
  static float LeafY(const Hinged& h) { return h.leaf->eulerAngles().y; }
  static bool IsShut(const Hinged& h) { return std::abs(LeafY(h) - SHUT_Y) < 0.1f; }
  static bool IsOpen(const Hinged& h) { return std::abs(LeafY(h) - OPEN_Y) < 0.1f; }

  // Puts the player there and runs one frame of exactly one physics step.
  void StandAt(Vector3 position) {
    Player().transform().SetPosition(position);
    Step(1, Time::fixedDeltaTime());
  }
  // Steps frames until `done` holds; false when it did not within `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // A hub, with probes in the scene standing in for the weapons, the key
  // manager and the achievements.
  GameController& MakeHub() {
    GameController& hub = Make<GameController>("Hub");
    _weapons = &Make<WeaponsProbe>("Weapons");
    _services = &Make<CallProbe>("Services");
    return hub;
  }
  WeaponsProbe& Weapons() { return *_weapons; }
  CallProbe& Services() { return *_services; }

 private:
  WeaponsProbe* _weapons = nullptr;
  CallProbe* _services = nullptr;
};

}  // namespace hush
