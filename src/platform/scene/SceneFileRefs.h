#pragma once
// SceneFileRefs: the references a scene build meets while it reads fields.
// They are only recorded, with the place they were written, and resolved
// once every object of the file exists, in the order they were met:
//   "@/A/B", "@/A/B:Type"  from the scene root
//   "@./B", "@./B:Type"    from the root of the prefab instance whose file holds the text
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/FieldReader.h"
#include "platform/scene/SceneFilePlace.h"

namespace hush {

struct FieldInfo;

class SceneFileRefs {
 public:
  // Reads `value` into the field, recording the references in it. A field
  // read again (an override of a prefab's value) first forgets what its
  // earlier value recorded: that storage has been replaced. False with
  // `error` set when the value does not fit the field.
  bool ReadField(const FieldInfo& field, Component& component, const nlohmann::json& value, const SceneFilePlace& place,
                 GameObject* prefabRoot, std::string& error);
  // False, with `error` naming the place of the first one that does not resolve.
  bool ResolveAll(std::string& error);
  void Clear() { _pending.clear(); }

 private:
  struct Pending {
    std::string ref;
    FieldReader::Assign assign;
    SceneFilePlace place;
    const Component* owner = nullptr;
    std::string field;
    GameObject* prefabRoot = nullptr;
  };
  class Recorder;

  bool ResolveOne(const Pending& p, std::string& error) const;
  // What "@./Part:Type" names below the prefab root; null when nothing.
  static GameObject* FindInPrefab(GameObject& root, const std::string& ref, std::string& typeName);

  std::vector<Pending> _pending;
};

}  // namespace hush
