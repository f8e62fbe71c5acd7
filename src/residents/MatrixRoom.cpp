/*
 * Picks one renderer at the start, then shifts its material's texture offset each frame by a
 * position kept in t.
 */
#include "residents/MatrixRoom.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hush {

void MatrixRoom::Start() {
  for (MeshRenderer* renderer : gameObject().GetComponents<MeshRenderer>()) {
    const bool skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer) != nullptr;
    // With room true this takes the first renderer that is not skinned, with room false the first
    // that is.
    if (skinned != room) {
      mat.Reset(renderer);
      return;
    }
  }
}

// Below 1 the position wraps up by one, so a downward scroll never runs out.
void MatrixRoom::Update() {
  const float y = t + Time::deltaTime() * speed;
  t = y < 1 ? y + 1 : y;
  // The offset is the unwrapped y: 0.995 is drawn while t keeps 1.995, one whole texture unit
  // apart.
  if (MeshRenderer* renderer = mat.Get()) renderer->material().textureOffset = {0, y};
}

HUSH_REGISTER(MatrixRoom) {
  type.Base<SceneScript>();
  type.Field("speed", &MatrixRoom::speed);
  type.Field("room", &MatrixRoom::room);
  type.Field("t", &MatrixRoom::t);
}

}  // namespace hush
