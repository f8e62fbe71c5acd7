/*
 * Translates SDL events into the InputSystem's actions, pointers, look and move axis. Handle
 * passes events to a method per device; presses and pointers take effect at once, while move keys
 * and sticks are only recorded until Update turns them into motion once a frame. Lasting presses
 * go through Hold, which notes them in _held so that ReleaseAll can undo them. Keyboard, mouse and
 * controller report under separate holder ids.
 */
#include "app/desktop/DeviceInput.h"

#include <algorithm>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Screen.h"

namespace hush {
namespace {

// SDL's axes run from -32768 to 32767, so a stick pushed fully negative lands a hair beyond -1;
// the clamps in DeadZone and Update absorb that.
constexpr float AXIS_MAX = 32767.0f;

}  // namespace

// Only mouse and controller need ids of their own; the keyboard uses the shared
// InputSystem::DEVICE.
DeviceInput::DeviceInput() {
  InputSystem& input = InputSystem::Current();
  _padHolder = input.NewHolder();
  _mouseHolder = input.NewHolder();
}

// Controllers still open are closed by the deleter in _pads. Held actions are not let go here, so
// call ReleaseAll first if the InputSystem lives on.
DeviceInput::~DeviceInput() = default;

// --- mapping tables -------------------------------------------------------------------

// A key's game action, or null: the move keys feed the move axis instead.
const char* DeviceInput::ActionForKey(SDL_Scancode key) const {
  const char* action = _bindings.ActionForKey(key);
  return action && !KeyBindings::IsMove(action) ? action : nullptr;
}

// Menus are walked with the arrows and Enter, besides whatever else the keys do.
const char* DeviceInput::UiActionForKey(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_UP:
      return Input::UI_UP;
    case SDL_SCANCODE_DOWN:
      return Input::UI_DOWN;
    case SDL_SCANCODE_LEFT:
      return Input::UI_LEFT;
    case SDL_SCANCODE_RIGHT:
      return Input::UI_RIGHT;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Input::UI_SUBMIT;
    default:
      return nullptr;
  }
}

const char* DeviceInput::UiActionForButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Input::UI_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Input::UI_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Input::UI_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Input::UI_RIGHT;
    case SDL_CONTROLLER_BUTTON_A:
      return Input::UI_SUBMIT;
    default:
      return nullptr;
  }
}

void DeviceInput::SetBindings(KeyBindings bindings) {
  // Must happen under the old bindings: a key held across the change would have its release looked
  // up in the new table, and its old action would stay down.
  ReleaseAll();
  _bindings = std::move(bindings);
}

// --- events ---------------------------------------------------------------------------

void DeviceInput::SetWindowSize(int width, int height) {
  // Finger multiplies SDL's 0 to 1 coordinates by these, so they are kept at 1 or more.
  _windowWidth = std::max(width, 1);
  _windowHeight = std::max(height, 1);
}

void DeviceInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(event.key, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, heard as a finger
      // Recorded in both modes, because a release forced by ReleaseAll or SetMouseMode has no
      // event to take a position from.
      _mousePosition = ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // SDL's y grows downwards, hence the minus: moving the mouse up 10 pixels gives yrel -10 and
      // a look of +1.2.
      if (_mouseMode == MouseMode::Look)
        InputSystem::AddLook(Vector2{static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)} *
                             LOOK_PER_PIXEL);
      else
        InputSystem::PointerMove(0, _mousePosition);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) MouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) Wheel(event.wheel);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      Finger(event.tfinger);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but in the removal event it is an instance id. Keying the
      // map by instance id lets the erase below find the controller and close it.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
        _pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))].reset(pad);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      _pads.erase(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      PadAxis(event.caxis);
      break;
    default:
      break;
  }
}

void DeviceInput::Key(const SDL_KeyboardEvent& key, bool down) {
  // Auto-repeat is dropped, so a key held down counts as one press.
  if (key.repeat) return;
  const SDL_Scancode code = key.keysym.scancode;
  if (down)
    _keys.insert(code);
  else
    _keys.erase(code);
  if (const char* ui = UiActionForKey(code)) Hold(ui, down, InputSystem::DEVICE);
  const char* action = ActionForKey(code);
  if (!action) return;
  // Two keys may hold one action (both shifts): it lasts while either is down.
  bool held = false;
  // _keys was updated above, so a key being released no longer counts for itself. The names are
  // compared by content, not by pointer.
  for (SDL_Scancode k : _keys)
    if (const char* a = ActionForKey(k); a && std::string_view(a) == action) held = true;
  Hold(action, held, InputSystem::DEVICE);
  if (down && code == SDL_SCANCODE_ESCAPE) _pauseRequested = true;
}

