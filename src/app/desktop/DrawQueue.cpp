/*
 * Gathers what one camera has to draw this frame. Build empties the lists and sends the active
 * renderers through Add, which filters by layer and view, works out matrices and applies figure
 * poses; Push then files the command as opaque or transparent. Figures are cached for the length
 * of a build, so the parts of one figure share a pose. Commands point into their renderers, which
 * must therefore stay alive and in place while the queue is in use.
 */
#include "app/desktop/DrawQueue.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace hush {
namespace {

constexpr float ROUNDNESS_STEPS = 32;
// Posed figures lean and lie outside their own box; culling leaves them this much room.
constexpr float POSE_CULL_MARGIN = 2;
// A fully bent leaf's free edge stands this far out of its plane, per metre of width.
constexpr float BEND_DEPTH = 0.35f;

// The renderers below a figure's driver, in the driver's own space.
Bounds BodyOf(const Component& driver) {
  const Matrix4x4 toLocal = driver.transform().localToWorldMatrix().Inverse();
  Bounds body;
  bool any = false;
  for (const MeshRenderer* r : driver.gameObject().GetComponentsInChildren<MeshRenderer>()) {
    const Bounds world = r->bounds();
    // Bits 1, 2 and 4 of the index choose the sign of x, y and z: corner 5 is +x, -y, +z. All
    // eight are needed, since after the turn into the driver's space any of them may be outermost.
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 e = world.extents;
      const Vector3 p =
          world.center + Vector3{corner & 1 ? e.x : -e.x, corner & 2 ? e.y : -e.y, corner & 4 ? e.z : -e.z};
      const Vector3 local = toLocal.MultiplyPoint3x4(p);
      // The first corner starts the box at zero size, so it encloses nothing but real corners.
      if (!any)
        body = {local, {}};
      else
        body.Encapsulate(local);
      any = true;
    }
  }
  return body;
}

Material MaterialOf(const MeshRenderer& renderer) {
  // Only the first material is used; a renderer without one gets the default.
  return renderer.materials.empty() ? Material{} : renderer.materials.front();
}

// A box from a to b, `thickness` across.
Matrix4x4 Segment(Vector3 a, Vector3 b, float thickness) {
  const Vector3 along = b - a;
  // The box's long side is y, turned to point from a to b. When the points nearly coincide there
  // is no direction to normalise, so it stays unrotated, and the minimum length keeps it from
  // collapsing flat.
  const float length = along.Magnitude();
  const Quaternion rotation =
      length > 1e-5f ? Quaternion::FromToRotation(Vector3::up(), along / length) : Quaternion::Identity();
  return Matrix4x4::TRS((a + b) * 0.5f, rotation, {thickness, std::max(length, 1e-3f), thickness});
}

}  // namespace

// The ratio of width to height is snapped to 32nds, so capsules of nearly equal proportions get
// the same value. A size of 0.6 x 1.8 x 0.6 gives 0.333 * 32 = 10.67, rounded to 11/32. The result
// is at least 1/32, and a height of zero or less counts as fully round.
float DrawQueue::CapsuleRoundness(Vector3 size) {
  const float diameter = std::min(size.x, size.z);
  const float roundness = size.y > 0 ? Mathf::Clamp(diameter / size.y, 0.0f, 1.0f) : 1.0f;
  return std::max(1.0f, std::round(roundness * ROUNDNESS_STEPS)) / ROUNDNESS_STEPS;
}

void DrawQueue::Build(const Camera& camera) {
  _opaque.clear();
  _transparent.clear();
  _particles.clear();
  // Figures are keyed by the driver's address, so entries left from the last frame would bring
  // back old poses and skip the arms.
  _figures.clear();
  _culled = 0;
  for (const MeshRenderer* renderer : RenderRegistry::renderers())
    if (renderer->isActiveAndEnabled()) Add(*renderer, camera);
  // Near to far, so the depth test can reject hidden pixels early. The stable sort keeps equal
  // depths in registry order from frame to frame.
  std::stable_sort(_opaque.begin(), _opaque.end(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.viewDepth < b.viewDepth; });
  // Far to near, because blending needs what lies behind to be drawn already.
  std::stable_sort(_transparent.begin(), _transparent.end(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.viewDepth > b.viewDepth; });
  AddParticles(camera);
}

