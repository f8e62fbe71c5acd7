/*
 * Forwards each query to the current engine's RenderSystem, which sorts its lists on demand, or
 * answers with an empty list when there is no such system.
 */
#include "platform/render/RenderRegistry.h"

#include "platform/render/RenderSystem.h"

namespace hush {

namespace {
// The getters return references, so the fallback must outlive the call; a static gives one lasting
// list per element type.
template <class T> const std::vector<T*>& Empty() {
  static const std::vector<T*> none;
  return none;
}
}  // namespace

const std::vector<MeshRenderer*>& RenderRegistry::renderers() {
  const RenderSystem* system = RenderSystem::Find();
  return system ? system->renderers() : Empty<MeshRenderer>();
}

const std::vector<Camera*>& RenderRegistry::cameras() {
  const RenderSystem* system = RenderSystem::Find();
  return system ? system->cameras() : Empty<Camera>();
}

const std::vector<Light*>& RenderRegistry::lights() {
  const RenderSystem* system = RenderSystem::Find();
  return system ? system->lights() : Empty<Light>();
}

const std::vector<ParticleSystem*>& RenderRegistry::particleSystems() {
  const RenderSystem* system = RenderSystem::Find();
  return system ? system->particleSystems() : Empty<ParticleSystem>();
}

}  // namespace hush
