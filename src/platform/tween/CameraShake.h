#pragma once
// CameraShake: shakes its own transform (the camera, or better a pivot that
// only it moves) for explosions, blows and quakes. Each shake fades in, holds
// or not, and fades out; its offsets follow smooth noise whose speed is the
// roughness, scaled by magnitude and the current fade. Several shakes add up.
// The pose it found when the first shake began is restored exactly once the
// last one has faded out. Runs by scaled game time unless realTime is set.
#include <cstdint>
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

class CameraShake : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void LateUpdate() override;
  void OnDisable() override;  // drops every shake and puts the rest pose back

  // --- operations ------------------------------------------------------------
  // One shake: fades in over fadeInTime, then straight out over fadeOutTime.
  void Shake(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  // A shake that holds at full strength until StopShake.
  void StartShake(float magnitude, float roughness, float fadeInTime);
  // Fades every held shake out over fadeOutTime.
  void StopShake(float fadeOutTime);

  // --- queries ---------------------------------------------------------------
  bool isShaking() const { return !_shakes.empty(); }
  int shakeCount() const { return static_cast<int>(_shakes.size()); }

  // --- scene-set fields --------------------------------------------------------
  Vector3 positionInfluence{0.15f, 0.15f, 0.15f};  // world units per unit of magnitude
  Vector3 rotationInfluence{1, 1, 1};              // degrees per unit of magnitude
  bool realTime = false;

 private:
  struct Instance {
    float magnitude = 0;
    float roughness = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float fade = 0;  // 0..1, the share of the magnitude in effect
    float tick = 0;  // position along the noise lines
    float seed = 0;  // picks this shake's own noise lines
    bool sustain = false;
    bool fadingOut = false;
  };
  void Add(Instance shake);
  // Advances a shake; false once it has faded out.
  static bool Advance(Instance& shake, float dt);
  static Vector3 Offset(const Instance& shake);
  void RestoreRestPose();

  std::vector<Instance> _shakes;
  Vector3 _restPosition{};
  Quaternion _restRotation = Quaternion::Identity();
  uint32_t _shakesMade = 0;
};

}  // namespace hush
