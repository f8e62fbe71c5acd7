#pragma once
// Washer: a resident who walks back and forth between two points while its
// animation controller says so ("Walk" carries it the first half of the way,
// "Walk 1" the second) and, while it stands ("Stay"), turns to watch the
// player and settles exactly on the end it reached. It turns about the
// vertical only, so it stays upright. Nothing is counted or scored.
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/math/Quaternion.h"

namespace hush {

class Animator;

class Washer : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<Transform> ch;                   // the body that is moved and turned
  std::vector<Ref<Transform>> points;  // the two ends of the walk

 private:
  void Stay(float dt, Transform& body, const Transform& near, const Transform& far);
  void Walk(float dt, float fraction, Transform& body, const Transform& from, const Transform& to);
  void TurnTowards(Transform& body, Vector3 point, float factor);
  bool HasItsPoints();

  Ref<Animator> anim;
  int hashStay = 0, hashWalk = 0, hashWalk1 = 0;
  bool point0 = false;  // true: the walk goes from points[1] to points[0]
  bool change = false;  // a walk has run since the last stand
  Quaternion q = Quaternion::Identity();
  Quaternion t = Quaternion::Identity();
  Vector3 tmpV3{};
  bool _warned = false;
};

}  // namespace hush