void DrawQueue::Add(const MeshRenderer& renderer, const Camera& camera) {
  if (!camera.RendersLayer(renderer.gameObject().layer())) return;
  const Component* driver = FigurePoser::DriverOf(renderer);
  Bounds box = renderer.bounds();
  if (driver) box.Expand(POSE_CULL_MARGIN);
  if (!camera.IsVisible(box)) {
    ++_culled;
    return;
  }
  DrawCommand command;
  command.shape = renderer.shape;
  command.capsuleRoundness = CapsuleRoundness(renderer.size);
  command.material = MaterialOf(renderer);
  command.source = &renderer;
  // Read from right to left: the unit shape is first scaled to its size, then placed in the world.
  command.model = renderer.transform().localToWorldMatrix() * Matrix4x4::Scale(renderer.size);
  if (!renderer.model.empty()) {
    command.modelPath = &renderer.model;
    command.modelMatrix = renderer.transform().localToWorldMatrix();
  }
  // Weight 0 to 100 becomes 0 to 1. Dividing by the thickness cancels the z scale in `model`: at
  // full weight, width 0.8 and thickness 0.04 give 7, which scales back to 0.28, or 0.35 * 0.8.
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer))
    command.bend = Mathf::Clamp01(skinned->GetBlendShapeWeight(0) / 100) * BEND_DEPTH * renderer.size.x /
                   std::max(renderer.size.z, 0.01f);
  if (driver) {
    const Figure& figure = FigureFor(*driver, command.material, camera);
    // From right to left: the part goes from world space into the driver's space, is moved by the
    // pose there and returns to the world. The head's turn below is applied after that, in world
    // space.
    command.model = figure.world * figure.pose.offset * figure.worldInverse * command.model;
    if (const Transform* head = figure.pose.head.bone; head && renderer.transform().IsChildOf(*head))
      command.model = figure.pose.head.turn * command.model;
  }
  Push(std::move(command), camera);
}

// Made once per figure and frame; its arms take the colour of the first part drawn.
const DrawQueue::Figure& DrawQueue::FigureFor(const Component& driver, const Material& material, const Camera& camera) {
  // A hit returns before AddArms, so a figure gets one set of arms. Add comes here only with a
  // part that passed culling, so a figure wholly out of view queues no arms.
  if (auto found = _figures.find(&driver); found != _figures.end()) return found->second;
  Figure figure;
  figure.world = driver.transform().localToWorldMatrix();
  figure.worldInverse = figure.world.Inverse();
  figure.pose = FigurePoser::PoseOf(driver, BodyOf(driver));
  AddArms(figure, material, camera);
  return _figures.emplace(&driver, std::move(figure)).first->second;
}

void DrawQueue::AddArms(const Figure& figure, const Material& material, const Camera& camera) {
  for (const FigurePose::Arm& arm : figure.pose.arms) {
    DrawCommand command;
    command.shape = MeshShape::Box;
    command.material = material;
    // Used directly as the world matrix, so shoulder and hand must already be world positions.
    command.model = Segment(arm.shoulder, arm.hand, arm.thickness);
    Push(std::move(command), camera);
  }
}

void DrawQueue::Push(DrawCommand command, const Camera& camera) {
  // Depth is taken at the origin of the final matrix, so posing has to be finished before a
  // command is pushed.
  command.viewDepth = camera.WorldToViewportPoint(command.model.GetPosition()).z;
  (command.transparent() ? _transparent : _opaque).push_back(std::move(command));
}

// Particles are neither culled nor sorted; they follow the order of the registry.
void DrawQueue::AddParticles(const Camera& camera) {
  for (const ParticleSystem* system : RenderRegistry::particleSystems()) {
    if (!system->isActiveAndEnabled() || !camera.RendersLayer(system->gameObject().layer())) continue;
    for (const ParticleSystem::Particle& p : system->particles()) {
      // Fades in a straight line: at age 1.5 of 2 a quarter of the alpha is left. A lifetime of
      // zero or less means no fading and avoids the division.
      const float fade = p.lifetime > 0 ? 1 - Mathf::Clamp01(p.age / p.lifetime) : 1;
      Color color = p.color;
      color.a *= fade;
      _particles.push_back({p.position, p.size, color});
    }
  }
}

}  // namespace hush
