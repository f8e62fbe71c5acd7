// Keyboard, mouse, touch and controller, as the game hears them.
#include <gtest/gtest.h>

#include "app/desktop/DeviceInput.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/math/MathExpect.h"
#include "platform/ui/Screen.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using mathtest::Str;

// Input is tested from end to end: SDL events built by hand go into DeviceInput::Handle, a frame
// runs, and the game's own Input calls are read. The small builders fill in only the fields each
// kind of event needs. Handle gathers state between frames and Update passes it on, so most checks
// follow a Frame. SDL measures y downwards while the game measures it upwards, which is why many
// expected values are flipped.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The default source is an ordinary mouse; passing SDL_TOUCH_MOUSEID instead imitates the mouse
// events SDL makes out of touches.
SDL_Event MouseButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// Carries both the position, which pointer mode uses, and the distance moved, which look mode
// uses.
SDL_Event MouseMotion(int x, int y, int dx, int dy) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

// Positions are fractions of the window and not pixels: an x of 0.25 is pixel 320 in a window 1280
// wide.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class DeviceInputTest : public SimWorld {
 protected:
  DeviceInputTest() {
    Screen::SetSize(1280, 720);
    // The window and the game's screen get the same size, so one window pixel is one screen pixel
    // in the expected positions.
    devices.SetWindowSize(1280, 720);
  }
  // One frame as the game loop runs it: the devices' update, then the engine's frame.
  void Frame() {
    devices.Update(FRAME);
    Step(1);
  }
  DeviceInput devices;
};

TEST_F(DeviceInputTest, KeysHoldTheirActionsWhileDown) {
  const struct {
    SDL_Scancode key;
    const char* action;
  } cases[] = {{SDL_SCANCODE_SPACE, "jump"},   {SDL_SCANCODE_LSHIFT, "run"},     {SDL_SCANCODE_C, "crouch"},
               {SDL_SCANCODE_E, "use"},        {SDL_SCANCODE_Q, "drop"},         {SDL_SCANCODE_Y, "yell"},
               {SDL_SCANCODE_ESCAPE, "pause"}, {SDL_SCANCODE_3, "weapon3"},      {SDL_SCANCODE_9, "weapon9"},
               {SDL_SCANCODE_0, "holster"},    {SDL_SCANCODE_J, "achievements"}, {SDL_SCANCODE_F, "superHit"}};
  for (const auto& c : cases) {
    devices.Handle(KeyEvent(c.key, true));
    Frame();
    EXPECT_TRUE(Input::GetActionDown(c.action)) << c.action;
    // No event comes before this second frame, so the hold must last by itself until the key goes
    // up.
    Frame();
    EXPECT_TRUE(Input::GetAction(c.action)) << c.action << " held on";
    devices.Handle(KeyEvent(c.key, false));
    Frame();
    EXPECT_TRUE(Input::GetActionUp(c.action)) << c.action;
    EXPECT_FALSE(Input::GetAction(c.action)) << c.action;
  }
}

TEST_F(DeviceInputTest, MovementKeysSteerThePlayer) {
  // W with D is scaled to length 1, about 0.71 on each axis, so walking diagonally is no faster. W
  // with S cancels out to no movement.
  const struct {
    std::vector<SDL_Scancode> keys;
    Vector2 move;
  } cases[] = {{{SDL_SCANCODE_W}, {0, 1}},
               {{SDL_SCANCODE_DOWN}, {0, -1}},
               {{SDL_SCANCODE_A}, {-1, 0}},
               {{SDL_SCANCODE_RIGHT}, {1, 0}},
               {{SDL_SCANCODE_W, SDL_SCANCODE_D}, Vector2{1, 1}.Normalized()},
               {{SDL_SCANCODE_W, SDL_SCANCODE_S}, {0, 0}}};
  for (const auto& c : cases) {
    for (SDL_Scancode k : c.keys) devices.Handle(KeyEvent(k, true));
    Frame();
    EXPECT_NEAR(Vector2::Distance(Input::GetMove(), c.move), 0, 1e-5f) << "keys " << c.keys.size();
    for (SDL_Scancode k : c.keys) devices.Handle(KeyEvent(k, false));
    Frame();
    EXPECT_EQ(Input::GetMove(), Vector2::zero());
  }
}

TEST_F(DeviceInputTest, EitherShiftKeepsRunningUntilBothAreUp) {
  devices.Handle(KeyEvent(SDL_SCANCODE_LSHIFT, true));
  devices.Handle(KeyEvent(SDL_SCANCODE_RSHIFT, true));
  // The right key is still down, so a single flag cleared by any release would stop the run too
  // early.
  devices.Handle(KeyEvent(SDL_SCANCODE_LSHIFT, false));
  Frame();
  EXPECT_TRUE(Input::GetAction("run"));
  devices.Handle(KeyEvent(SDL_SCANCODE_RSHIFT, false));
  Frame();
  EXPECT_FALSE(Input::GetAction("run"));
}

