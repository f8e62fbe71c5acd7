#pragma once
// TouchControls: the on-screen controls of the desktop game, for touch
// screens and for the mouse in pointer mode: a move pad (bottom left),
// buttons for attack, use, yell, drop and weapon select (bottom right), and
// look by dragging anywhere else. They are ordinary UI components (Canvas,
// Image, Text, TouchStick, TouchButton, TouchLookArea), so they are drawn
// and hit like the rest of the UI. They live in the persistent scene, shown
// while the active scene has a player and the game is not paused; a scene
// that brings its own controls keeps them and gets none of these.
#include "platform/engine/Ref.h"

namespace hush {

class GameObject;

class TouchControls {
 public:
  static constexpr int SORTING_ORDER = 50;  // above the game's HUD
  static constexpr const char* ROOT_NAME = "DesktopTouchControls";

  struct ButtonSpec {
    const char* name;
    const char* action;
    const char* label;
    float x, y, size;  // centre from the bottom-right corner, in canvas units
  };
  static const ButtonSpec BUTTONS[5];

  // Makes the overlay unless the active scene has controls of its own; call after every scene load.
  void Attach();
  // Shows the overlay while a player is in the scene and the game runs.
  void Refresh(bool paused);
  GameObject* root() const { return _root.Get(); }

  // Builds the overlay's objects in the active scene, returns the root.
  static GameObject& Build();
  static bool SceneHasOwnControls();

 private:
  void HandToInventory();

  Ref<GameObject> _root;
};

}  // namespace hush
