#pragma once
// ObjectLocked: the marks and the look of one entry of the weapon wheel. The
// wheel clears the hidden and locked marks and gives the entry's renderers
// back their own materials; a dark look is there for entries not to be had.
#include <vector>

#include "platform/engine/SceneScript.h"
#include "platform/render/Material.h"

namespace hush {

class MeshRenderer;

class ObjectLocked : public SceneScript {
 public:
  // --- operations --------------------------------------------------------------
  // Renderer i of `rend` gets `mats[i]`. With fewer materials than renderers
  // the entry keeps its look (and says so once).
  void SetOriginMaterial();
  void SetBlackMaterial();

  // --- scene-set fields ----------------------------------------------------------
  int objectId = 0;
  bool isObjectLocked = false;
  bool isObjectHidden = false;
  std::vector<Material> mats;
  std::vector<Ref<MeshRenderer>> rend;
  Material blackMat;

 private:
  bool _warned = false;
};

}  // namespace hush
