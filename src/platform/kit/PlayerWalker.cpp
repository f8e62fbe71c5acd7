#include "platform/kit/PlayerWalker.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/kit/PlayerInput.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace hush {

namespace {
// Keeps the feet pressed to the floor while grounded, so walking down a ramp
// or a stair does not turn into a string of tiny falls.
constexpr float GROUND_STICK_SPEED = -2;
}  // namespace

// Start, not Awake: a rig built in code adds its parts one after another.
void PlayerWalker::Start() {
  _controller.Reset(GetComponent<CharacterController>());
  _input.Reset(GetComponent<PlayerInput>());
  _avatar.Reset(GetComponent<PlayerAvatar>());
  if (_controller) {
    _standHeight = _controller->height;
    _standCenter = _controller->center;
  }
}

void PlayerWalker::Update() {
  const bool listening = ReadIntent();
  // The floor may have moved under us since the last step (a lift ride).
  const Vector3 carried = PlatformDelta();
  if (carried.SqrMagnitude() > 0) transform().Translate(carried);
  if (listening && grounded && !_crouched && _input->ConsumePress("jump")) {
    _verticalSpeed = jumpSpeed;
    _jumping = true;
  }
  MoveBody(Time::deltaTime());
}

// This frame's input into the flags others read; false when nobody steers.
bool PlayerWalker::ReadIntent() {
  const bool listening = _input && (!_avatar || !_avatar->isDead());
  const Vector2 move = listening ? _input->Move() : Vector2{};
  inputX = move.x;
  inputY = move.y;
  sprintActive = listening && _input->Held("run");
  UpdateCrouch(listening && _input->Held("crouch"));
  canRun = sprintActive && grounded && inputY > 0 && !_crouched && !holdingObject;
  return listening;
}

void PlayerWalker::MoveBody(float dt) {
  UpdateVertical(dt);
  _velocity = DesiredHorizontal() + Vector3{0, _verticalSpeed, 0};
  if (!_controller || dt <= 0) return;
  const bool wasGrounded = grounded;
  const CollisionFlags flags = _controller->Move(_velocity * dt);
  grounded = _controller->isGrounded();
  // Walking off an edge starts the fall from rest, not at the stick speed.
  if (wasGrounded && !grounded && !_jumping) _verticalSpeed = 0;
  if (grounded && _verticalSpeed < 0) {
    _verticalSpeed = GROUND_STICK_SPEED;
    _jumping = false;
  }
  if (Any(flags & CollisionFlags::Above) && _verticalSpeed > 0) _verticalSpeed = 0;
  RememberPlatform();
}

float PlayerWalker::TargetSpeed() const {
  const float base = _crouched ? crouchSpeed : (canRun ? runSpeed : walkSpeed);
  return base * moveSpeedMult;
}

Vector3 PlayerWalker::DesiredHorizontal() const {
  Vector3 forward = transform().forward();
  forward.y = 0;
  forward = forward.Normalized();
  const Vector3 right = Vector3::Cross(Vector3::up(), forward);
  Vector3 wish = right * inputX + forward * inputY;
  if (wish.SqrMagnitude() > 1) wish = wish.Normalized();
  return wish * TargetSpeed();
}

void PlayerWalker::UpdateVertical(float dt) {
  if (!grounded || _verticalSpeed > 0) _verticalSpeed += gravity * dt;
}

// Crouching shrinks the capsule from the top; standing up again waits until
// the head has room.
void PlayerWalker::UpdateCrouch(bool wantsCrouch) {
  if (!_controller || wantsCrouch == _crouched) return;
  const float drop = _standHeight - crouchHeight;
  if (!wantsCrouch && !HeadRoom(drop)) return;
  _crouched = wantsCrouch;
  _controller->height = _crouched ? crouchHeight : _standHeight;
  _controller->center = _standCenter - Vector3{0, _crouched ? drop * 0.5f : 0, 0};
}

// A sweep up from the crouched head; casts ignore the capsule they start in.
bool PlayerWalker::HeadRoom(float rise) const {
  const float radius = _controller->radius;
  const Vector3 feet = transform().position() + _standCenter - Vector3{0, _standHeight * 0.5f, 0};
  const Vector3 head = feet + Vector3{0, crouchHeight - radius, 0};
  RaycastHit hit;
  return !Physics::SphereCast(head, radius * 0.95f, Vector3::up(), hit, rise);
}

// How far the point we stood on has been carried since the last move.
Vector3 PlayerWalker::PlatformDelta() const {
  const Transform* platform = _platform.Get();
  if (!platform) return {};
  return platform->TransformPoint(_platformAnchor) - _platformPoint;
}

void PlayerWalker::RememberPlatform() {
  Collider* ground = grounded ? _controller->groundCollider() : nullptr;
  _platform.Reset(ground ? &ground->transform() : nullptr);
  if (!ground) return;
  _platformPoint = transform().position();
  _platformAnchor = ground->transform().InverseTransformPoint(_platformPoint);
}

HUSH_REGISTER(PlayerWalker) {
  type.Base<SceneScript>();
  type.Field("walkSpeed", &PlayerWalker::walkSpeed);
  type.Field("runSpeed", &PlayerWalker::runSpeed);
  type.Field("crouchSpeed", &PlayerWalker::crouchSpeed);
  type.Field("jumpSpeed", &PlayerWalker::jumpSpeed);
  type.Field("gravity", &PlayerWalker::gravity);
  type.Field("crouchHeight", &PlayerWalker::crouchHeight);
  type.Field("moveSpeedMult", &PlayerWalker::moveSpeedMult);
  type.Field("grounded", &PlayerWalker::grounded);
  type.Field("sprintActive", &PlayerWalker::sprintActive);
  type.Field("canRun", &PlayerWalker::canRun);
  type.Field("hideWeapon", &PlayerWalker::hideWeapon);
  type.Field("holdingObject", &PlayerWalker::holdingObject);
  type.Field("inputX", &PlayerWalker::inputX);
  type.Field("inputY", &PlayerWalker::inputY);
  type.Property("crouched", &PlayerWalker::crouched);
  type.Property("velocity", &PlayerWalker::velocity);
}

}  // namespace hush
