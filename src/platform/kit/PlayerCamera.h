#pragma once
// PlayerCamera: mouse, drag or stick look. Sits on the camera's parent, a
// child of the player at eye height: yaw turns the whole player, pitch tilts
// only this object, clamped so the view never flips over. Sensitivity, invert
// Y and the field of view come from the pause menu's saved settings.
#include "platform/engine/SceneScript.h"

namespace hush {

class Camera;
class KitWeapon;
class PlayerInput;
class PlayerWalker;

class PlayerCamera : public SceneScript {
 public:
  static constexpr const char* SENSITIVITY_KEY = "MouseSensitivity";
  static constexpr const char* INVERT_Y_KEY = "InvertY";
  static constexpr const char* FIELD_OF_VIEW_KEY = "FieldOfView";

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;

  // --- operations (the pause menu) ---------------------------------------------------
  void SetSensitivity(float value) { sensitivity = value; }
  void SetInvertY(bool value) { invertY = value; }
  void SetFieldOfView(float degrees);
  // Turns the view to a yaw (on the player) and a pitch (here), clamped.
  void SetView(float yawDegrees, float pitchDegrees);

  // --- queries ---------------------------------------------------------------------
  float pitch() const { return _pitch; }
  float yaw() const;
  // The look input moved the view this frame (the inventory ignores the wheel then).
  bool isRotating() const { return _rotating; }

  // --- scene-set fields ------------------------------------------------------------
  float sensitivity = 1;
  bool invertY = false;
  float fieldOfView = 60;
  float maxPitch = 85;         // degrees up and down
  float crouchEyeDrop = 0.6f;  // how much lower the eyes are while crouching
  float eyeMoveSpeed = 4;      // m/s the eyes move between standing and crouching
  Ref<Transform> player;       // the object that yaws; the parent when empty

  // --- state the inventory writes -------------------------------------------------------
  Ref<KitWeapon> weapon;      // the weapon in hand
  float cameraAngleAnim = 0;  // extra pitch a weapon animation adds (degrees)

 private:
  Transform* Yawed() const;
  void UpdateEyeHeight(float dt);
  void ApplyPitch();

  Ref<PlayerInput> _input;
  Ref<PlayerWalker> _walker;
  Ref<Camera> _camera;
  float _pitch = 0;
  float _standEyeY = 0;
  bool _rotating = false;
};

}  // namespace hush
