#include "residents/KillerAttack.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/kit/NpcBrain.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

// Anything solid between the camera and the body's middle hides him; his own
// parts and the viewer's (the player's capsule round the camera) do not. A
// viewer on its own layer (the player's) is left out of a cheap look for the
// nearest hit; one on the level's layer needs every hit sorted through.
bool InPlainSight(const Camera& camera, const Transform& body, Vector3 point) {
  const Vector3 eye = camera.transform().position();
  const Vector3 toBody = point - eye;
  const float distance = toBody.Magnitude();
  if (distance < 1e-4f) return true;
  const Vector3 direction = toBody / distance;
  const Transform& viewer = camera.transform().root();
  if (const int layer = viewer.gameObject().layer(); layer != 0) {
    RaycastHit nearest;
    if (!Physics::Raycast(eye, direction, nearest, distance, ~(1 << layer))) return true;
    if (!nearest.transform || nearest.transform->IsChildOf(body)) return true;
    if (!nearest.transform->IsChildOf(viewer)) return false;
  }
  for (const RaycastHit& hit : Physics::RaycastAll(eye, direction, distance)) {
    if (!hit.transform || hit.transform->IsChildOf(body) || hit.transform->IsChildOf(viewer)) continue;
    return false;
  }
  return true;
}

}  // namespace

// Without a body to be seen he could never be seen: say so once.
void KillerAttack::Start() {
  ai.Reset(GetComponent<NpcBrain>());
  if (!mesh) Log::Warning(name() + ": KillerAttack has no mesh to be seen by; he stays blind");
}

bool KillerAttack::seen() const {
  const SkinnedMeshRenderer* body = mesh.Get();
  if (!body || !body->isVisible()) return false;
  const Bounds box = body->bounds();
  for (const Camera* camera : RenderRegistry::cameras())
    if (camera->isActiveAndEnabled() && camera->RendersLayer(body->gameObject().layer()) && camera->IsVisible(box) &&
        InPlainSight(*camera, transform(), box.center))
      return true;
  return false;
}

void KillerAttack::Update() {
  if (!ai) return;
  const bool visible = seen();
  if (!visible) ai->wait = false;
  if (visible && !_glimpsed) {
    _glimpsed = true;
    StartRoutine(Hunt());
  }
}

Routine KillerAttack::Hunt() {
  co_await WaitForSeconds(DELAY);
  if (ai) ai->wait = true;
  Destroy(*this);
}

HUSH_REGISTER(KillerAttack) {
  type.Base<SceneScript>();
  type.Field("mesh", &KillerAttack::mesh);
  type.Property("seen", &KillerAttack::seen);
}

}  // namespace hush
