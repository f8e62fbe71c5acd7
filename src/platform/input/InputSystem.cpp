/*
 * Collects input as it is written and publishes it once per frame. Writers change only pending
 * state: action holders with their press and release marks, each holder's stick, summed look
 * deltas and a pointer queue. BeforeUpdate routes the queue and then commits the rest into the
 * values that the readers return. A write made after the commit thus stays unseen until the next
 * frame.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace hush {

InputSystem& InputSystem::Current() { return Engine::Current().System<InputSystem>(); }

InputSystem* InputSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<InputSystem>() : nullptr;
}

// --- writers -----------------------------------------------------------------------

void InputSystem::SetAction(std::string_view name, bool held, uint32_t holder) {
  if (Engine::HasCurrent()) Current().Hold(name, held, holder);
}
void InputSystem::SetMove(Vector2 move, uint32_t holder) {
  if (Engine::HasCurrent()) Current().HoldMove(move, holder);
}
void InputSystem::AddLook(Vector2 delta) {
  if (Engine::HasCurrent()) Current()._pendingLook += delta;
}
void InputSystem::PointerDown(int id, Vector2 p) {
  if (Engine::HasCurrent()) Current().QueuePointer(PointerEvent::Type::Down, id, p);
}
void InputSystem::PointerMove(int id, Vector2 p) {
  if (Engine::HasCurrent()) Current().QueuePointer(PointerEvent::Type::Move, id, p);
}
void InputSystem::PointerUp(int id, Vector2 p) {
  if (Engine::HasCurrent()) Current().QueuePointer(PointerEvent::Type::Up, id, p);
}

// Marks a press or release only when the holder list turns from empty to filled or back. If
// holders 0 and 16 both press, the first sets pressed; if 0 then lets go, nothing is marked until
// 16 does too.
void InputSystem::Hold(std::string_view name, bool held, uint32_t holder) {
  auto it = _actions.find(name);
  if (it == _actions.end()) {
    if (!held) return;  // releasing what nobody holds changes nothing
    it = _actions.emplace(std::string(name), Action{}).first;
  }
  Action& a = it->second;
  const bool wasHeld = !a.holders.empty();
  const auto mine = std::find(a.holders.begin(), a.holders.end(), holder);
  if (held && mine == a.holders.end()) a.holders.push_back(holder);
  if (!held && mine != a.holders.end()) a.holders.erase(mine);
  const bool isHeld = !a.holders.empty();
  if (isHeld && !wasHeld) a.pressed = true;
  if (wasHeld && !isHeld) a.released = true;
}

// A holder's stick stays in the sum until that holder writes again, so letting go means writing
// zero.
void InputSystem::HoldMove(Vector2 move, uint32_t holder) {
  for (auto& [h, m] : _moves)
    if (h == holder) {
      m = move;
      return;
    }
  _moves.emplace_back(holder, move);
}

void InputSystem::QueuePointer(PointerEvent::Type type, int pointerId, Vector2 position) {
  _queued.push_back({type, pointerId, position});
}

// --- the frame's commit ------------------------------------------------------------------

void InputSystem::BeforeUpdate() {
  // Routing comes first so that actions the UI sets while handling these events join this frame's
  // commit.
  RoutePointers();
  Commit();
}

void InputSystem::RoutePointers() {
  // Events queued while routing land in the other vector, so the loop's iterators stay valid and
  // those events wait for the next frame.
  _routing.swap(_queued);
  PointerRouter* ui = Engine::Current().FindSystemAs<PointerRouter>();
  for (const PointerEvent& e : _routing) {
    Pointer& p = PointerFor(e.pointerId);
    p.position = e.position;
    if (e.type != PointerEvent::Type::Move) p.down = e.type == PointerEvent::Type::Down;
    if (ui) ui->RoutePointer(e);
  }
  _routing.clear();
}

void InputSystem::Commit() {
  for (auto& [name, a] : _actions) {
    a.down = a.pressed;
    a.up = a.released;
    // A tap pressed and released between commits has no holders left, yet down keeps it held for
    // this one frame.
    a.held = !a.holders.empty() || a.down;
    a.pressed = a.released = false;
  }
  // Reads the held flags, so it must follow the loop above.
  Vector2 sum = DigitalMove();
  for (const auto& [holder, m] : _moves) sum += m;
  // Clamping each axis first limits stacked sources: (3, 1) becomes (1, 1), then about (0.71,
  // 0.71), rather than leaning almost wholly right.
  sum = {Mathf::Clamp(sum.x, -1, 1), Mathf::Clamp(sum.y, -1, 1)};
  _move = Vector2::ClampMagnitude(sum, 1);
  _look = _pendingLook;
  _pendingLook = Vector2::zero();
}

// The four walking actions add to the stick, so a key, a touch button or a
// scenario's "hold" of "moveForward" walks the player like a stick would.
Vector2 InputSystem::DigitalMove() const {
  Vector2 move;
  if (Held(Input::MOVE_FORWARD)) move.y += 1;
  if (Held(Input::MOVE_BACK)) move.y -= 1;
  if (Held(Input::MOVE_RIGHT)) move.x += 1;
  if (Held(Input::MOVE_LEFT)) move.x -= 1;
  return move;
}

// --- readers -------------------------------------------------------------------------------

const InputSystem::Action* InputSystem::FindAction(std::string_view name) const {
  auto it = _actions.find(name);
  return it == _actions.end() ? nullptr : &it->second;
}

bool InputSystem::Held(std::string_view name) const {
  const Action* a = FindAction(name);
  return a && a->held;
}
bool InputSystem::Down(std::string_view name) const {
  const Action* a = FindAction(name);
  return a && a->down;
}
bool InputSystem::Up(std::string_view name) const {
  const Action* a = FindAction(name);
  return a && a->up;
}

// Adds unknown ids. The reference holds only until another id is added, which may move the
// vector's elements.
InputSystem::Pointer& InputSystem::PointerFor(int id) {
  for (Pointer& p : _pointers)
    if (p.id == id) return p;
  Pointer& p = _pointers.emplace_back();
  p.id = id;
  return p;
}

bool InputSystem::IsPointerDown(int pointerId) const {
  for (const Pointer& p : _pointers)
    if (p.id == pointerId) return p.down;
  return false;
}

Vector2 InputSystem::PointerPosition(int pointerId) const {
  for (const Pointer& p : _pointers)
    if (p.id == pointerId) return p.position;
  return Vector2::zero();
}

}  // namespace hush
