/*
 * Filters the shared Input state through a single lock: while inputLocked is set, both vectors
 * read zero and the action queries read false. ConsumePress builds on Pressed, so it obeys the
 * lock too, and it alone keeps state, a frame stamp per action.
 */
#include "platform/kit/PlayerInput.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace hush {

Vector2 PlayerInput::Move() const {
  if (inputLocked) return {};
  // Full tilt on both axes, (1, 1), becomes about (0.71, 0.71); shorter input passes unscaled.
  return Vector2::ClampMagnitude(Input::GetMove(), 1);
}

Vector2 PlayerInput::Look() const { return inputLocked ? Vector2{} : Input::GetLook(); }

bool PlayerInput::Held(const std::string& action) const { return !inputLocked && Input::GetAction(action); }

bool PlayerInput::Pressed(const std::string& action) const { return !inputLocked && Input::GetActionDown(action); }

bool PlayerInput::Released(const std::string& action) const { return !inputLocked && Input::GetActionUp(action); }

bool PlayerInput::ConsumePress(const std::string& action) {
  if (!Pressed(action)) return false;
  // A new action's entry starts at 0, which no stamp equals, since frame 0 is stored as 1.
  uint64_t& consumed = _consumedFrame[action];
  const uint64_t frame = Time::frameCount() + 1;  // 0 stays "never"
  if (consumed == frame) return false;
  consumed = frame;
  return true;
}

HUSH_REGISTER(PlayerInput) {
  type.Base<SceneScript>();
  type.Field("inputLocked", &PlayerInput::inputLocked);
  type.Property("inputX", &PlayerInput::inputX);
  type.Property("inputY", &PlayerInput::inputY);
}

}  // namespace hush
