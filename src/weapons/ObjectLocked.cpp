/*
 * Swaps the materials of one entry's renderers between its own set, matched by index, and a single
 * shared dark one. Either call does nothing when either list is empty.
 */
#include "weapons/ObjectLocked.h"

#include "platform/engine/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Log.h"

namespace hush {

void ObjectLocked::SetOriginMaterial() {
  if (rend.empty() || mats.empty()) return;
  // Checked before the loop, so three renderers with two materials change nothing, rather than two
  // of them and then a read past the end.
  if (mats.size() < rend.size()) {
    if (!_warned)
      Log::Warning(gameObject().name() + ": fewer materials than renderers; the wheel entry keeps its look");
    _warned = true;
    return;
  }
  for (size_t i = 0; i < rend.size(); ++i)
    if (MeshRenderer* renderer = rend[i].Get()) renderer->material() = mats[i];
}

void ObjectLocked::SetBlackMaterial() {
  // Without own materials SetOriginMaterial would have nothing to put back, so the entry is not
  // darkened.
  if (rend.empty() || mats.empty()) return;
  for (const Ref<MeshRenderer>& ref : rend)
    if (MeshRenderer* renderer = ref.Get()) renderer->material() = blackMat;
}

HUSH_REGISTER(ObjectLocked) {
  type.Base<SceneScript>();
  type.Field("objectId", &ObjectLocked::objectId);
  type.Field("isObjectLocked", &ObjectLocked::isObjectLocked);
  type.Field("isObjectHidden", &ObjectLocked::isObjectHidden);
  type.Field("mats", &ObjectLocked::mats);
  type.Field("rend", &ObjectLocked::rend);
  type.Field("blackMat", &ObjectLocked::blackMat);
  type.Op("SetOriginMaterial", &ObjectLocked::SetOriginMaterial);
  type.Op("SetBlackMaterial", &ObjectLocked::SetBlackMaterial);
}

}  // namespace hush
