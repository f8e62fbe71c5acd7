#pragma once
// WeaponAimer: holds the gun in front of the eyes. Sits on the weapon pivot
// under the camera; the inventory tells it which gun is in hand, how far down
// to dip it during a switch (switchMove) and which angle to aim it at. The
// pivot eases towards both so a switch or an aim change never snaps.
#include "platform/engine/SceneScript.h"

namespace hush {

class WeaponAimer : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void LateUpdate() override;

  // --- queries -------------------------------------------------------------------
  float currentSwitchMove() const { return _switchMove; }
  Vector3 currentAimAngle() const { return _aimAngle; }

  // --- scene-set fields ------------------------------------------------------------
  float switchMoveSpeed = 8;  // how fast the dip follows, 1/s
  float aimSpeed = 10;        // how fast the aim angle follows, 1/s

  // --- state the inventory writes -------------------------------------------------------
  Ref<GameObject> gunObj;
  Ref<Transform> gun;
  bool reloading = false;
  float switchMove = 0;    // metres below the rest position
  Vector3 aimAngleTarget;  // local Euler degrees of the pivot

 private:
  Vector3 _restPosition;
  Vector3 _aimAngle;
  float _switchMove = 0;
};

}  // namespace hush
