/*
 * Static access to the current engine's input. Reads look the system up and fall back to false or
 * a zero vector when there is none, while pointer writes pass to InputSystem's static writers,
 * which only queue them. A pointer written here therefore shows in IsPointerDown and
 * PointerPosition only once the next BeforeUpdate has routed it.
 */
#include "platform/input/Input.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PointerEvent.h"

namespace hush {

// Readers never create the system: with nobody writing, nothing is held.
bool Input::GetAction(std::string_view name) {
  const InputSystem* input = InputSystem::Find();
  return input && input->Held(name);
}
bool Input::GetActionDown(std::string_view name) {
  const InputSystem* input = InputSystem::Find();
  return input && input->Down(name);
}
bool Input::GetActionUp(std::string_view name) {
  const InputSystem* input = InputSystem::Find();
  return input && input->Up(name);
}

Vector2 Input::GetMove() {
  const InputSystem* input = InputSystem::Find();
  return input ? input->move() : Vector2::zero();
}
Vector2 Input::GetLook() {
  const InputSystem* input = InputSystem::Find();
  return input ? input->look() : Vector2::zero();
}

void Input::PointerDown(int pointerId, Vector2 position) { InputSystem::PointerDown(pointerId, position); }
void Input::PointerMove(int pointerId, Vector2 position) { InputSystem::PointerMove(pointerId, position); }
void Input::PointerUp(int pointerId, Vector2 position) { InputSystem::PointerUp(pointerId, position); }

bool Input::IsPointerDown(int pointerId) {
  const InputSystem* input = InputSystem::Find();
  return input && input->IsPointerDown(pointerId);
}
Vector2 Input::PointerPosition(int pointerId) {
  const InputSystem* input = InputSystem::Find();
  return input ? input->PointerPosition(pointerId) : Vector2::zero();
}
// The answer comes from whichever engine system implements PointerRouter, not from InputSystem's
// own pointer list; with no such system, no pointer counts as over UI.
bool Input::IsPointerOverUI(int pointerId) {
  const PointerRouter* ui = Engine::Current().FindSystemAs<PointerRouter>();
  return ui && ui->PointerOverUI(pointerId);
}

}  // namespace hush
