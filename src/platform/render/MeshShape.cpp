/*
 * Converts mesh shapes between enum values, names and JSON, with one table behind both name
 * look-ups.
 */
#include "platform/render/MeshShape.h"

#include <array>

namespace hush {

namespace {
// Indexed by enum value, so the order must follow MeshShape's numbering.
constexpr std::array<const char*, MESH_SHAPE_COUNT> NAMES = {"box", "sphere", "capsule", "cylinder", "plane", "quad"};
}

const char* MeshShapeName(MeshShape shape) {
  const int index = static_cast<int>(shape);
  return index >= 0 && index < MESH_SHAPE_COUNT ? NAMES[index] : "box";
}

std::optional<MeshShape> MeshShapeFromName(const std::string& name) {
  for (int i = 0; i < MESH_SHAPE_COUNT; ++i)
    if (name == NAMES[i]) return static_cast<MeshShape>(i);
  return std::nullopt;
}

bool FieldCodec<MeshShape>::Read(const json& j, MeshShape& out, FieldReader& r) {
  if (j.is_string()) {
    const auto shape = MeshShapeFromName(j.get<std::string>());
    if (!shape)
      return r.Fail("unknown mesh shape '" + j.get<std::string>() + "' (box, sphere, capsule, cylinder, plane, quad)");
    out = *shape;
    return true;
  }
  if (!j.is_number_integer()) return r.Fail("expected a mesh shape (a name such as \"box\", or 0..5)");
  // An integer too large for int becomes -1 and so fails the range test, instead of being narrowed
  // into a value that might pass as a shape. On every failure `out` keeps its old value.
  const int value = IntegerFits<int>(j) ? j.get<int>() : -1;
  if (value < 0 || value >= MESH_SHAPE_COUNT) return r.Fail("mesh shape " + j.dump() + " is out of range 0..5");
  out = static_cast<MeshShape>(value);
  return true;
}

}  // namespace hush
