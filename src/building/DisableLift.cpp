#include "building/DisableLift.h"

#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace hush {

void DisableLift::Start() {
  if (GameObject* root = lift.Get())
    for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) meshes.emplace_back(renderer);
}

// Both sides test "lower x": entering from the far side changes nothing until
// the player leaves toward lower x.
void DisableLift::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Player") && FromLowerX(other)) Show(false);
}

void DisableLift::OnTriggerExit(Collider& other) {
  if (other.CompareTag("Player") && FromLowerX(other)) Show(true);
}

bool DisableLift::FromLowerX(const Collider& other) const {
  return other.transform().position().x < transform().position().x;
}

void DisableLift::Show(bool visible) {
  for (const Ref<MeshRenderer>& mesh : meshes)
    if (MeshRenderer* renderer = mesh.Get()) renderer->SetEnabled(visible);
}

HUSH_REGISTER(DisableLift) {
  type.Base<SceneScript>();
  type.Field("lift", &DisableLift::lift);
}

}  // namespace hush
