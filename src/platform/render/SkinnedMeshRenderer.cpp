/*
 * Keeps the blend shape count and the weights list in step: Awake levels them, and setting a
 * weight grows both.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/engine/Registry.h"

namespace hush {

void SkinnedMeshRenderer::Awake() {
  // The larger side wins: a count of 3 with one weight pads two zeros, while a count of 0 with two
  // weights becomes 2. It also lifts a negative count to at least 0 before the cast to size_t.
  blendShapeCount = std::max(blendShapeCount, static_cast<int>(blendShapeWeights.size()));
  blendShapeWeights.resize(static_cast<size_t>(blendShapeCount), 0.0f);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  const size_t slot = static_cast<size_t>(index);
  // Setting index 4 in a list of two makes five entries, with 2 and 3 left at 0.
  if (slot >= blendShapeWeights.size()) blendShapeWeights.resize(slot + 1, 0.0f);
  blendShapeWeights[slot] = weight;
  blendShapeCount = std::max(blendShapeCount, index + 1);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= blendShapeWeights.size()) return 0;
  return blendShapeWeights[static_cast<size_t>(index)];
}

HUSH_REGISTER(SkinnedMeshRenderer) {
  type.Base<MeshRenderer>();
  type.Field("blendShapeCount", &SkinnedMeshRenderer::blendShapeCount);
  type.Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

}  // namespace hush
