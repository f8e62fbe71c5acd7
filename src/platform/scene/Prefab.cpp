#include "platform/scene/Prefab.h"

#include <set>
#include <unordered_map>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/scene/SceneFileBuilder.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

struct CloneJob {
  // Path of each original object -> its copy. Fields write references as
  // paths, so this is how a reference into the original finds the copy.
  std::unordered_map<std::string, GameObject*> remap;
  std::vector<std::pair<const Component*, Component*>> components;
};

class CloneReader : public FieldReader {
 public:
  explicit CloneReader(const CloneJob& job) : _job(job) {}

  void Resolve(const std::string& ref, Assign assign) override {
    std::string path, typeName;
    if (!ParseRef(ref, path, typeName)) return;
    const auto it = _job.remap.find(path);
    GameObject* object = it != _job.remap.end() ? it->second : Engine::Current().FindPath(path);
    std::string why;
    if (object && !assign(RefTarget{object, typeName}, why)) Fail("'" + ref + "': " + why);
  }

 private:
  const CloneJob& _job;
};

GameObject& CloneTree(const GameObject& original, Transform* parent, CloneJob& job) {
  GameObject& copy = Engine::Current().CreateObject(original.name(), parent);
  copy.SetTag(original.tag());
  copy.SetLayer(original.layer());
  const Transform& from = original.transform();
  copy.transform().SetLocalPosition(from.localPosition());
  copy.transform().SetLocalRotation(from.localRotation());
  copy.transform().SetLocalScale(from.localScale());
  copy.SetActive(original.activeSelf());
  job.remap.emplace(original.Path(), &copy);  // with twin names the first one wins, as in a look-up
  for (const auto& c : original.components()) {
    const TypeInfo* type = Registry::Get().TypeOf(*c);
    if (c.get() == &from || !type || !type->add) continue;
    Component& made = type->add(copy);
    made.SetEnabled(c->enabled());
    job.components.emplace_back(c.get(), &made);
  }
  for (const Transform* child : from.children())
    if (!child->gameObject().destroyPending()) CloneTree(child->gameObject(), &copy.transform(), job);
  return copy;
}

void CopyFields(const Component& from, Component& to, const CloneJob& job) {
  std::set<std::string> done;  // a derived type's field hides a base field of the same name
  for (const TypeInfo* t = Registry::Get().TypeOf(from); t; t = Registry::Get().BaseOf(*t))
    for (const FieldInfo& f : t->fields) {
      if (f.readOnly || !f.read || !done.insert(f.name).second) continue;
      CloneReader reader(job);
      if (!f.read(to, f.write(from), reader) || !reader.error.empty())
        Log::Warning("Instantiate " + from.gameObject().Path() + ": " + t->name + "." + f.name + ": " + reader.error);
    }
}

}  // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  Engine& engine = Engine::Current();
  engine.BeginBatch();
  CloneJob job;
  GameObject& copy = CloneTree(original, parent, job);
  if (!parent) {
    const Transform& from = original.transform();
    copy.transform().SetLocalPosition(from.position());
    copy.transform().SetLocalRotation(from.rotation());
    copy.transform().SetLocalScale(from.lossyScale());
  }
  for (const auto& [from, to] : job.components) CopyFields(*from, *to, job);
  engine.EndBatch();
  return copy;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  Engine& engine = Engine::Current();
  // One batch around both, so the copy's Awake already sees where it stands.
  engine.BeginBatch();
  GameObject& copy = Instantiate(original, parent);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  engine.EndBatch();
  return copy;
}

GameObject* Instantiate(const std::string& prefabName, Transform* parent) {
  // Prefab content names no files, so the builder needs no assets folder.
  SceneFileBuilder builder{std::filesystem::path()};
  GameObject* root = nullptr;
  const LoadResult result = builder.Run([&] { return builder.AddPrefabInstance(prefabName, parent, root); });
  return result.ok ? root : nullptr;
}

}  // namespace hush
