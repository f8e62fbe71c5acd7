/*
 * Turns a door leaf between two rotations and tracks which rooms are live as the player passes.
 * Open and StartClosing only set the opening and closing flags and zero timeLeft; Update then
 * moves the leaf frame by frame until it snaps to its target. The trigger handlers react to the
 * player alone: entering settles the current room and may open the door, leaving settles the rooms
 * again and may close it. The live rooms and enterTrig are shared by all doors, so one door's
 * handler acts on what another left there.
 */
#include "doors/RotateDoor.h"

#include <cmath>

#include "doors/DoorBell.h"
#include "doors/DoorLinks.h"
#include "doors/EnableObjects.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hush {
namespace {

constexpr const char* PLAYER_TAG = "Player";

// Only the y angle counts, so a difference about x or z does not keep a leaf from having arrived.
bool SameEulerY(const Transform& x, const Transform& y) {
  return std::abs(x.eulerAngles().y - y.eulerAngles().y) < RotateDoor::SHUT_DEGREES;
}

}  // namespace

// --- turning ---------------------------------------------------------------------

void RotateDoor::Update() {
  if (opening) TurnOpen();
  if (closing) TurnShut();
}

void RotateDoor::TurnOpen() {
  // The change flag pairs the two calls: the hand switches once when opening starts and once more
  // when closing starts, however many frames the turn takes.
  if (senior && !change) {
    senior->ChangeGiving();
    change = true;
  }
  if (!TurnToward(b.Get())) return;
  // TurnToward returned true, so both door and `b` are present. For the bend below, a leaf 45
  // degrees from `b` gives 45 * 10 / 9 = 50.
  Transform& leaf = *door;
  // The bend reads 100 when shut and fades to 0 as the leaf reaches `b`.
  if (SkinnedMeshRenderer* mesh = smr.Get())
    mesh->SetBlendShapeWeight(0, Quaternion::Angle(leaf.rotation(), b->rotation()) * 10 / 9);
  // Despite its name, timeLeft counts up from the start of the turn. Past one second it starts
  // over, so a leaf that has not arrived goes on with small steps again.
  if (timeLeft > 1) timeLeft = 0;
  if (SameEulerY(leaf, *b)) {
    leaf.SetRotation(b->rotation());
    timeLeft = 0;
    opening = false;
  }
}

void RotateDoor::TurnShut() {
  if (senior && change) {
    senior->ChangeGiving();
    change = false;
  }
  if (!TurnToward(a.Get())) return;
  // Measured from the shut side: 25 degrees away from `a` gives (1 - 0.25) * 100 = 75, and a shut
  // leaf gives 100.
  if (SkinnedMeshRenderer* mesh = smr.Get())
    mesh->SetBlendShapeWeight(0, (1 - Quaternion::Angle(door->rotation(), a->rotation()) / 100) * 100);
  if (timeLeft > 1) timeLeft = 0;
  if (ClosedNow()) {
    timeLeft = 0;
    closing = false;
  }
}

// Each frame starts from where the leaf is, so the turn slows as it nears the target.
bool RotateDoor::TurnToward(const Transform* target) {
  timeLeft += Time::deltaTime();
  Transform* leaf = door.Get();
  if (!leaf || !target) return false;
  // The share grows each frame: at speed 1 with frames of 0.02 seconds, the leaf covers 2%, then
  // 4%, then 6% of the way still left.
  leaf->SetRotation(Quaternion::Slerp(leaf->rotation(), target->rotation(), timeLeft * speed));
  return true;
}

bool RotateDoor::ClosedNow() {
  Transform* leaf = door.Get();
  if (!leaf || !a || !SameEulerY(*leaf, *a)) return false;
  leaf->SetRotation(a->rotation());
  return true;
}

// --- operations ----------------------------------------------------------------------

void RotateDoor::Open(bool en) {
  if (en) EnableObject();
  // Without a room of its own the door compares "none" with the live rooms.
  EnableObjects* room = enableObjects.Get();
  // A refused door keeps its flags as they were, so one that is closing goes on closing.
  if (room != EnableObjects::enObjNow.Get() && room != EnableObjects::enObjDouble.Get()) return;
  opening = true;
  closing = false;
  timeLeft = 0;
}

