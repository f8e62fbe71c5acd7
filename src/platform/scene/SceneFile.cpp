/*
 * Moves scenes between JSON and the active scene in both directions. Loading parses the whole
 * document first and then hands it to a SceneFileBuilder, whose Run does the building, so a parse
 * failure returns before the scene is touched. Writing walks the root objects depth-first through
 * ObjectToJson, which calls ComponentToJson for the components.
 */
#include "platform/scene/SceneFile.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/scene/SceneFileBuilder.h"
#include "platform/services/Log.h"

namespace hush {

using nlohmann::json;

// --- loading -----------------------------------------------------------------

LoadResult SceneFile::Load(const std::string& path) {
  json doc;
  std::string error;
  if (!SceneFileBuilder::ReadFile(path, path, doc, error)) {
    // Run is not reached on this path, so the failure is logged here; failures inside Run are
    // logged there.
    Log::Error(error);
    return {false, error};
  }
  SceneFileBuilder builder(SceneFileBuilder::AssetsRootOf(path));
  return builder.Run([&] { return builder.AddScene(doc, path); });
}

LoadResult SceneFile::LoadString(const std::string& text, const std::string& label) {
  json doc;
  std::string error;
  if (!SceneFileBuilder::Parse(text, label, doc, error)) {
    Log::Error(error);
    return {false, error};
  }
  SceneFileBuilder builder(Assets::Root());
  return builder.Run([&] { return builder.AddScene(doc, label); });
}

void SceneFile::InstallLoader() {
  // The loader passes on just the ok flag; Load has logged the error text by then.
  Engine::Current().sceneManager().SetLoader([](const std::string& path) { return Load(path).ok; });
}

// --- writing -------------------------------------------------------------------

namespace {

json ComponentToJson(const Component& component, const TypeInfo& type) {
  json fields = json::object();
  // The walk goes from the concrete type up to its bases, and the contains test keeps the derived
  // type's value when both have a field of the same name. Fields that SetField would refuse on
  // load, read-only ones or ones without a reader, are left out.
  for (const TypeInfo* t = &type; t; t = Registry::Get().BaseOf(*t))
    for (const FieldInfo& f : t->fields)
      if (!f.readOnly && f.read && !fields.contains(f.name)) fields[f.name] = f.write(component);
  json entry{{"type", type.name}, {"fields", fields}};
  if (!component.enabled()) entry["enabled"] = false;
  return entry;
}

json ObjectToJson(const GameObject& object) {
  const Transform& t = object.transform();
  json j{{"name", object.name()},
         {"tag", object.tag()},
         {"layer", object.layer()},
         {"active", object.activeSelf()},
         {"position", FieldCodec<Vector3>::Write(t.localPosition())},
         {"rotation", FieldCodec<Vector3>::Write(t.localEulerAngles())},
         {"scale", FieldCodec<Vector3>::Write(t.localScale())}};
  json components = json::array();
  for (const auto& c : object.components()) {
    const TypeInfo* type = Registry::Get().TypeOf(*c);
    // The transform is skipped because its values are already in position, rotation and scale; a
    // type without add could not be created again on load.
    if (type && type->add && c.get() != &t) components.push_back(ComponentToJson(*c, *type));
  }
  if (!components.empty()) j["components"] = components;
  json children = json::array();
  for (const Transform* child : t.children())
    if (!child->gameObject().destroyPending()) children.push_back(ObjectToJson(child->gameObject()));
  if (!children.empty()) j["children"] = children;
  return j;
}

}  // namespace

json SceneFile::ToJson() {
  const Scene& scene = Engine::Current().activeScene();
  json objects = json::array();
  for (const GameObject* root : scene.RootObjects()) objects.push_back(ObjectToJson(*root));
  return {{"scene", scene.name()}, {"objects", objects}};
}

bool SceneFile::Save(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << ToJson().dump(2) << '\n';
  if (!out) {
    Log::Warning("Cannot write the scene to " + path);
    return false;
  }
  return true;
}

}  // namespace hush
