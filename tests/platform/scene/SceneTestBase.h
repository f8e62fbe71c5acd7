#pragma once
// A world with a scratch assets folder (scenes/, prefabs/) for scene file tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Probe.h"
#include "platform/engine/Registry.h"
#include "platform/scene/SceneFile.h"
#include "support/SimWorld.h"

namespace hush {

class SceneTestBase : public SimWorld {
 protected:
  SceneTestBase() { Probe::awakes = 0; }

  // Writes a file below the scratch assets folder.
  void Write(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = dataFolder / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  LoadResult LoadFile(const std::string& relative) { return SceneFile::Load((dataFolder / relative).string()); }

  GameObject& At(const std::string& path) {
    GameObject* object = engine.FindPath(path);
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
  }
  template <class T> T& Get(const std::string& path) {
    T* c = At(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  // A component by its registered type name, for types this test does not include.
  Component* Find(GameObject& object, const std::string& typeName) {
    return RefTarget{&object, typeName}.As<Component>();
  }
  json FieldOf(const Component& c, const std::string& field) {
    return Registry::Get().FindField(*Registry::Get().TypeOf(c), field)->write(c);
  }
};

// JSON equality that forgives float noise (Euler angles read back from a rotation).
inline bool NearlyEqual(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-4;
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_array()) {
    for (size_t i = 0; i < a.size(); ++i)
      if (!NearlyEqual(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !NearlyEqual(it.value(), b[it.key()])) return false;
    return true;
  }
  return a == b;
}

}  // namespace hush
