#pragma once
// RotateDoor: a hinged room door, on the door's trigger volume. Its leaf turns
// between the rotations of `a` (shut) and `b` (open). The door belongs to a
// room set (`enableObjects`): walking into the volume makes that room current,
// and only a live room's door opens. Front doors hand the player over between
// the rooms on either side; in the doorway the player's hands can be emptied,
// and a resident's key hand can follow the door. Bells, handles, locks and the
// code panel open it.
#include "core/SeniorKeyHand.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class DoorBell;
class EnableObjects;
class SkinnedMeshRenderer;

class RotateDoor : public SceneScript {
 public:
  // Game-wide: the player stands inside a front door's volume.
  static inline bool enterTrig = false;

  // Shut when the leaf's Euler y is this close (degrees) to the shut rotation's.
  static constexpr float SHUT_DEGREES = 0.1f;

  // --- lifecycle -------------------------------------------------------------
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- operations --------------------------------------------------------------
  // Turns open if its room is live; `en` makes the room current first.
  void Open(bool en);
  // Opens and makes the door automatic for the rest of the game.
  void OpenForever(bool en);
  void Close();
  // Switches this door's room on and makes it current.
  void EnableObject();

  // --- queries -----------------------------------------------------------------
  // True (and the leaf snapped shut) when the leaf is within SHUT_DEGREES of `a`.
  bool ClosedNow();
  bool isOpening() const { return opening; }
  bool isClosing() const { return closing; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<Transform> door;
  float speed = 1;
  Ref<Transform> a;
  Ref<Transform> b;
  Ref<EnableObjects> enableObjects;
  Ref<SkinnedMeshRenderer> smr;
  bool openByTrigger = false;
  bool closeByTrigger = false;
  bool hideWeapon = false;
  Ref<DoorBell> doorbell;
  bool frontDoor = false;
  Ref<SeniorKeyHand> senior;  // KeyHandIK: its hand reverses as the door starts to move

 private:
  void TurnOpen();
  void TurnShut();
  // Moves the leaf a step toward `target`; false without a leaf or a target.
  bool TurnToward(const Transform* target);
  void StartClosing();

  bool opening = false;
  bool closing = false;
  bool change = false;  // the key hand has been moved for this opening
  float timeLeft = 0;
};

}  // namespace hush
