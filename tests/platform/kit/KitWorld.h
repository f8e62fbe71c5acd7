#pragma once
// KitWorld: a test world with a floor and a complete player rig (controller,
// input, walker, avatar, camera pivot with look, camera with the use action),
// driven through the Input writers exactly as the front-ends drive it.
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/PlayerUse.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "support/SimWorld.h"

namespace hush {

class KitWorld : public SimWorld {
 protected:
  static constexpr float EYE_HEIGHT = 1.6f;
  static constexpr int PLAYER_LAYER = 8;

  // A static box whose top face is at `top`, centred at (x, z) on the ground.
  GameObject& Box(const std::string& name, Vector3 center, Vector3 size);
  GameObject& Floor(float top = 0);
  // The player with its feet at `feet`, facing +Z.
  void MakePlayer(Vector3 feet = {});

  void Hold(const std::string& action) { InputSystem::SetAction(action, true, InputSystem::SCRIPT); }
  void Release(const std::string& action) { InputSystem::SetAction(action, false, InputSystem::SCRIPT); }
  // Holds the action for one frame and lets go.
  void Tap(const std::string& action);
  void SetMove(Vector2 move) { InputSystem::SetMove(move, InputSystem::SCRIPT); }
  void Look(Vector2 delta) { InputSystem::AddLook(delta); }
  Vector3 Feet() const { return player->transform().position(); }

  GameObject* player = nullptr;
  CharacterController* controller = nullptr;
  PlayerInput* input = nullptr;
  PlayerWalker* walker = nullptr;
  PlayerAvatar* avatar = nullptr;
  PlayerCamera* look = nullptr;
  Camera* camera = nullptr;
  PlayerUse* use = nullptr;
};

}  // namespace hush
