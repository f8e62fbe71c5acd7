/*
 * Turns look input into yaw on the player's body and pitch on this object, and moves the eyes down
 * and up with crouching. Awake records the standing height and starting pitch, Start finds the
 * other components and loads saved settings, and Update then applies input, pitch and height in
 * that order. The pitch is kept in _pitch and written out anew each frame, so a rotation set on
 * this transform by other code does not last.
 */
#include "platform/kit/PlayerCamera.h"

#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/PlayerWalker.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/services/PrefStore.h"

namespace hush {

namespace {

// The settings menu may have stored a value as an int or as a float.
bool ReadNumber(const PrefStore& prefs, const char* key, float& out) {
  if (!prefs.HasKey(key)) return false;
  // NAN marks a value that could not be read as a float, which is then read as an int.
  const float asFloat = prefs.GetFloat(key, NAN);
  out = std::isnan(asFloat) ? static_cast<float>(prefs.GetInt(key, 0)) : asFloat;
  return true;
}

}  // namespace

void PlayerCamera::Awake() {
  _standEyeY = transform().localPosition().y;
  // Euler angles may come as 0 to 360, but the clamp needs a signed angle: 350 becomes -10, which
  // would otherwise be clamped to maxPitch.
  _pitch = Mathf::DeltaAngle(0, transform().localEulerAngles().x);
}

void PlayerCamera::Start() {
  if (!player && transform().parent()) player.Reset(transform().parent());
  if (Transform* body = Yawed()) {
    _input.Reset(body->gameObject().GetComponent<PlayerInput>());
    _walker.Reset(body->gameObject().GetComponent<PlayerWalker>());
  }
  if (!_input) _input.Reset(GetComponentInParent<PlayerInput>());
  _camera.Reset(GetComponentInChildren<Camera>(true));

  const PrefStore& prefs = PrefStore::Instance();
  float value = 0;
  // A stored zero or negative value is ignored and the scene's own setting stays, since zero would
  // freeze the view.
  if (ReadNumber(prefs, SENSITIVITY_KEY, value) && value > 0) sensitivity = value;
  if (ReadNumber(prefs, INVERT_Y_KEY, value)) invertY = value != 0;
  if (ReadNumber(prefs, FIELD_OF_VIEW_KEY, value) && value > 0) fieldOfView = value;
  SetFieldOfView(fieldOfView);
}

void PlayerCamera::Update() {
  // Cleared first, so a paused frame or one without input reports no rotation.
  _rotating = false;
  if (_input && Time::timeScale() > Time::PAUSED) {
    const Vector2 look = _input->Look() * sensitivity;
    _rotating = look.x != 0 || look.y != 0;
    if (Transform* body = Yawed(); body && look.x != 0) body->Rotate({0, look.x, 0});
    // Looking up (positive y) tips the view up, which is a negative pitch.
    _pitch -= invertY ? -look.y : look.y;
    _pitch = Mathf::Clamp(_pitch, -maxPitch, maxPitch);
  }
  // Applied even while paused or without input, so changes to cameraAngleAnim still show.
  ApplyPitch();
  UpdateEyeHeight(Time::deltaTime());
}

void PlayerCamera::SetFieldOfView(float degrees) {
  fieldOfView = degrees;
  // Before Start has found the camera the value is only stored; Start passes it on unless a saved
  // setting replaces it.
  if (_camera) _camera->fieldOfView = degrees;
}

void PlayerCamera::SetView(float yawDegrees, float pitchDegrees) {
  if (Transform* body = Yawed()) body->SetEulerAngles({0, yawDegrees, 0});
  _pitch = Mathf::Clamp(pitchDegrees, -maxPitch, maxPitch);
  ApplyPitch();
}

float PlayerCamera::yaw() const {
  const Transform* body = Yawed();
  return body ? body->eulerAngles().y : 0;
}

Transform* PlayerCamera::Yawed() const { return player.Get(); }

// The animation's angle is added after the clamp, so it may pass the limit: 85 + 3 gives 88
// degrees.
void PlayerCamera::ApplyPitch() { transform().SetLocalEulerAngles({_pitch + cameraAngleAnim, 0, 0}); }

void PlayerCamera::UpdateEyeHeight(float dt) {
  const bool crouched = _walker && _walker->crouched();
  const float target = _standEyeY - (crouched ? crouchEyeDrop : 0);
  Vector3 local = transform().localPosition();
  // The exact comparison works because MoveTowards ends on the target itself. With the defaults a
  // full crouch takes 0.6 / 4 = 0.15 s.
  if (local.y == target) return;
  local.y = Mathf::MoveTowards(local.y, target, eyeMoveSpeed * dt);
  transform().SetLocalPosition(local);
}

HUSH_REGISTER(PlayerCamera) {
  type.Base<SceneScript>();
  type.Field("sensitivity", &PlayerCamera::sensitivity);
  type.Field("invertY", &PlayerCamera::invertY);
  type.Field("fieldOfView", &PlayerCamera::fieldOfView);
  type.Field("maxPitch", &PlayerCamera::maxPitch);
  type.Field("crouchEyeDrop", &PlayerCamera::crouchEyeDrop);
  type.Field("eyeMoveSpeed", &PlayerCamera::eyeMoveSpeed);
  type.Field("player", &PlayerCamera::player);
  type.Field("weapon", &PlayerCamera::weapon);
  type.Field("cameraAngleAnim", &PlayerCamera::cameraAngleAnim);
  type.Property("pitch", &PlayerCamera::pitch);
  type.Property("yaw", &PlayerCamera::yaw);
  type.Op("SetSensitivity", &PlayerCamera::SetSensitivity);
  type.Op("SetInvertY", &PlayerCamera::SetInvertY);
  type.Op("SetFieldOfView", &PlayerCamera::SetFieldOfView);
}

}  // namespace hush
