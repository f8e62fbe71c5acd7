#pragma once
// Valve: the wheel that shuts the running water. Used once, it squeaks and
// turns its wheel to 90 degrees at `speed` degrees a second; then the water
// effects and sound stop, the valve counts as a silenced noise source (unless
// a yell in its room already counted it) and the washers feat is granted.
//
// The turned angle is kept here and written to the wheel, never read back:
// a wheel's Euler x reads back folded (a rest angle of 180 reads 0 with y and
// z flipped, one above 270 never reads 90 on the way), so a wheel judged by
// its read-back angle could turn for ever.
#include <memory>
#include <vector>

#include "core/UsableItem.h"

namespace hush {

class AudioClip;
class AudioSource;
class GameController;

class Valve : public UsableItem {
 public:
  static constexpr float SHUT_ANGLE = 90;
  static constexpr int WASHERS_ACHIEVEMENT = 6;

  // --- lifecycle -------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  void Use() override { RotateValve(); }
  // Starts turning the wheel; only the first call does anything.
  void RotateValve();

  // --- queries -----------------------------------------------------------------
  bool isTurning() const { return rot; }
  bool isUsed() const { return click; }
  float turnedAngle() const { return _angle; }

  // --- scene-set fields ----------------------------------------------------------
  std::vector<Ref<GameObject>> disable;
  Ref<GameController> gameController;
  Ref<AudioSource> water;
  Ref<Transform> valve;
  std::shared_ptr<AudioClip> valveClip;
  float speed = 1;
  bool noiseCount = true;  // cleared by a yell in the valve's room, which counts it itself

 private:
  void Shut();

  bool rot = false;
  bool click = false;
  float _angle = 0;  // the wheel's x, from its rest angle toward 90
  Vector3 _rest;     // the wheel's Euler angles when the turn began
};

}  // namespace hush
