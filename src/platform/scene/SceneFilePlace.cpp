/*
 * Formats where an error sits and what it says, as in game.json: object "A/B", field "mesh.size":
 * message. Empty parts drop out with their separators, and a live object's path wins over
 * objectPath.
 */
#include "platform/scene/SceneFilePlace.h"

#include "platform/engine/GameObject.h"

namespace hush {

std::string SceneFilePlace::Describe() const {
  const std::string path = object ? object->Path() : objectPath;
  std::string where;
  if (!path.empty()) where = "object \"" + path + "\"";
  if (!field.empty()) where += (where.empty() ? "" : ", ") + std::string("field \"") + field + "\"";
  if (file.empty()) return where;
  return where.empty() ? file : file + ": " + where;
}

std::string SceneFilePlace::Error(const std::string& message) const {
  const std::string where = Describe();
  return where.empty() ? message : where + ": " + message;
}

}  // namespace hush
