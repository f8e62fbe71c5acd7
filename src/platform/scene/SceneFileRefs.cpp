/*
 * Reads component fields whose references can't be resolved yet and fills them in later. ReadField
 * gives the field a Recorder, which queues each reference with its assign callback and place
 * instead of looking it up. ResolveAll then walks that queue once the objects exist, finding each
 * target from the scene or the prefab root. The queue holds raw pointers to components, prefab
 * roots and the place's object, so these must stay alive until it is resolved or cleared.
 */
#include "platform/scene/SceneFileRefs.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace hush {

// Records references instead of resolving them; anything that is not a
// reference at all is refused at once, where the error is clearest.
class SceneFileRefs::Recorder : public FieldReader {
 public:
  Recorder(SceneFileRefs& refs, Pending pattern) : _refs(refs), _pattern(std::move(pattern)) {}

  void Resolve(const std::string& ref, Assign assign) override {
    if (ref.rfind("@/", 0) != 0 && ref.rfind("@.", 0) != 0) {
      Fail("'" + ref + "' is not a reference (\"@/path\", \"@/path:Type\" or \"@./path\")");
      return;
    }
    Pending p = _pattern;
    p.ref = ref;
    p.assign = std::move(assign);
    _refs._pending.push_back(std::move(p));
  }

 private:
  SceneFileRefs& _refs;
  Pending _pattern;
};

bool SceneFileRefs::ReadField(const FieldInfo& field, Component& component, const nlohmann::json& value,
                              const SceneFilePlace& place, GameObject* prefabRoot, std::string& error) {
  // Runs before the read, so the earlier value's references are gone even when the new value is
  // refused.
  std::erase_if(_pending, [&](const Pending& p) { return p.owner == &component && p.field == field.name; });
  Recorder reader(*this, {"", nullptr, place, &component, field.name, prefabRoot});
  if (field.read(component, value, reader) && reader.error.empty()) return true;
  error = reader.error.empty() ? "cannot read this value" : reader.error;
  return false;
}

// Stops at the first failure, with the references before it already assigned. The queue is kept,
// so without Clear a second call assigns everything again.
bool SceneFileRefs::ResolveAll(std::string& error) {
  // In the order recorded, so of two values for the same storage the later wins.
  for (const Pending& p : _pending)
    if (!ResolveOne(p, error)) return false;
  return true;
}

bool SceneFileRefs::ResolveOne(const Pending& p, std::string& error) const {
  GameObject* object = nullptr;
  std::string typeName;
  if (p.ref.rfind("@.", 0) == 0) {
    if (!p.prefabRoot) {
      error = p.place.Error("'" + p.ref + "': \"@./\" names parts of a prefab, and this is not in one");
      return false;
    }
    object = FindInPrefab(*p.prefabRoot, p.ref, typeName);
  } else {
    std::string path;
    // Text that ParseRef refuses leaves object null and is reported below as dangling.
    if (ParseRef(p.ref, path, typeName)) object = Engine::Current().FindPath(path);
  }
  if (!object) {
    error = p.place.Error("dangling reference '" + p.ref + "': no such object");
    return false;
  }
  std::string why;
  if (p.assign(RefTarget{object, typeName}, why)) return true;
  error = p.place.Error("'" + p.ref + "': " + why);
  return false;
}

// "@./Door/Hinge:Joint" becomes "Door/Hinge:Joint", then splits at the last colon into path
// "Door/Hinge" and type "Joint". With an empty path, as in "@./", the prefab root itself is meant.
GameObject* SceneFileRefs::FindInPrefab(GameObject& root, const std::string& ref, std::string& typeName) {
  std::string body = ref.substr(2);  // after "@."
  if (!body.empty() && body[0] == '/') body.erase(0, 1);
  const size_t colon = body.rfind(':');
  if (colon != std::string::npos) {
    typeName = body.substr(colon + 1);
    body.resize(colon);
  }
  Transform* t = body.empty() ? &root.transform() : root.transform().Find(body);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace hush
