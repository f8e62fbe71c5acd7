#pragma once
// WeaponFeel: what a blow looks like from behind the fist. On a swing the
// held model punches out along its aim and comes back; when the blow lands it
// kicks back a little, the HUD's hit marker shows for a moment and what was
// struck flashes bright. Lives beside the KitWeapon it listens to.
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/kit/SwingListener.h"
#include "platform/math/Color.h"

namespace hush {

class MeshRenderer;

class WeaponFeel : public SceneScript, public SwingListener {
 public:
  // The model's offset from its rest pose at `t` seconds into a swing of
  // `swing` seconds, with a blow that landed `sinceHit` seconds ago (< 0: none).
  struct Offset {
    Vector3 position;
    Vector3 euler;  // degrees
  };
  Offset OffsetAt(float t, float sinceHit) const;

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void OnDisable() override;
  void Update() override;

  // --- SwingListener ---------------------------------------------------------
  void OnSwing() override;
  void OnBlowLanded(GameObject& struck, const HitInfo& hit) override;

  // --- queries ---------------------------------------------------------------
  int flashing() const { return static_cast<int>(_flashes.size()); }

  // --- scene-set fields ------------------------------------------------------
  Ref<Transform> model;       // what moves in view; the object's child "Model" when empty
  Ref<GameObject> hitMarker;  // shown for markerTime after a blow lands
  float swingTime = 0.3f;     // out and back
  float reach = 0.16f;        // metres the model punches out, along its parent's forward
  float swingTilt = 18;       // degrees it turns in at the furthest point
  float recoil = 0.05f;       // metres it kicks back when the blow lands
  float recoilTime = 0.12f;
  float markerTime = 0.15f;
  float flashTime = 0.1f;
  Color flashColor{0.5f, 0.45f, 0.4f, 1};  // added to the struck renderers' emission

 private:
  struct Flash {
    Ref<MeshRenderer> renderer;
    Color emission;
  };
  void Restore();
  void EndFlashes();

  Vector3 _restPosition;
  Quaternion _restRotation = Quaternion::Identity();
  float _swingStart = -1, _hitAt = -1, _markerUntil = -1, _flashUntil = -1;
  std::vector<Flash> _flashes;
};

}  // namespace hush
