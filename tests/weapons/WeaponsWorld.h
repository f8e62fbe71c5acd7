#pragma once
// WeaponsWorld: a floor, the player's rig (walker, avatar, camera with its
// control, the aimer) and an inventory under the camera whose weapon order
// has `COUNT` entries: 0 empty hands (owned), 1 the fists (owned, the
// backup), the rest not owned until a test says so. Entries 2 and up drop as
// a small box with a rigid body.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/kit/WeaponAimer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/SimWorld.h"
#include "weapons/PlayerWeapons.h"

namespace hush {

class WeaponsWorld : public SimWorld {
 protected:
  static constexpr int COUNT = 5;
  static constexpr int DROP_LAYER = 9;

  void SetUp() override {
    Make("Floor", {0, -0.5f, 0}).AddComponent<BoxCollider>().size = {60, 1, 60};
    player = &Make("Player");
    player->SetTag("Player");
    player->SetLayer(8);
    player->AddComponent<CharacterController>().center = {0, 1, 0};
    input = &player->AddComponent<PlayerInput>();
    walker = &player->AddComponent<PlayerWalker>();
    avatar = &player->AddComponent<PlayerAvatar>();
    GameObject& pivot = Make("CameraPivot", {0, 1.6f, 0}, &player->transform());
    pivot.AddComponent<PlayerCamera>();
    GameObject& eyes = Make("MainCamera", {0, 1.6f, 0}, &pivot.transform());
    eyes.SetTag("MainCamera");
    eyes.AddComponent<Camera>();
    GameObject& holder = Make("Weapons", {0, 1.6f, 0}, &eyes.transform());
    holder.AddComponent<AudioSource>();
    holder.AddComponent<AudioSource>();
    aim = &Make("WeaponPivot", {0, 1.6f, 0}, &holder.transform());
    aimer = &aim->AddComponent<WeaponAimer>();
    weapons = &holder.AddComponent<PlayerWeapons>();
    weapons->changesnd = AudioClip::Create("switch", 0.3f);
    Grow(COUNT);
    entries[0]->haveWeapon = true;
    entries[1]->haveWeapon = true;
    weapons->firstWeapon = 1;
    weapons->dropLayer = DROP_LAYER;
  }

  // Lengthens the weapon order to `count` entries.
  void Grow(int count) {
    while (static_cast<int>(entries.size()) < count) AddEntry(static_cast<int>(entries.size()));
  }
  void AddEntry(int number) {
    GameObject& entry = Make("Entry" + std::to_string(number), {0, 1.6f, 0}, &aim->transform());
    KitWeapon& weapon = entry.AddComponent<KitWeapon>();
    weapon.damage = number == 0 ? 0 : 10;
    if (number >= 2) {
      GameObject& drop = Make("Drop" + std::to_string(number), FAR_AWAY);
      drop.AddComponent<BoxCollider>().size = {0.2f, 0.2f, 0.2f};
      drop.AddComponent<Rigidbody>();
      drop.SetActive(false);
      weapon.dropObj = &drop;
    }
    weapons->weaponOrder.emplace_back(&entry);
    entries.push_back(&weapon);
    entry.SetActive(false);
  }

  // Owns the entries and lets the first seconds after the load pass, so input counts.
  void Own(std::initializer_list<int> numbers) {
    for (int n : numbers) entries[static_cast<size_t>(n)]->haveWeapon = true;
    weapons->UpdateTotalWeapons();
  }
  void PastTheLoad() { Seconds(2.1f); }
  // Selects and waits until the switch and its input block are over.
  void SelectAndSettle(int number) {
    weapons->SelectWeapon(number);
    Seconds(1.0f);
  }
  void Hold(const std::string& action) { InputSystem::SetAction(action, true, InputSystem::SCRIPT); }
  void Release(const std::string& action) { InputSystem::SetAction(action, false, InputSystem::SCRIPT); }
  void Tap(const std::string& action) {
    Hold(action);
    Step();
    Release(action);
  }
  int Ones() const {
    int count = 0;
    for (const LogEntry& line : log.entries())
      if (line.text == "1") ++count;
    return count;
  }

  GameObject* player = nullptr;
  PlayerInput* input = nullptr;
  PlayerWalker* walker = nullptr;
  PlayerAvatar* avatar = nullptr;
  GameObject* aim = nullptr;
  WeaponAimer* aimer = nullptr;
  PlayerWeapons* weapons = nullptr;
  std::vector<KitWeapon*> entries;
};

}  // namespace hush
