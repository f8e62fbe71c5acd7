#pragma once
// GameObject: a named thing in a scene with a tag, a layer, an own active flag,
// a Transform and a list of components. "Active in hierarchy" means its own
// flag and every parent's are on; only then do its components take part.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace hush {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object in the active scene (under `parent` when given).
  static GameObject& Create(const std::string& name, Transform* parent = nullptr);
  ~GameObject() override;

  // --- identity ------------------------------------------------------------
  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  Transform& transform() const { return *_transform; }
  Scene* scene() const { return _scene; }
  // Slash-separated names from the scene root ("Flat3/Dog1").
  std::string Path() const;

  // --- activation ----------------------------------------------------------
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // --- components ----------------------------------------------------------
  template <class T, class... Args> T& AddComponent(Args&&... args);
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  // Grows whenever a component is added, asked to be destroyed or removed:
  // caches of an object's components (trigger receivers) check it.
  uint32_t componentsVersion() const { return _componentsVersion; }

  // Calls the operation `method` on every component of this object that offers it.
  void SendMessage(const std::string& method) const;
  void SendMessage(const std::string& method, int arg) const;
  void SendMessage(const std::string& method, const nlohmann::json& arg) const;

  // --- engine internals ------------------------------------------------------
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  bool destroyPending() const { return _destroyPending; }

 private:
  friend class Engine;
  friend class Scene;
  GameObject(std::string name, Scene* scene);
  void Activate();
  void Deactivate();

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _destroyPending = false;
  uint32_t _componentsVersion = 0;
  Scene* _scene = nullptr;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
};

// --- template definitions ----------------------------------------------------

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
  return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::GetComponent() const {
  for (const auto& c : _components)
    if (c->_destroyPending)
      continue;
    else if (auto* t = dynamic_cast<T*>(c.get()))
      return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyPending) found.push_back(t);
  return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : _transform->children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (Transform* child : _transform->children())
    for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
  for (const Transform* t = _transform; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

}  // namespace hush
