#pragma once
// DisableLift: a trigger volume that hides the lift's model while the player
// is past it. Walking in from the lower-x side hides every mesh of the lift;
// leaving toward lower x shows them again. Only drawing changes: the cabin,
// its colliders and its sounds carry on.
#include <vector>

#include "platform/engine/SceneScript.h"

namespace hush {

class MeshRenderer;

class DisableLift : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // --- scene-set fields ----------------------------------------------------------
  Ref<GameObject> lift;  // the root of the lift's visible model

 private:
  bool FromLowerX(const Collider& other) const;
  void Show(bool visible);

  std::vector<Ref<MeshRenderer>> meshes;
};

}  // namespace hush
