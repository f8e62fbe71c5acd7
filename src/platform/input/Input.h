#pragma once
// Input: what game code asks about the player's input this frame. Actions
// are named; the usual ones are below, and any other name works the same
// (an action nobody ever held reads as not held). Move is a stick: x right,
// y forward, inside the unit circle. Look is this frame's turn: x to the
// right, y upwards, in degrees-ish units that the camera scales.
// Writers are on InputSystem; see there when Down and Up are counted.
#include <string_view>

#include "platform/math/Vector2.h"

namespace hush {

class Input {
 public:
  static constexpr const char* YELL = "yell";
  static constexpr const char* ATTACK = "attack";
  static constexpr const char* USE = "use";
  static constexpr const char* DROP = "drop";
  static constexpr const char* JUMP = "jump";
  static constexpr const char* RUN = "run";
  static constexpr const char* CROUCH = "crouch";
  static constexpr const char* PAUSE = "pause";
  static constexpr const char* WEAPON_NEXT = "weaponNext";
  static constexpr const char* WEAPON_PREV = "weaponPrev";
  static constexpr const char* HOLSTER = "holster";            // empty hands (weapon number 0)
  static constexpr const char* SUPER_HIT = "superHit";         // arms a super hit charge (the HUD's fist)
  static constexpr const char* ACHIEVEMENTS = "achievements";  // slides the achievements panel
  static constexpr const char* MOVE_FORWARD = "moveForward";
  static constexpr const char* MOVE_BACK = "moveBack";
  static constexpr const char* MOVE_LEFT = "moveLeft";
  static constexpr const char* MOVE_RIGHT = "moveRight";
  // Walking a menu: arrows or the D-pad, and Enter or the pad's A.
  static constexpr const char* UI_UP = "uiUp";
  static constexpr const char* UI_DOWN = "uiDown";
  static constexpr const char* UI_LEFT = "uiLeft";
  static constexpr const char* UI_RIGHT = "uiRight";
  static constexpr const char* UI_SUBMIT = "uiSubmit";

  // --- actions -----------------------------------------------------------------------
  static bool GetAction(std::string_view name);      // held this frame
  static bool GetActionDown(std::string_view name);  // pressed this frame
  static bool GetActionUp(std::string_view name);    // released this frame

  // --- axes ----------------------------------------------------------------------------
  static Vector2 GetMove();
  static Vector2 GetLook();

  // --- pointers (0 the mouse, 1 and up touches; UI pixels, origin bottom-left) ------------
  static void PointerDown(int pointerId, Vector2 position);
  static void PointerMove(int pointerId, Vector2 position);
  static void PointerUp(int pointerId, Vector2 position);
  static bool IsPointerDown(int pointerId);
  static Vector2 PointerPosition(int pointerId);
  // True while the pointer is on UI, so a look drag should leave it alone.
  static bool IsPointerOverUI(int pointerId);
};

}  // namespace hush
