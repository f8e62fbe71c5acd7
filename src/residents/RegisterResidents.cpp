// The residents subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "core/HubService.h"
#include "doors/DoorLinks.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/kit/PlayerUse.h"
#include "residents/Food.h"
#include "residents/MatrixRoom.h"
#include "weapons/KeyManager.h"

namespace hush {

void RegisterResidents(Registry& registry) {
  HUSH_ADD(registry, Pee1);
  HUSH_ADD(registry, ToiletButton);
  HUSH_ADD(registry, ActivateIezuits);
  HUSH_ADD(registry, Bicycle);
  HUSH_ADD_RESET(registry, Bicycle);
  HUSH_ADD(registry, CorrectionDancer);
  HUSH_ADD(registry, DestrWeed);
  HUSH_ADD(registry, DrumsBroken);
  HUSH_ADD(registry, Frags);
  HUSH_ADD(registry, HummerAudio);
  HUSH_ADD(registry, KillerAttack);
  HUSH_ADD(registry, LadderUp);
  HUSH_ADD(registry, Levitation);
  HUSH_ADD(registry, LinkPhysicsObject);
  HUSH_ADD(registry, LookOnPlayer);
  HUSH_ADD(registry, MatrixRoom);
  HUSH_ADD(registry, MoveHead);
  HUSH_ADD(registry, MusicNotes);
  HUSH_ADD(registry, OpenGirlSound);
  HUSH_ADD(registry, Painting);
  HUSH_ADD(registry, RagdollSettings);
  HUSH_ADD(registry, RockSound);
  HUSH_ADD(registry, RockSoundInDoor);
  HUSH_ADD(registry, Valve);
  HUSH_ADD(registry, Washer);
  HUSH_ADD(registry, ZombieSound);
  HUSH_ADD(registry, Yelling);
  HUSH_ADD(registry, TriggerForYelling);
  HUSH_ADD_RESET(registry, TriggerForYelling);
  HUSH_ADD(registry, DoorNeighbor);
  HUSH_ADD(registry, Cat);
  HUSH_ADD(registry, CatHit);
  HUSH_ADD(registry, CatReaction);
  HUSH_ADD(registry, Dogs);
  HUSH_ADD_RESET(registry, Dogs);
  HUSH_ADD(registry, DogsReaction);
  // Food, the cake and the bomb.
  HUSH_ADD(registry, AtomicBomb);
  HUSH_ADD(registry, BoxCap);
  HUSH_ADD(registry, CakeIsFake);
  HUSH_ADD(registry, Food);
  HUSH_ADD(registry, FoodObj);
  HUSH_ADD(registry, RoomFood);
  HUSH_ADD(registry, TakeBombKey);
  HUSH_ADD(registry, TakeCake);
  HubService(registry, "food", &GameController::food);
  // The matrix phone's room scrolls like the matrix room's walls.
  DoorLinks::addMatrixScroll = [](GameObject& surface, float speed) {
    surface.AddComponent<MatrixRoom>().speed = speed;
  };
  // The crosshair shows the ladder unlocked once the player holds the key.
  PlayerUse::ladderUnlocked = [] { return KeyManager::keyHave; };
}

}  // namespace hush