TEST_F(DeviceInputTest, AWheelNotchPicksTheNextWeaponOnce) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  devices.Handle(wheel);
  Frame();
  EXPECT_TRUE(Input::GetActionDown("weaponNext"));
  EXPECT_FALSE(Input::GetActionDown("weaponPrev"));
  // A wheel has no release event, so the action must end by itself after its frame.
  Frame();
  EXPECT_FALSE(Input::GetAction("weaponNext"));
  // The sign picks the direction: a positive turn asks for the next weapon, a negative one for the
  // previous.
  wheel.wheel.y = -2;
  devices.Handle(wheel);
  Frame();
  EXPECT_TRUE(Input::GetActionDown("weaponPrev"));
}

TEST_F(DeviceInputTest, InLookModeTheMouseTurnsTheViewAndTheButtonsFight) {
  devices.Handle(MouseMotion(600, 300, 10, -5));
  // Both motions fall in the same frame and add up: 10 and 10 make 20 pixels across, -5 and 0 make
  // 5 upwards once the sign is flipped.
  devices.Handle(MouseMotion(610, 295, 10, 0));
  devices.Handle(MouseButton(SDL_BUTTON_LEFT, true, 610, 295));
  devices.Handle(MouseButton(SDL_BUTTON_MIDDLE, true, 610, 295));
  Frame();
  const Vector2 look = Input::GetLook();
  EXPECT_NEAR(look.x, 20 * DeviceInput::LOOK_PER_PIXEL, 1e-5f);
  EXPECT_NEAR(look.y, 5 * DeviceInput::LOOK_PER_PIXEL, 1e-5f);  // moving the mouse up looks up
  EXPECT_TRUE(Input::GetAction("attack"));
  EXPECT_TRUE(Input::GetAction("yell"));
  // In this mode, the one a new DeviceInput starts in, the left button is an attack and no
  // pointer.
  EXPECT_FALSE(Input::IsPointerDown(0));
  Frame();
  EXPECT_EQ(Input::GetLook(), Vector2::zero());  // a turn is this frame's only
}

TEST_F(DeviceInputTest, InPointerModeTheMouseIsAFingerAtItsPixel) {
  devices.SetMouseMode(DeviceInput::MouseMode::Pointer);
  devices.Handle(MouseButton(SDL_BUTTON_LEFT, true, 100, 20));
  Frame();
  EXPECT_TRUE(Input::IsPointerDown(0));
  // The height is flipped: 20 pixels below the top of a 720 high window is 700 above the bottom.
  EXPECT_EQ(Input::PointerPosition(0), (Vector2{100, 700}))
      << Str(Vector3{Input::PointerPosition(0).x, Input::PointerPosition(0).y, 0});
  // The same button that attacks in look mode must not do so while it is pressing on the
  // interface.
  EXPECT_FALSE(Input::GetAction("attack"));
  devices.Handle(MouseMotion(150, 20, 50, 0));
  devices.Handle(MouseButton(SDL_BUTTON_LEFT, false, 150, 20));
  Frame();
  EXPECT_FALSE(Input::IsPointerDown(0));
  // The pointer keeps its last position after the release, so the place where it was lifted can
  // still be read.
  EXPECT_EQ(Input::PointerPosition(0), (Vector2{150, 700}));
}

TEST_F(DeviceInputTest, FingersArePointersFromOneUp) {
  // SDL's finger ids are arbitrary, so fingers are numbered from 1 in the order they touch,
  // leaving 0 to the mouse.
  devices.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  devices.Handle(Finger(SDL_FINGERDOWN, 78, 0.75f, 0.25f));
  devices.Handle(MouseButton(SDL_BUTTON_LEFT, true, 320, 360, SDL_TOUCH_MOUSEID));  // SDL's echo of the finger
  Frame();
  EXPECT_TRUE(Input::IsPointerDown(1));
  EXPECT_TRUE(Input::IsPointerDown(2));
  EXPECT_EQ(Input::PointerPosition(1), (Vector2{320, 360}));
  // The x is 0.75 of 1280, or 960. The y is 0.25 from the top, so 0.75 of 720 from the bottom, or
  // 540.
  EXPECT_EQ(Input::PointerPosition(2), (Vector2{960, 540}));
  // The mouse is in look mode here, so the echoed press would have attacked had it not been
  // ignored.
  EXPECT_FALSE(Input::GetAction("attack"));
  devices.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
  devices.Handle(Finger(SDL_FINGERUP, 78, 0.75f, 0.25f));
  // Lifting the second finger leaves the first one its number, and it has moved to the middle.
  Frame();
  EXPECT_EQ(Input::PointerPosition(1), (Vector2{640, 360}));
  EXPECT_FALSE(Input::IsPointerDown(2));
}

