/*
 * Keeps prefab definitions by name in one shared library: Add checks a definition's outline before
 * storing it, and Find hands out shared, read-only access.
 */
#include "platform/scene/PrefabLibrary.h"

#include "platform/engine/StaticState.h"

namespace hush {

PrefabLibrary& PrefabLibrary::Get() {
  static PrefabLibrary library;
  return library;
}

// All checks come before the store, so a rejected definition leaves the library as it was. Only
// the name and the presence of an object are checked here, not what the object contains.
bool PrefabLibrary::Add(const nlohmann::json& definition, const std::string& file, std::string& error) {
  if (!definition.is_object()) {
    error = file + ": expected a prefab: {\"name\": ..., \"object\": {...}}";
    return false;
  }
  const auto name = definition.find("name");
  if (name == definition.end() || !name->is_string() || name->get<std::string>().empty()) {
    error = file + ": field \"name\": expected the prefab's name";
    return false;
  }
  const auto object = definition.find("object");
  if (object == definition.end() || !object->is_object()) {
    error = file + ": field \"object\": expected the prefab's object";
    return false;
  }
  auto def = std::make_shared<PrefabDef>();
  def->name = name->get<std::string>();
  def->file = file;
  def->object = *object;
  // A later prefab of the same name replaces the earlier one; whoever still holds the old pointer
  // from Find keeps the old definition alive.
  _prefabs[def->name] = std::move(def);
  return true;
}

std::shared_ptr<const PrefabDef> PrefabLibrary::Find(const std::string& name) const {
  // Looked up with find because operator[] would add an empty entry for an unknown name.
  auto it = _prefabs.find(name);
  return it == _prefabs.end() ? nullptr : it->second;
}

// Each test starts without the prefabs an earlier one loaded.
HUSH_STATIC_RESET(PrefabLibrary) { PrefabLibrary::Get().Clear(); }

}  // namespace hush
