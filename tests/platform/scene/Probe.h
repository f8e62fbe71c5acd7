#pragma once
// Test components for scene files: Probe has a field of every kind a scene
// sets and remembers what its Awake saw; Tally is a second type to add.
#include <string>
#include <vector>

#include "platform/engine/CallList.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class Probe : public SceneScript {
 public:
  void Awake() override;
  void Hit() { ++hits; }
  void Poke() { onPoke.Invoke(); }

  int count = 0;
  float speed = 1;
  std::string label;
  Ref<GameObject> target;
  Ref<Probe> partner;
  std::vector<Ref<GameObject>> list;
  CallList onPoke;

  // What Awake saw, to prove fields and references were set before it ran.
  bool awakeSawTarget = false;
  int awakeCount = -1;
  int hits = 0;
  static inline int awakes = 0;
};

class Tally : public SceneScript {
 public:
  int total = 0;
};

}  // namespace hush
