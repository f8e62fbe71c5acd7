#pragma once
// RenderRegistry: what the desktop renderer draws this frame, read from the
// current engine: live mesh renderers, cameras, lights and particle systems,
// each in scene order. Empty when no engine is running.
#include <vector>

namespace hush {

class MeshRenderer;
class Camera;
class Light;
class ParticleSystem;

class RenderRegistry {
 public:
  static const std::vector<MeshRenderer*>& renderers();
  static const std::vector<Camera*>& cameras();
  static const std::vector<Light*>& lights();
  static const std::vector<ParticleSystem*>& particleSystems();
};

}  // namespace hush
