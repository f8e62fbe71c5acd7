/*
 * Builds the rig from the outside in, with the player at the feet, a pivot at eye height under it
 * and the camera under the pivot, so that turning the player turns the view while pitching the
 * pivot leaves the body upright.
 */
#include "KitWorld.h"

namespace hush {

GameObject& KitWorld::Box(const std::string& name, Vector3 center, Vector3 size) {
  GameObject& box = Make(name, center);
  box.AddComponent<BoxCollider>().size = size;
  return box;
}

// The box is 1 m thick, so its centre lies half a metre below the requested top.
GameObject& KitWorld::Floor(float top) { return Box("Floor", {0, top - 0.5f, 0}, {60, 1, 60}); }

void KitWorld::MakePlayer(Vector3 feet) {
  player = &Make("Player", feet);
  player->SetTag("Player");
  player->SetLayer(PLAYER_LAYER);
  controller = &player->AddComponent<CharacterController>();
  controller->center = {0, 1, 0};
  input = &player->AddComponent<PlayerInput>();
  walker = &player->AddComponent<PlayerWalker>();
  avatar = &player->AddComponent<PlayerAvatar>();

  GameObject& pivot = Make("CameraPivot", feet + Vector3{0, EYE_HEIGHT, 0}, &player->transform());
  look = &pivot.AddComponent<PlayerCamera>();
  GameObject& eyes = Make("MainCamera", pivot.transform().position(), &pivot.transform());
  eyes.SetTag("MainCamera");
  camera = &eyes.AddComponent<Camera>();
  use = &eyes.AddComponent<PlayerUse>();
}

void KitWorld::Tap(const std::string& action) {
  Hold(action);
  // The frame must run between the two calls, or no component would see the action held.
  Step();
  Release(action);
}

}  // namespace hush
