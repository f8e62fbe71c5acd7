#pragma once
// circle: the weapon wheel, a ring of weapon models that the player turns one
// step at a time with two buttons. The entry that comes nearest the reference
// point is the front one: it stands larger, the select button shows under it,
// and choosing hands that weapon over through the entry's pick-up. Opening
// the wheel's panel resets the marks and the look of every entry.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class ObjectLocked;

class circle : public SceneScript {
 public:
  // --- lifecycle -------------------------------------------------------------
  void OnEnable() override;
  void Start() override;
  void Update() override;

  // --- operations (the wheel's buttons) ------------------------------------------
  void Next();
  void Prev();
  void Choose();
  void CheckAvailability();
  void CheckLock();

  // --- queries -----------------------------------------------------------------
  // The scene's wheel (the hub's) is open: its panel takes the select presses.
  static bool IsOpen();
  int front() const { return curNum; }
  bool stepping() const { return move; }

  // --- scene-set fields ----------------------------------------------------------
  Ref<Transform> selectorWheel;
  float speed = 100;
  Vector3 direction{0, 0, 1};
  float threshold = 0.01f;
  std::vector<Ref<Transform>> objects;
  Ref<Transform> etalon;
  Ref<GameObject> btnSelect;
  float minSize = 0.2f;
  float maxSize = 0.3f;

 private:
  void Step(Vector3 stepDirection, int towards);
  void Turn();
  bool HasEntries();
  Transform* Entry(int index) const;
  static ObjectLocked* LockOf(const Transform& entry);
  void Scale(int index, float size) const;

  Vector3 tmpDirection;
  int curNum = 0;
  bool move = false;
  float minDistance = 0;
  bool goAway = false;
  float sqrMagnitude = 0;
  bool _warned = false;
};

}  // namespace hush
