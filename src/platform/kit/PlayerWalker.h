#pragma once
// PlayerWalker: the player's feet. Walks, runs, crouches and jumps a capsule
// CharacterController through the building, with gravity, stepping up stairs
// (the controller's step offset) and riding whatever it stands on: when the
// floor under the player moves (the lift cabin, moved by game code through its
// Transform), the player moves with it. Everything happens in Update, after
// the input of the frame is known.
#include "platform/engine/SceneScript.h"

namespace hush {

class CharacterController;
class PlayerAvatar;
class PlayerInput;

class PlayerWalker : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- queries -------------------------------------------------------------------
  Vector3 velocity() const { return _velocity; }
  bool crouched() const { return _crouched; }
  bool jumping() const { return _jumping; }
  // Horizontal speed (m/s) the input asks for now, the multiplier applied.
  float TargetSpeed() const;

  // --- scene-set fields ------------------------------------------------------------
  float walkSpeed = 4;
  float runSpeed = 7;
  float crouchSpeed = 2;
  float jumpSpeed = 6;  // upward m/s at take-off
  float gravity = -20;  // m/s^2
  float crouchHeight = 1.2f;
  // Scales the horizontal speed: 1 is normal; an empty fuel tank sets it low.
  float moveSpeedMult = 1;

  // --- state other components read and set -------------------------------------------
  bool grounded = false;
  bool sprintActive = false;     // the run input is held
  bool canRun = false;           // running for real: grounded, moving forward, standing
  bool hideWeapon = false;       // the hands are busy (ladder, door): no weapon switch
  bool holdingObject = false;    // carrying a physics object: no weapon input
  float inputX = 0, inputY = 0;  // this frame's sideways and forward input

 private:
  bool ReadIntent();
  void MoveBody(float dt);
  Vector3 DesiredHorizontal() const;
  void UpdateCrouch(bool wantsCrouch);
  bool HeadRoom(float rise) const;
  void UpdateVertical(float dt);
  Vector3 PlatformDelta() const;
  void RememberPlatform();

  Ref<CharacterController> _controller;
  Ref<PlayerInput> _input;
  Ref<PlayerAvatar> _avatar;
  Ref<Transform> _platform;  // what the feet stood on after the last move
  Vector3 _platformAnchor;   // the feet's position in that object's space
  Vector3 _platformPoint;    // the same point in the world, when it was taken
  Vector3 _velocity;
  float _verticalSpeed = 0;
  float _standHeight = 2;
  Vector3 _standCenter;
  bool _crouched = false;
  bool _jumping = false;
};

}  // namespace hush