void RotateDoor::OpenForever(bool en) {
  // Set before the room test in Open, so they hold even if the door cannot open now; the player's
  // next entry then tries again.
  openByTrigger = true;
  closeByTrigger = true;
  Open(en);
}

void RotateDoor::Close() { StartClosing(); }

// Unlike Open, this has no room test: a door can still shut after its room has stopped being live.
void RotateDoor::StartClosing() {
  opening = false;
  closing = true;
  timeLeft = 0;
}

void RotateDoor::EnableObject() {
  if (EnableObjects* room = enableObjects.Get()) room->EnableObjs(true);
}

// --- the player in the doorway ----------------------------------------------------------

void RotateDoor::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(PLAYER_TAG)) return;
  // The first front door entered sets enterTrig; entering another while it is set makes that
  // door's room the double.
  if (frontDoor) {
    // Inside a second front door's volume: its room is live beside the first.
    if (enterTrig)
      EnableObjects::enObjDouble = enableObjects;
    else
      enterTrig = true;
  }
  // Open(true) switches the room on itself, so an automatic door skips the step below.
  if (openByTrigger) {
    Open(true);
    return;
  }
  // The old room is switched off before the new one replaces it. The new one is only recorded
  // here; EnableObject is what switches its objects on.
  if (!EnableObjects::enObjDouble && EnableObjects::enObjNow != enableObjects) {
    if (EnableObjects* current = EnableObjects::enObjNow.Get()) current->DisableObjs();
    EnableObjects::enObjNow = enableObjects;
  }
}

void RotateDoor::OnTriggerStay(Collider& other) {
  if (!other.CompareTag(PLAYER_TAG)) return;
  // Tested for as long as the player stays, so a weapon drawn in the doorway is put away too.
  if (hideWeapon && DoorLinks::CurrentWeapon() != 0) DoorLinks::PutAwayWeapon();
}

void RotateDoor::OnTriggerExit(Collider& other) {
  if (!other.CompareTag(PLAYER_TAG)) return;
  if (frontDoor) {
    if (EnableObjects::enObjDouble)
      EnableObjects::FlipFlop(enableObjects.Get());
    else
      enterTrig = false;
  }
  // The weapon the doorway took, not whichever comes before it in the order.
  if (hideWeapon) DoorLinks::TakeBackWeapon();
  // Rooms and weapon are settled by now, whether or not the door closes by itself.
  if (!closeByTrigger) return;
  // Walking away from a door that only its bell opens sends the neighbour back.
  if (DoorBell* bell = doorbell.Get(); bell && !openByTrigger) bell->StopCor();
  StartClosing();
}

HUSH_REGISTER(RotateDoor) {
  type.Base<SceneScript>();
  type.Field("door", &RotateDoor::door);
  type.Field("speed", &RotateDoor::speed);
  type.Field("a", &RotateDoor::a);
  type.Field("b", &RotateDoor::b);
  type.Field("enableObjects", &RotateDoor::enableObjects);
  type.Field("smr", &RotateDoor::smr);
  type.Field("openByTrigger", &RotateDoor::openByTrigger);
  type.Field("closeByTrigger", &RotateDoor::closeByTrigger);
  type.Field("hideWeapon", &RotateDoor::hideWeapon);
  type.Field("doorbell", &RotateDoor::doorbell);
  type.Field("frontDoor", &RotateDoor::frontDoor);
  type.Field("senior", &RotateDoor::senior);
  type.Property("opening", &RotateDoor::isOpening);
  type.Property("closing", &RotateDoor::isClosing);
  type.Op("Open", &RotateDoor::Open);
  type.Op("OpenForever", &RotateDoor::OpenForever);
  type.Op("Close", &RotateDoor::Close);
  type.Op("EnableObject", &RotateDoor::EnableObject);
  type.Op("ClosedNow", &RotateDoor::ClosedNow);
}

// A leftover true would make the first front door entered count as the second.
HUSH_STATIC_RESET(RotateDoor) { RotateDoor::enterTrig = false; }

}  // namespace hush
