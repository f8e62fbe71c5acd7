#pragma once
// MeshShape: the greybox primitives the renderer can draw. Scene files give
// them either as integers (the stored enum value) or as lower-case names
// ("box", "sphere", ...), which is what hand-written scenes use.
#include <optional>
#include <string>

#include "platform/engine/FieldCodec.h"

namespace hush {

// Stored as integers in scene files: never renumber.
enum class MeshShape { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Plane = 4, Quad = 5 };

inline constexpr int MESH_SHAPE_COUNT = 6;

// "box", "sphere", ...; the lower-case name a scene file uses.
const char* MeshShapeName(MeshShape shape);
// The shape a lower-case name stands for, or nothing for an unknown name.
std::optional<MeshShape> MeshShapeFromName(const std::string& name);

template <> struct FieldCodec<MeshShape> {
  static bool Read(const json& j, MeshShape& out, FieldReader& r);
  static json Write(MeshShape shape) { return static_cast<int>(shape); }
};

}  // namespace hush
