#pragma once
// DoorLinks: how the doors reach parts of the game that are built after them
// (the weapon inventory, the key manager, the achievements, the cake and the
// zombie's groan). The doors declare what they need as small interfaces
// below; the other subsystems' components implement them. A part that is not
// in the scene (or not built yet) is skipped. The seams, one by one:
//   - keyHave: the key manager installs `DoorLinks::keyHave = [] { return
//     KeyManager::keyHave; }`; until it does, the player carries no key.
//   - the player's weapons: the kit's WeaponInventory (platform/kit).
//   - the key manager (KeyUnlocker): the first active component in the
//     loaded scenes that implements it.
//   - the achievements: core's AchievementGiver.
//   - on the door's own object: the cake set (CakeHolder) and the zombie's
//     groan (BellAnswer).
//   - the senior's key hand: core's SeniorKeyHand, held by RotateDoor::senior.
//   - addMatrixScroll: the residents install how a surface starts scrolling
//     the matrix look (MatrixRoom); until they do, the matrix phone's room
//     takes the look without the scroll.
#include <functional>

#include "core/AchievementGiver.h"

namespace hush {

class GameObject;

// The key manager: a locked door that the key opens hides key icon `num`.
class KeyUnlocker {
 public:
  virtual ~KeyUnlocker() = default;
  virtual void Unlock(int num) = 0;
};

// A room set's cake: true when the player has brought it.
class CakeHolder {
 public:
  virtual ~CakeHolder() = default;
  virtual bool HaveCake() = 0;
};

// Answers a door bell from inside the flat (the zombie's groan).
class BellAnswer {
 public:
  virtual ~BellAnswer() = default;
  virtual void Sound() = 0;
};

class DoorLinks {
 public:
  // --- hooks other subsystems install ---------------------------------------------
  static inline std::function<bool()> keyHave;
  static inline std::function<void(GameObject& surface, float speed)> addMatrixScroll;

  // --- queries ---------------------------------------------------------------------
  static bool KeyHave() { return keyHave && keyHave(); }
  // The number of the weapon in the player's hands; 0 (empty hands) without an inventory.
  static int CurrentWeapon();

  // --- operations --------------------------------------------------------------------
  static void PutAwayWeapon();
  static void TakeBackWeapon();
  static void Unlock(int num);
};

}  // namespace hush