void DeviceInput::MouseButton(const SDL_MouseButtonEvent& button, bool down) {
  // Handled before the mode is looked at, so the middle button yells in both modes.
  if (button.button == SDL_BUTTON_MIDDLE) {
    Hold(Input::YELL, down, _mouseHolder);
    return;
  }
  if (button.button != SDL_BUTTON_LEFT) return;
  _mousePosition = ToScreen(static_cast<float>(button.x), static_cast<float>(button.y));
  if (_mouseMode == MouseMode::Look) {
    Hold(Input::ATTACK, down, _mouseHolder);
    return;
  }
  // Drops a release whose press was already ended by ReleaseAll or SetMouseMode while the button
  // was still physically down.
  if (down == _mousePointerDown) return;
  _mousePointerDown = down;
  if (down)
    InputSystem::PointerDown(0, _mousePosition);
  else
    InputSystem::PointerUp(0, _mousePosition);
}

void DeviceInput::Wheel(const SDL_MouseWheelEvent& wheel) {
  // With flipped ("natural") scrolling SDL reports the opposite sign, which is undone here. An
  // event gives at most one tap, even for y = 3, and a purely sideways scroll gives none.
  const int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
  if (steps > 0) Tap(Input::WEAPON_NEXT);
  if (steps < 0) Tap(Input::WEAPON_PREV);
}

void DeviceInput::Finger(const SDL_TouchFingerEvent& finger) {
  // SDL gives finger positions as fractions of the window: x = 0.5 in a window 1280 wide becomes
  // 640.
  const Vector2 position =
      ToScreen(finger.x * static_cast<float>(_windowWidth), finger.y * static_cast<float>(_windowHeight));
  auto found = _fingers.find(finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    if (found != _fingers.end()) return;
    // Counting starts at 1 because pointer 0 is the mouse. With fingers 1 and 2 down, lifting 1
    // and touching again gives 3, so an id still in use is never handed out twice.
    const int id = _nextFinger++;
    _fingers[finger.fingerId] = id;
    InputSystem::PointerDown(id, position);
    return;
  }
  // A finger lifted by ReleaseAll is unknown from then on, and its remaining events are ignored
  // until it touches down anew.
  if (found == _fingers.end()) return;
  if (finger.type == SDL_FINGERMOTION) {
    InputSystem::PointerMove(found->second, position);
    return;
  }
  InputSystem::PointerUp(found->second, position);
  _fingers.erase(found);
  if (_fingers.empty()) _nextFinger = 1;  // ids stay small, as a phone numbers its touches
}

void DeviceInput::PadButton(const SDL_ControllerButtonEvent& button, bool down) {
  const auto which = static_cast<SDL_GameControllerButton>(button.button);
  // One button may hold a game action and a menu action at the same time; the two are tracked
  // separately.
  if (const char* action = _bindings.ActionForButton(which)) Hold(action, down, _padHolder);
  if (const char* ui = UiActionForButton(which)) Hold(ui, down, _padHolder);
  if (down && which == SDL_CONTROLLER_BUTTON_START) _pauseRequested = true;
}

void DeviceInput::PadAxis(const SDL_ControllerAxisEvent& axis) {
  const float value = static_cast<float>(axis.value) / AXIS_MAX;
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      _leftStick.x = value;
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      _leftStick.y = -value;  // SDL's sticks point down for positive y
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      _rightStick.x = value;
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      _rightStick.y = -value;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      // The trigger sends many small movements, but only crossing the threshold changes the
      // action: a raw 16383 is still released, 16384 is pulled.
      if (const bool pulled = value > TRIGGER_THRESHOLD; pulled != _rightTrigger) {
        _rightTrigger = pulled;
        Hold(Input::ATTACK, pulled, _padHolder);
      }
      break;
    default:
      break;
  }
}