TEST_F(DeviceInputTest, LettingGoOfEverythingReleasesKeysButtonsAndFingers) {
  devices.Handle(KeyEvent(SDL_SCANCODE_W, true));
  devices.Handle(KeyEvent(SDL_SCANCODE_E, true));
  devices.Handle(MouseButton(SDL_BUTTON_LEFT, true, 10, 10));
  devices.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Frame();
  // Proves that the key was held; otherwise the checks after the release would pass without
  // meaning anything.
  ASSERT_TRUE(Input::GetAction("use"));
  // No up events arrive before the next checks, so everything held has to be cleared by this call
  // alone.
  devices.ReleaseAll();
  Frame();
  EXPECT_FALSE(Input::GetAction("use"));
  EXPECT_FALSE(Input::GetAction("attack"));
  EXPECT_FALSE(Input::IsPointerDown(1));
  EXPECT_EQ(Input::GetMove(), Vector2::zero());
  devices.Handle(KeyEvent(SDL_SCANCODE_E, false));  // the key's own release later is harmless
  Frame();
  EXPECT_FALSE(Input::GetAction("use"));
}

TEST_F(DeviceInputTest, HeldWalkAndLookActionsMoveAndTurnLikeKeys) {
  // These holds do not pass through Handle. Update runs ahead of the engine's frame, so it sees a
  // hold only in the frame after the one that commits it, both when it starts and when it ends.
  InputSystem::SetAction("moveForward", true, InputSystem::SCRIPT);
  InputSystem::SetAction("lookRight", true, InputSystem::SCRIPT);
  Frame();  // the hold is committed
  Frame();  // and read into the axes
  EXPECT_EQ(Input::GetMove(), (Vector2{0, 1}));
  // A held look is a speed and is multiplied by the frame's length, whereas mouse movement is a
  // distance and is not.
  EXPECT_NEAR(Input::GetLook().x, DeviceInput::HELD_LOOK_PER_SECOND * FRAME, 1e-4f);
  InputSystem::SetAction("moveForward", false, InputSystem::SCRIPT);
  InputSystem::SetAction("lookRight", false, InputSystem::SCRIPT);
  Frame();
  Frame();
  EXPECT_EQ(Input::GetMove(), Vector2::zero());
  EXPECT_EQ(Input::GetLook(), Vector2::zero());
}

TEST_F(DeviceInputTest, EscapeAsksForThePauseMenuOnce) {
  devices.Handle(KeyEvent(SDL_SCANCODE_ESCAPE, true));
  devices.Handle(KeyEvent(SDL_SCANCODE_ESCAPE, true, true));  // key repeat
  // Handle itself notes the request, so no frame is needed. Taking it clears it, and the repeated
  // key event must not have added another.
  EXPECT_TRUE(devices.TakePauseRequest());
  EXPECT_FALSE(devices.TakePauseRequest());
}

TEST_F(DeviceInputTest, ControllerButtonsAndSticksPlayToo) {
  const struct {
    SDL_GameControllerButton button;
    const char* action;
  } cases[] = {{SDL_CONTROLLER_BUTTON_A, "jump"},
               {SDL_CONTROLLER_BUTTON_X, "use"},
               {SDL_CONTROLLER_BUTTON_Y, "yell"},
               {SDL_CONTROLLER_BUTTON_BACK, "drop"},
               {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "weaponNext"},
               {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "weaponPrev"}};
  for (const auto& c : cases) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(c.button);
    devices.Handle(e);
    Frame();
    EXPECT_TRUE(Input::GetAction(c.action)) << c.action;
    // The event is reused with its button unchanged, so only the type turns the press into a
    // release.
    e.type = SDL_CONTROLLERBUTTONUP;
    devices.Handle(e);
    Frame();
    EXPECT_FALSE(Input::GetAction(c.action)) << c.action;
  }
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL reports a stick pushed up as negative, so nearly the full negative range becomes a forward
  // move of 1.
  axis.caxis.value = -32767;  // pushed away from the player
  devices.Handle(axis);
  axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // The trigger is an axis too, but here it acts as a button: about 0.92 of its range counts as an
  // attack.
  axis.caxis.value = 30000;
  devices.Handle(axis);
  Frame();
  EXPECT_NEAR(Input::GetMove().y, 1, 1e-4f);
  EXPECT_TRUE(Input::GetAction("attack"));
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = 3000;  // inside the dead zone
  devices.Handle(axis);
  Frame();
  // The value is about 0.09 of the range and must read as exactly zero, so that a stick resting
  // slightly off centre does not make the player creep.
  EXPECT_EQ(Input::GetMove(), Vector2::zero());
}

}  // namespace
}  // namespace hush
