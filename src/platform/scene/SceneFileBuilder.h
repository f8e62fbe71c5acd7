#pragma once
// SceneFileBuilder: turns the scene file's object format into game objects.
// It is what SceneFile::Load and Instantiate(prefabName) share: objects,
// components and fields are built at once, references are only recorded and
// resolved when everything exists (so a field may name an object further down
// the file), and the first bad value stops the build with one error naming
// the file, the object and the field. Run() wraps a build in an engine batch,
// so no Awake sees a half-set component, and destroys what was built when the
// build fails.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFilePlace.h"
#include "platform/scene/SceneFileRefs.h"

namespace hush {

class Component;
class GameObject;
class Transform;
struct PrefabDef;
struct TypeInfo;

class SceneFileBuilder {
 public:
  explicit SceneFileBuilder(std::filesystem::path assetsRoot) : _assetsRoot(std::move(assetsRoot)) {}

  // Parses JSON text; a syntax error names the file and the line, and nesting
  // beyond JsonLimits::MAX_DEPTH is an error too.
  static bool Parse(const std::string& text, const std::string& label, nlohmann::json& out, std::string& error);
  // Reads and parses a file; false with `error` set when it cannot be read, is
  // beyond JsonLimits' size cap, or cannot be parsed.
  static bool ReadFile(const std::filesystem::path& file, const std::string& label, nlohmann::json& out,
                       std::string& error);
  // The assets folder a scene file belongs to: the parent of its "scenes"
  // folder, so a scene and its prefabs can move together; else Assets::Root().
  static std::filesystem::path AssetsRootOf(const std::filesystem::path& sceneFile);

  // Runs `build` inside an engine batch, then resolves the recorded references.
  // On failure the objects built so far are destroyed and the error is logged.
  LoadResult Run(const std::function<bool()>& build);

  // --- what a build can do (call inside Run) -------------------------------------
  // A whole scene document: "scene", "prefabs", "objects".
  bool AddScene(const nlohmann::json& doc, const std::string& file);
  // One instance of a loaded prefab; `out` is its root.
  bool AddPrefabInstance(const std::string& name, Transform* parent, GameObject*& out);

 private:
  // Where a piece of content sits, for error messages and "@./" references.
  struct Context {
    std::string file;
    GameObject* prefabRoot = nullptr;      // the instance whose file holds the text
    std::vector<std::string> prefabChain;  // prefabs being built, to catch cycles
  };
  using Place = SceneFilePlace;

  // --- objects --------------------------------------------------------------------
  bool BuildObject(const nlohmann::json& j, Transform* parent, const Context& ctx, GameObject*& out);
  // `ownRoot`: the instance is the body of a prefab being built, so its "@./" is the new root.
  bool BuildPrefab(const nlohmann::json& j, Transform* parent, const Context& ctx, bool ownRoot, GameObject*& out);
  bool InstantiatePrefab(const PrefabDef& def, Transform* parent, const Context& outer, const std::string& where,
                         GameObject*& out);
  bool ApplyKeys(GameObject& object, const nlohmann::json& j, const Context& ctx, bool overriding);
  bool ApplyIdentity(GameObject& object, const nlohmann::json& j, const Context& ctx);
  bool ApplyTransform(GameObject& object, const nlohmann::json& j, const Context& ctx);
  bool ApplyChildren(GameObject& object, const nlohmann::json& list, const Context& ctx, bool overriding);
  GameObject& CreateObject(const std::string& name, Transform* parent);

  // --- components -----------------------------------------------------------------
  bool ApplyComponents(GameObject& object, const nlohmann::json& list, const Context& ctx, bool overriding);
  bool ApplyMesh(GameObject& object, const nlohmann::json& mesh, const Context& ctx, bool overriding);
  bool ApplyCollider(GameObject& object, const nlohmann::json& collider, const Context& ctx, bool overriding);
  // Finds (when overriding) or adds the component, then sets `fields`; `label`
  // prefixes field names in errors ("Door", "mesh", "collider").
  bool ApplyComponent(GameObject& object, const std::string& typeName, const nlohmann::json& fields, const Context& ctx,
                      bool overriding, const std::string& label, Component** out = nullptr);
  bool SetField(Component& component, const TypeInfo& type, const std::string& field, const nlohmann::json& value,
                const Context& ctx, const std::string& label);

  // --- prefab files and errors --------------------------------------------------------
  bool LoadPrefabList(const nlohmann::json& list, const Context& ctx);
  // Keeps the first error only: it is the one that explains the rest.
  bool Fail(const Place& place, const std::string& message);
  static std::string ChildPath(const Transform* parent, const std::string& name);

  std::filesystem::path _assetsRoot;
  SceneFileRefs _refs;
  std::set<std::string> _prefabFiles;   // read during this build
  std::vector<Ref<GameObject>> _built;  // creation order, to undo a failed build
  std::string _error;
};

}  // namespace hush
