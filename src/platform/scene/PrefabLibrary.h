#pragma once
// PrefabLibrary: the prefabs read from the files a scene lists, by name. A
// prefab file is { "name": "door", "object": { ...object format... } } and may
// list further prefab files under "prefabs". The library outlives scene loads,
// so game code can Instantiate("door") at any time after a scene named it.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace hush {

struct PrefabDef {
  std::string name;
  std::string file;  // where it came from, for error messages
  nlohmann::json object;
};

class PrefabLibrary {
 public:
  static PrefabLibrary& Get();

  // Checks the definition's shape and adds it, replacing one of the same name.
  bool Add(const nlohmann::json& definition, const std::string& file, std::string& error);
  std::shared_ptr<const PrefabDef> Find(const std::string& name) const;
  void Clear() { _prefabs.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const PrefabDef>> _prefabs;
};

}  // namespace hush
