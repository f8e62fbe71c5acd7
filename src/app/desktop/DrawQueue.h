#pragma once
// DrawQueue: what one camera draws this frame, decided without any GL: every
// live mesh renderer on a layer the camera renders and inside its view, with
// its model matrix (figure poses applied), its material and whether it needs
// blending; the arms of posed figures; particles as camera-facing quads.
// Opaque commands go near to far, so the depth test rejects hidden walls
// before they are shaded (software GL gains the most); transparent ones far
// to near, so each blends over what lies behind it.
#include <string>
#include <unordered_map>
#include <vector>

#include "app/desktop/FigurePoser.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/MeshShape.h"

namespace hush {

class Camera;
class Component;
class MeshRenderer;

struct DrawCommand {
  MeshShape shape = MeshShape::Box;
  float capsuleRoundness = 0.5f;  // diameter over height, for capsules
  Matrix4x4 model = Matrix4x4::Identity();
  Material material;
  // How far the free edge curls out of the mesh's plane, in unit-mesh z: blend shape 0 of a skinned renderer.
  float bend = 0;
  float viewDepth = 0;
  const MeshRenderer* source = nullptr;  // null for figure arms
  // The renderer's model, drawn by `modelMatrix` (no size scale); the shape by `model` where it cannot be.
  const std::string* modelPath = nullptr;
  Matrix4x4 modelMatrix = Matrix4x4::Identity();
  bool transparent() const { return material.color.a < 0.999f; }
};

struct ParticleQuad {
  Vector3 position;
  float size = 1;
  Color color;
};

class DrawQueue {
 public:
  void Build(const Camera& camera);

  const std::vector<DrawCommand>& opaque() const { return _opaque; }
  const std::vector<DrawCommand>& transparent() const { return _transparent; }
  const std::vector<ParticleQuad>& particles() const { return _particles; }
  int culled() const { return _culled; }

  // Roundness of a capsule of this size, rounded so a few meshes serve every figure.
  static float CapsuleRoundness(Vector3 size);

 private:
  struct Figure {
    FigurePose pose;
    Matrix4x4 world, worldInverse;
  };
  void Add(const MeshRenderer& renderer, const Camera& camera);
  const Figure& FigureFor(const Component& driver, const Material& material, const Camera& camera);
  void AddArms(const Figure& figure, const Material& material, const Camera& camera);
  void Push(DrawCommand command, const Camera& camera);
  void AddParticles(const Camera& camera);

  std::vector<DrawCommand> _opaque, _transparent;
  std::vector<ParticleQuad> _particles;
  std::unordered_map<const Component*, Figure> _figures;
  int _culled = 0;
};

}  // namespace hush
