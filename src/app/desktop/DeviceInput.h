#pragma once
// DeviceInput: the player's keyboard, mouse, touch screen and game controller
// turned into the engine's input (InputSystem). Keys and controller buttons
// follow the player's KeyBindings (by default WASD or the arrows move, Space
// jumps, E uses, 1-9 pick weapons, Esc pauses: see KeyBindings.cpp); the
// mouse's middle button yells, its left button attacks, its wheel picks the
// next or the previous weapon.
//
// The mouse works in one of two ways: Look turns the view by its motion
// (the window holds the pointer), Pointer makes it a finger that presses the
// on-screen controls and turns the view by dragging. Touches are always
// fingers (pointers 1 and up). Scripts and touch buttons may also walk by
// holding the actions moveForward, moveBack, moveLeft and moveRight, and turn
// by holding lookLeft, lookRight, lookUp and lookDown.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/desktop/KeyBindings.h"
#include "platform/math/Vector2.h"

namespace hush {

class DeviceInput {
 public:
  enum class MouseMode { Look, Pointer };

  static constexpr float LOOK_PER_PIXEL = 0.12f;  // look units (about degrees) per pixel of mouse motion
  static constexpr float STICK_LOOK_PER_SECOND = 150;
  static constexpr float STICK_DEAD_ZONE = 0.2f;
  static constexpr float TRIGGER_THRESHOLD = 0.5f;
  static constexpr const char* LOOK_LEFT = "lookLeft";
  static constexpr const char* LOOK_RIGHT = "lookRight";
  static constexpr const char* LOOK_UP = "lookUp";
  static constexpr const char* LOOK_DOWN = "lookDown";
  static constexpr float HELD_LOOK_PER_SECOND = 90;

  // Needs the current engine (its InputSystem takes what the devices do).
  DeviceInput();
  ~DeviceInput();
  DeviceInput(const DeviceInput&) = delete;
  DeviceInput& operator=(const DeviceInput&) = delete;

  // --- events ------------------------------------------------------------------
  // The window's size in its own coordinates, for placing touches.
  void SetWindowSize(int width, int height);
  void Handle(const SDL_Event& event);
  // Once a frame before the engine's: the move axis from keys, stick and
  // scripted walking, and the stick's look for this frame's `dt`.
  void Update(float dt);
  // Lets go of every key, button and finger (focus lost, the pause menu opened).
  void ReleaseAll();

  // --- modes and requests --------------------------------------------------------
  void SetMouseMode(MouseMode mode);
  MouseMode mouseMode() const { return _mouseMode; }
  // True once after Esc or the controller's Start was pressed.
  bool TakePauseRequest() { return std::exchange(_pauseRequested, false); }

  // The player's keys and buttons (KeyBindings::Defaults() until set); held keys are let go.
  void SetBindings(KeyBindings bindings);
  const KeyBindings& bindings() const { return _bindings; }
  // The action a key holds, or null (movement keys feed the move axis instead).
  const char* ActionForKey(SDL_Scancode key) const;
  // The menu's own actions (Input::UI_*), held beside the game's.
  static const char* UiActionForKey(SDL_Scancode key);
  static const char* UiActionForButton(SDL_GameControllerButton button);

 private:
  struct PadCloser {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  void Key(const SDL_KeyboardEvent& key, bool down);
  void MouseButton(const SDL_MouseButtonEvent& button, bool down);
  void Wheel(const SDL_MouseWheelEvent& wheel);
  void Finger(const SDL_TouchFingerEvent& finger);
  void PadButton(const SDL_ControllerButtonEvent& button, bool down);
  void PadAxis(const SDL_ControllerAxisEvent& axis);
  void Tap(const char* action);
  void Hold(const std::string& action, bool held, uint32_t holder);
  Vector2 ToScreen(float x, float y) const;
  // The direction four held actions point (x from left/right, y from the other two).
  static Vector2 HeldDirection(const char* left, const char* right, const char* down, const char* up);
  static Vector2 DeadZone(Vector2 stick);

  KeyBindings _bindings = KeyBindings::Defaults();
  MouseMode _mouseMode = MouseMode::Look;
  int _windowWidth = 1, _windowHeight = 1;
  std::set<SDL_Scancode> _keys;
  std::set<std::pair<std::string, uint32_t>> _held;  // actions we hold, by holder
  bool _mousePointerDown = false;
  Vector2 _mousePosition;
  std::map<SDL_FingerID, int> _fingers;  // finger -> pointer id
  int _nextFinger = 1;
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, PadCloser>> _pads;
  Vector2 _leftStick, _rightStick;
  bool _rightTrigger = false;
  uint32_t _padHolder = 0, _mouseHolder = 0;
  bool _pauseRequested = false;
};

}  // namespace hush
