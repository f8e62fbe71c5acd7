#pragma once
// InputSystem: the game's input for one engine, gathered from whoever
// writes it: the desktop front-end (keyboard, mouse, controller mapped to
// actions), the headless runner's "hold"/"release" steps, and the touch
// controls. Game code reads it through Input.
//
// Each frame, early in BeforeUpdate, it hands the pointer events since the
// last frame to the UI (in order), then commits: an action's Down and Up are
// the presses and releases written since the previous commit, so a hold and
// release within one frame still reads as one Down (and one Up) in that
// frame, and the action counts as held for it. Look deltas add up between
// commits; the move axis is read as it stood at the commit.
//
// Several holders may hold one action (a key and a touch button): it stays
// held until the last lets go. Holders are small numbers: DEVICE for the
// front-end, SCRIPT for the runner, NewHolder() for each control.
//
// The writers are static and act on the current engine's system.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/input/PointerEvent.h"
#include "platform/math/Vector2.h"

namespace hush {

class InputSystem final : public EngineSystem {
 public:
  static constexpr int ORDER = -200;  // before UISystem and every other system
  static constexpr uint32_t DEVICE = 0;
  static constexpr uint32_t SCRIPT = 1;

  int Order() const override { return ORDER; }
  void BeforeUpdate() override;

  static InputSystem& Current();
  static InputSystem* Find();

  // --- writers ---------------------------------------------------------------------
  static void SetAction(std::string_view name, bool held, uint32_t holder = DEVICE);
  // Each holder's stick; the game reads their sum, clamped to the unit circle.
  static void SetMove(Vector2 move, uint32_t holder = DEVICE);
  static void AddLook(Vector2 delta);
  static void PointerDown(int pointerId, Vector2 position);
  static void PointerMove(int pointerId, Vector2 position);
  static void PointerUp(int pointerId, Vector2 position);
  // A fresh holder number for a control that writes input.
  uint32_t NewHolder() { return _nextHolder++; }

  // --- readers (this frame, as committed) --------------------------------------------
  bool Held(std::string_view name) const;
  bool Down(std::string_view name) const;
  bool Up(std::string_view name) const;
  Vector2 move() const { return _move; }
  Vector2 look() const { return _look; }
  bool IsPointerDown(int pointerId) const;
  // The last position a pointer was seen at ((0, 0) for one never seen).
  Vector2 PointerPosition(int pointerId) const;

 private:
  struct Action {
    std::vector<uint32_t> holders;
    bool pressed = false, released = false;       // since the last commit
    bool held = false, down = false, up = false;  // this frame
  };
  struct Pointer {
    int id = 0;
    Vector2 position;
    bool down = false;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void Hold(std::string_view name, bool held, uint32_t holder);
  Vector2 DigitalMove() const;
  void HoldMove(Vector2 move, uint32_t holder);
  void QueuePointer(PointerEvent::Type type, int pointerId, Vector2 position);
  void RoutePointers();
  void Commit();
  const Action* FindAction(std::string_view name) const;
  Pointer& PointerFor(int id);

  std::unordered_map<std::string, Action, NameHash, std::equal_to<>> _actions;
  std::vector<std::pair<uint32_t, Vector2>> _moves;
  Vector2 _move, _look, _pendingLook;
  std::vector<PointerEvent> _queued, _routing;
  std::vector<Pointer> _pointers;
  uint32_t _nextHolder = 16;
};

}  // namespace hush
