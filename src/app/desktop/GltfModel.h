#pragma once
// GltfModel: a static model read from a glTF binary (.glb) with tinygltf, as
// one mesh in the game's left-handed space (z mirrored) with each
// primitive's base colour in its vertices, ready for the mesh cache. Skins and
// clips are not read yet. The browser build has no tinygltf: there Load says
// so and the renderer keeps the greybox shape.
#include <string>
#include <vector>

#include "app/desktop/ShapeMesh.h"
#include "platform/math/Color.h"

namespace hush {

struct GltfModel {
  ShapeMesh mesh;
  std::vector<Color> colors;  // one per vertex

  // False, with the reason, for a missing or malformed file or one without triangles.
  static bool Load(const std::string& path, GltfModel& out, std::string& error);
};

}  // namespace hush
