#pragma once
// The fixture of the animated residents: a hub that knows the player, the
// player's eyes (a camera tagged "MainCamera"), and controllers made from
// content written inline.
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "support/SimWorld.h"

namespace hush {

class AnimatedWorld : public SimWorld {
 protected:
  AnimatedWorld() {
    hub = &Make<GameController>("Hub");
    GameObject& eyes = Make("MainCamera", {0, 1.6f, 0});
    eyes.SetTag("MainCamera");
    camera = &eyes.AddComponent<Camera>();
    hub->player.Reset(&eyes.transform());
  }

  Animator& Animated(GameObject& object, const char* controllerJson) {
    auto& animator = object.AddComponent<Animator>();
    std::string error;
    animator.controller = AnimatorController::FromJson(nlohmann::json::parse(controllerJson), object.name(), error);
    EXPECT_TRUE(animator.controller) << error;
    return animator;
  }
  // The player's eyes at `at`, looking along `forward`.
  void Eyes(Vector3 at, Vector3 forward = {0, 0, 1}) {
    camera->transform().SetPosition(at);
    camera->transform().SetRotation(Quaternion::LookRotation(forward));
  }

  GameController* hub = nullptr;
  Camera* camera = nullptr;
};

}  // namespace hush
