#pragma once
// PlayerInput: what the player wants this frame, read from the Input facade
// (keyboard and mouse, game pad, the touch controls and the headless runner's
// scripted steps all write it). The walker, the camera, the use action and the
// weapons read their intent here, so a test or a scenario drives the player by
// setting Input actions and nothing else.
#include <string>
#include <unordered_map>

#include "platform/engine/SceneScript.h"
#include "platform/math/Vector2.h"

namespace hush {

class PlayerInput : public SceneScript {
 public:
  // --- axes ----------------------------------------------------------------------
  // x right, y forward, each -1..1 and never longer than 1 together.
  Vector2 Move() const;
  // Look delta of this frame, before the camera's sensitivity.
  Vector2 Look() const;
  float inputX() const { return Move().x; }
  float inputY() const { return Move().y; }

  // --- actions ("attack", "use", "jump", "run", "crouch", "drop", "yell", ...) ---
  bool Held(const std::string& action) const;
  bool Pressed(const std::string& action) const;  // went down this frame
  bool Released(const std::string& action) const;
  // True once per press: the first caller in the frame of the press takes it,
  // so two readers (touch button and key) never act twice on one press.
  bool ConsumePress(const std::string& action);

  // --- scene-set fields ------------------------------------------------------------
  // Cut-scenes and end screens freeze the player: every read is then neutral.
  bool inputLocked = false;

 private:
  std::unordered_map<std::string, uint64_t> _consumedFrame;
};

}  // namespace hush
