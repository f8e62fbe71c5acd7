#pragma once
// WeaponDrop: how an entry leaves the player's hands as a physical object: a
// live copy of its drop object appears just ahead of and below the eyes, is
// pushed along the way the player faces and tumbles about two of its axes.
namespace hush {

class GameObject;
class Transform;
struct Vector3;

struct WeaponDrop {
  static constexpr float AHEAD = 0.25f, BELOW = 0.25f, SPIN = 7;
  // A light thing given that twist would spin hundreds of times a second and
  // bounce off the floor like a shot; it tumbles at most this fast (rad/s).
  static constexpr float MAX_SPIN = 7;

  // Thrown hard when walking into it, softly when backing away; after death
  // the hands only let go.
  static float ThrowForce(bool dead, float forwardInput);
  // The thrown copy of `original`; on `layer` unless it is negative.
  static GameObject& Throw(const GameObject& original, const Transform& eyes, Vector3 ahead, float force, int layer);
};

}  // namespace hush
