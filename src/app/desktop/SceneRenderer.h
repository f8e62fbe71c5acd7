#pragma once
// SceneRenderer: draws the 3D view of the current engine with GL. Every live
// camera, lowest depth first, draws its DrawQueue: the first clears to its
// colour, later ones only clear depth, so an overlay camera draws on top.
// One program lights everything: one directional light (the first live one;
// a soft default without any), an ambient term, the few nearest point lights
// in view (LightSet) and linear fog into the camera's clear colour. Materials give colour, an
// optional texture with scale and scrolling offset, and emission.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "app/desktop/DrawQueue.h"
#include "app/desktop/GpuMeshCache.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/TextureCache.h"
#include "platform/math/Color.h"

namespace hush {

class Camera;

class SceneRenderer {
 public:
  // Night: a dim cool ambient, and fog that swallows the far end of a corridor.
  static constexpr Color AMBIENT{0.18f, 0.19f, 0.26f, 1};
  static constexpr float FOG_START = 0.1f;  // of the far plane
  static constexpr float FOG_END = 0.5f;
  static constexpr Color NO_CAMERA_COLOR{0.08f, 0.08f, 0.1f, 1};

  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // False, with the reason, when the shaders do not build on this GL.
  bool Init(std::string& error);
  void Render(int drawableWidth, int drawableHeight);

  TextureCache& textures() { return _textures; }
  int drawCalls() const { return _drawCalls; }

 private:
  void SetFrameUniforms(const Camera& camera);
  void SetPointLights(uint32_t mask);
  void Draw(const DrawCommand& command);
  void DrawParticles(const Camera& camera, const std::vector<ParticleQuad>& particles);

  ShaderProgram _program;
  GpuMeshCache _meshes;
  TextureCache _textures;
  DrawQueue _queue;
  LightSet _lights;
  uint32_t _lampMask = 0;
  GLuint _particleVao = 0, _particleVbo = 0;
  std::vector<float> _particleVertices;
  int _drawCalls = 0;
};

}  // namespace hush