// A wheel notch is a press and a release within the frame: one Down for the game.
void DeviceInput::Tap(const char* action) {
  // Bypasses Hold on purpose: nothing stays down, so _held has nothing to remember.
  InputSystem::SetAction(action, true, _mouseHolder);
  InputSystem::SetAction(action, false, _mouseHolder);
}

// _held must change together with the InputSystem. A lasting press sent around this method would
// be missed by ReleaseAll.
void DeviceInput::Hold(const std::string& action, bool held, uint32_t holder) {
  InputSystem::SetAction(action, held, holder);
  if (held)
    _held.insert({action, holder});
  else
    _held.erase({action, holder});
}

Vector2 DeviceInput::ToScreen(float x, float y) const { return Screen::FromTopLeft({x, y}); }

// --- per frame ----------------------------------------------------------------------

Vector2 DeviceInput::HeldDirection(const char* left, const char* right, const char* down, const char* up) {
  const InputSystem* input = InputSystem::Find();
  if (!input) return {};
  // Opposite actions held together cancel out. Right and up give (1, 1), which is not normalised.
  Vector2 direction;
  if (input->Held(up)) direction.y += 1;
  if (input->Held(down)) direction.y -= 1;
  if (input->Held(right)) direction.x += 1;
  if (input->Held(left)) direction.x -= 1;
  return direction;
}

// Keeps the direction and remaps the length from 0.2..1 to 0..1: a push of 0.6 becomes (0.6 - 0.2)
// / 0.8 = 0.5. Corners can exceed length 1, hence the clamp. The early return also keeps a zero
// length away from the division.
Vector2 DeviceInput::DeadZone(Vector2 stick) {
  const float length = stick.Magnitude();
  if (length < STICK_DEAD_ZONE) return {};
  // Rescaled so just past the dead zone is a gentle push, not a jump.
  const float scaled = Mathf::Clamp01((length - STICK_DEAD_ZONE) / (1 - STICK_DEAD_ZONE));
  return stick * (scaled / length);
}

void DeviceInput::Update(float dt) {
  // The walking actions ("moveForward" ...) are added to the stick by the input system itself.
  const Vector2 move = _bindings.MoveForKeys(_keys) + DeadZone(_leftStick);
  // Keys and stick add up, so a move key plus a full push the same way would be 2 without the
  // clamp. The axis is sent every frame, zero included, which is what stops the walk.
  InputSystem::SetMove(Vector2::ClampMagnitude(move, 1), InputSystem::DEVICE);
  const Vector2 look = DeadZone(_rightStick) * STICK_LOOK_PER_SECOND +
                       HeldDirection(LOOK_LEFT, LOOK_RIGHT, LOOK_DOWN, LOOK_UP) * HELD_LOOK_PER_SECOND;
  // These are speeds, so they are scaled by dt: a full push for 0.02 s adds 150 * 0.02 = 3 units.
  // Mouse motion is already a distance and is added unscaled in Handle.
  if (look.x != 0 || look.y != 0) InputSystem::AddLook(look * dt);
}

void DeviceInput::ReleaseAll() {
  // Swapping the set out first leaves _held empty while the releases are sent, so the loop walks a
  // set nothing else can change.
  for (const auto& [action, holder] : std::exchange(_held, {})) InputSystem::SetAction(action, false, holder);
  // A key still physically down is forgotten and its repeats are ignored, so it must be pressed
  // again to act.
  _keys.clear();
  _leftStick = _rightStick = {};
  _rightTrigger = false;
  InputSystem::SetMove({}, InputSystem::DEVICE);
  if (std::exchange(_mousePointerDown, false)) InputSystem::PointerUp(0, _mousePosition);
  // No event supplies a position here, so fingers are lifted where the InputSystem has them.
  for (const auto& [finger, id] : std::exchange(_fingers, {}))
    InputSystem::PointerUp(id, InputSystem::Current().PointerPosition(id));
  _nextFinger = 1;
}

void DeviceInput::SetMouseMode(MouseMode mode) {
  if (mode == _mouseMode) return;
  // Whatever the left button began in the old mode ends now, be it a pointer press or an attack.
  // Its real release will be handled under the new mode and would not end it.
  if (std::exchange(_mousePointerDown, false)) InputSystem::PointerUp(0, _mousePosition);
  Hold(Input::ATTACK, false, _mouseHolder);
  _mouseMode = mode;
}

}  // namespace hush
