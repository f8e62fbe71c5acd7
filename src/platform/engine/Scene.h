#pragma once
// A loaded scene: its objects in creation order (a scene file's depth-first
// order), which is the order every look-up enumerates them in.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace hush {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  const std::string& name() const { return _name; }
  int buildIndex() const { return _buildIndex; }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }
  std::vector<GameObject*> RootObjects() const;
  // Finds an object by its path from the scene root ("Flat3/Dog1").
  GameObject* FindPath(const std::string& path) const;

 private:
  friend class Engine;
  friend class GameObject;
  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace hush
