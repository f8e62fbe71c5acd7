#pragma once
// SceneFile: reads and writes the JSON scene files under assets/scenes. Load
// builds a file's objects into the active scene in one batch: every field and
// reference is set before the first Awake runs, and objects are created
// depth-first in file order (the order every look-up enumerates them in).
// Bad content gives one error naming the file, the object and the field; the
// objects built so far are destroyed again, so a bad file leaves nothing behind.
//
//   { "scene": "game", "prefabs": ["prefabs/door.json"], "objects": [ ... ] }
//
// Object keys: name, tag, layer, active, position, rotation (Euler degrees),
// scale, mesh, collider, components, children, prefab + override (see
// Prefab.h). References: "@/A/B" or "@/A/B:Type" from the scene root, "@./B"
// from the root of the prefab instance whose file holds the text.
#include <nlohmann/json.hpp>
#include <string>

namespace hush {

struct LoadResult {
  bool ok = true;
  std::string error;  // "file: object \"A/B\", field \"Type.field\": what is wrong"
  explicit operator bool() const { return ok; }
};

class SceneFile {
 public:
  // --- loading -------------------------------------------------------------------
  // Builds the file's objects into the active scene; prefab files are found
  // below the assets folder of the scene (the parent of its "scenes" folder).
  static LoadResult Load(const std::string& path);
  // The same for text in memory; `label` names it in errors, prefab files are
  // found below Assets::Root().
  static LoadResult LoadString(const std::string& text, const std::string& label = "<string>");
  // Makes the current engine's SceneManager load scenes through Load.
  static void InstallLoader();

  // --- writing -------------------------------------------------------------------
  // The active scene in the file format (components with all their fields),
  // for the inspector and debug dumps; loading it back rebuilds the scene.
  static nlohmann::json ToJson();
  static bool Save(const std::string& path);
};

}  // namespace hush
