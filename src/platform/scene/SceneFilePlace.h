#pragma once
// SceneFilePlace: where in a scene or prefab file a piece of content sits,
// so every loader error can name the file, the object and the field.
#include <string>

namespace hush {

class GameObject;

struct SceneFilePlace {
  std::string file;
  const GameObject* object = nullptr;  // its path is read when the error is written
  std::string objectPath;              // used while there is no object yet
  std::string field;

  // "file: object \"A/B\", field \"Door.speed\"", leaving out the parts that do not apply.
  std::string Describe() const;
  // The error text: the place, then the message.
  std::string Error(const std::string& message) const;
};

}  // namespace hush
