#pragma once
// SkinnedMeshRenderer: a mesh renderer with blend shapes, drawn as a greybox
// figure that bends by its weights. Doors drive blend shape 0 to bend a leaf;
// the weights are plain data here, read by the renderer.
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace hush {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // --- lifecycle -------------------------------------------------------------
  // Makes the weights list and the count agree, whichever the scene gave.
  void Awake() override;

  // --- operations ------------------------------------------------------------
  // Sets a weight (conventionally 0..100); an index past the count grows the
  // list, a negative one is ignored.
  void SetBlendShapeWeight(int index, float weight);

  // --- queries ---------------------------------------------------------------
  // 0 for a blend shape that was never set or does not exist.
  float GetBlendShapeWeight(int index) const;

  // --- scene-set fields --------------------------------------------------------
  // How many blend shapes the figure has; setting a weight past it grows it.
  int blendShapeCount = 0;
  std::vector<float> blendShapeWeights;  // missing entries read as 0
};

}  // namespace hush
