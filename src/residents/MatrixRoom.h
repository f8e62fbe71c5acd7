#pragma once
// MatrixRoom: scrolls the texture of its renderer's material upwards (or
// downwards) at `speed` texture units per second: the falling-code walls of
// the matrix room, or a figure's skin when `room` is false.
#include "platform/engine/SceneScript.h"

namespace hush {

class MeshRenderer;

class MatrixRoom : public SceneScript {
 public:
  // --- lifecycle ---------------------------------------------------------------
  void Start() override;
  void Update() override;

  // --- queries -------------------------------------------------------------------
  float scroll() const { return t; }

  // --- scene-set fields ----------------------------------------------------------
  float speed = 0;
  bool room = true;  // true: the plain mesh renderer; false: the skinned one
  float t = 2;       // the scroll position

 private:
  Ref<MeshRenderer> mat;  // whose first material scrolls
};

}  // namespace hush
