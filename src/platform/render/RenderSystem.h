#pragma once
// RenderSystem: the engine's list of everything the desktop renderer draws:
// live mesh renderers, cameras, lights and particle systems. Components join
// in OnEnable and leave in OnDisable; the lists read back in scene order (the
// order of the scene files), so drawing and Camera::main() are stable from run
// to run. They are sorted when asked for and only after members or the
// scenes' objects changed, so a headless run never sorts. It also advances
// particle systems by game time at the end of the frame, after scripts have
// moved their emitters.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace hush {

class Component;
class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;

class RenderSystem final : public EngineSystem {
 public:
  // The current engine's system (made on first use), or null when there is none yet.
  static RenderSystem& Current();
  static RenderSystem* Find();

  int Order() const override { return 100; }  // after gameplay systems in EndFrame
  void EndFrame() override;

  // --- membership --------------------------------------------------------------
  void Register(Component& component);
  void Unregister(Component& component);

  // --- live members in scene order ------------------------------------------------
  const std::vector<MeshRenderer*>& renderers() const;
  const std::vector<Camera*>& cameras() const;
  const std::vector<Light*>& lights() const;
  const std::vector<ParticleSystem*>& particleSystems() const;

 private:
  void SortIfStale() const;

  std::unordered_set<const Component*> _live;
  struct Ordered {
    std::vector<MeshRenderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particles;
  };
  mutable Ordered _ordered;
  mutable bool _dirty = true;
  // Objects can change scenes without leaving the lists, so the order is also
  // rebuilt when the engine's objects were added, removed or moved.
  mutable uint64_t _sortedObjectOrder = 0;
  // Particle systems in the order they joined: each one simulates on its own,
  // so the order is no concern and the pass needs no sort.
  std::vector<ParticleSystem*> _particles;
  std::vector<ParticleSystem*> _simulating;  // kept to reuse its storage
};

}  // namespace hush
