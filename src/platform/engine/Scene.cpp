/*
 * Looks objects up in creation order: RootObjects gathers parentless objects not pending
 * destruction, and FindPath matches the first name among them and leaves the rest to
 * Transform::Find.
 */
#include "platform/engine/Scene.h"

namespace hush {

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : _objects)
    if (!o->transform().parent() && !o->destroyPending()) roots.push_back(o.get());
  return roots;
}

GameObject* Scene::FindPath(const std::string& path) const {
  std::string trimmed = path;
  while (!trimmed.empty() && trimmed.front() == '/') trimmed.erase(0, 1);
  const size_t slash = trimmed.find('/');
  const std::string rootName = trimmed.substr(0, slash);
  for (GameObject* root : RootObjects()) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return root;
    // Roots may share a name, so a miss goes on to the next one.
    if (Transform* t = root->transform().Find(trimmed.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

}  // namespace hush
