/*
 * Tracks the live render components and derives four lists in scene order from them. Register and
 * Unregister change the set and mark the lists stale; the next getter call rebuilds them. Particle
 * systems are also kept in a separate list that EndFrame steps through without sorting.
 */
#include "platform/render/RenderSystem.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace hush {

RenderSystem& RenderSystem::Current() { return Engine::Current().System<RenderSystem>(); }

RenderSystem* RenderSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Register(Component& component) {
  // A repeated Register stops here, which keeps a particle system from entering the list twice and
  // being simulated twice a frame.
  if (!_live.insert(&component).second) return;
  _dirty = true;
  if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) _particles.push_back(particles);
}

void RenderSystem::Unregister(Component& component) {
  if (_live.erase(&component) == 0) return;
  _dirty = true;
  if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) std::erase(_particles, particles);
}

// Particles are simulated from a snapshot: a system that finishes may switch
// its object off, which changes the lists.
void RenderSystem::EndFrame() {
  _simulating.assign(_particles.begin(), _particles.end());
  // Membership is checked by pointer value before the call, so a system that left during this pass
  // is skipped without being touched.
  for (ParticleSystem* particles : _simulating)
    if (_live.contains(particles)) particles->Simulate(Time::deltaTime());
}

// The reference stays bound to the same vector, but a later getter call may refill it, so don't
// hold an iterator across membership or scene changes.
const std::vector<MeshRenderer*>& RenderSystem::renderers() const {
  SortIfStale();
  return _ordered.renderers;
}
const std::vector<Camera*>& RenderSystem::cameras() const {
  SortIfStale();
  return _ordered.cameras;
}
const std::vector<Light*>& RenderSystem::lights() const {
  SortIfStale();
  return _ordered.lights;
}
const std::vector<ParticleSystem*>& RenderSystem::particleSystems() const {
  SortIfStale();
  return _ordered.particles;
}

// One walk over the loaded scenes puts every member at its object's place.
void RenderSystem::SortIfStale() const {
  const uint64_t order = Engine::HasCurrent() ? Engine::Current().objectOrderVersion() : 0;
  // Both tests are needed: the flag catches joins and leaves, the version catches objects that
  // moved while the membership stayed the same.
  if (!_dirty && _sortedObjectOrder == order) return;
  _ordered.renderers.clear();
  _ordered.cameras.clear();
  _ordered.lights.clear();
  _ordered.particles.clear();
  if (!_live.empty() && Engine::HasCurrent())
    for (const auto& scene : Engine::Current().scenes())
      for (const auto& object : scene->objects())
        for (const auto& c : object->components()) {
          // The walk meets every component in the scenes, including ones that are not registered;
          // only live ones are listed.
          if (!_live.contains(c.get())) continue;
          // The cast also accepts derived types, so a SkinnedMeshRenderer lands among the
          // renderers.
          if (auto* r = dynamic_cast<MeshRenderer*>(c.get()))
            _ordered.renderers.push_back(r);
          else if (auto* cam = dynamic_cast<Camera*>(c.get()))
            _ordered.cameras.push_back(cam);
          else if (auto* l = dynamic_cast<Light*>(c.get()))
            _ordered.lights.push_back(l);
          else if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
            _ordered.particles.push_back(p);
        }
  _dirty = false;
  _sortedObjectOrder = order;
}

}  // namespace hush
