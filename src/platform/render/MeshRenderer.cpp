#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"

namespace hush {

void MeshRenderer::OnEnable() { RenderSystem::Current().Register(*this); }
void MeshRenderer::OnDisable() {
  if (RenderSystem* system = RenderSystem::Find()) system->Unregister(*this);
}

Material& MeshRenderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

// Flat shapes have no thickness: a plane lies in local XZ, a quad in local XY.
Bounds MeshRenderer::localBounds() const {
  Vector3 extents = size * 0.5f;
  if (shape == MeshShape::Plane) extents.y = 0;
  if (shape == MeshShape::Quad) extents.z = 0;
  return {Vector3::zero(), extents};
}

// Each world axis of the box gathers the absolute contributions of the rotated
// and scaled local axes: the tightest box around the transformed one.
Bounds MeshRenderer::bounds() const {
  const Bounds local = localBounds();
  const Matrix4x4 m = transform().localToWorldMatrix();
  Bounds world{m.MultiplyPoint3x4(local.center), {}};
  for (int row = 0; row < 3; ++row) {
    float extent = 0;
    for (int col = 0; col < 3; ++col) extent += Mathf::Abs(m(row, col)) * local.extents[col];
    world.extents[row] = extent;
  }
  return world;
}

bool MeshRenderer::isVisible() const {
  if (!isActiveAndEnabled()) return false;
  const int layer = gameObject().layer();
  const Bounds box = bounds();
  for (const Camera* camera : RenderRegistry::cameras())
    if (camera->RendersLayer(layer) && camera->IsVisible(box)) return true;
  return false;
}

HUSH_REGISTER(MeshRenderer) {
  type.Base<Component>();
  type.Field("shape", &MeshRenderer::shape);
  type.Field("size", &MeshRenderer::size);
  type.Field("materials", &MeshRenderer::materials);
  type.Field("castShadows", &MeshRenderer::castShadows);
  type.Field("model", &MeshRenderer::model);
  type.Property("isVisible", &MeshRenderer::isVisible);
}

}  // namespace hush
