/*
 * Builds a game object around its transform, keeps its active state in step with the hierarchy and
 * passes messages to its components. SetActive notes the hierarchy state, flips the flag and lets
 * OnHierarchyActiveMaybeChanged run Activate or Deactivate, but only if the combined state
 * changed. Both handle the object's own components first, then recurse into children whose own
 * flag is on.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneScript.h"

namespace hush {

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
  return Engine::Current().CreateObject(name, parent);
}

// The transform is stored directly, not through AddComponent, so it sits at index 0 and
// OnComponentAdded is not called for it. Being marked awoken keeps Activate from waking it.
GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {
  auto transform = std::make_unique<Transform>();
  _transform = transform.get();
  _transform->_gameObject = this;
  _transform->_awoken = true;
  _components.push_back(std::move(transform));
}

// Components go first: they may still look at their object while dying.
GameObject::~GameObject() {
  while (_components.size() > 1) _components.pop_back();
  // Only the transform is left here, so _transform stayed valid while the other components died,
  // newest first.
  _components.clear();
}

std::string GameObject::Path() const {
  std::string path = _name;
  for (Transform* t = _transform->parent(); t; t = t->parent()) path = t->name() + "/" + path;
  return path;
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = _transform; t; t = t->parent())
    if (!t->gameObject()._activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Must be read before the flag flips. Under an inactive parent it is false before and after, so
  // nothing runs.
  const bool was = activeInHierarchy();
  _activeSelf = active;
  OnHierarchyActiveMaybeChanged(was);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  if (_destroyPending || activeInHierarchy() == wasActive) return;
  if (wasActive) {
    Deactivate();
  } else {
    Activate();
  }
}

// Components and children are walked by index: an Awake or OnEnable may add more.
void GameObject::Activate() {
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (!c._awoken) {
      // In a batch the Awake is queued and RefreshLive is skipped for this component, but the walk
      // goes on.
      if (engine.inBatch()) {
        engine.QueueAwake(c);
        continue;
      }
      c._awoken = true;
      c.Awake();
    }
    engine.RefreshLive(c);
    if (!activeInHierarchy()) return;  // an OnEnable switched us off again
  }
  for (size_t i = 0; i < _transform->children().size(); ++i) {
    GameObject& child = _transform->children()[i]->gameObject();
    if (child._activeSelf) child.Activate();
  }
}

void GameObject::Deactivate() {
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    engine.RefreshLive(c);
    if (auto* s = dynamic_cast<SceneScript*>(&c)) s->StopAllRoutines();
  }
  for (size_t i = 0; i < _transform->children().size(); ++i) {
    GameObject& child = _transform->children()[i]->gameObject();
    if (child._activeSelf) child.Deactivate();
  }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component& ref = *component;
  _components.push_back(std::move(component));
  ++_componentsVersion;
  Engine::Current().OnComponentAdded(ref);
  return ref;
}

void GameObject::SendMessage(const std::string& method) const { SendMessage(method, nlohmann::json()); }

void GameObject::SendMessage(const std::string& method, int arg) const { SendMessage(method, nlohmann::json(arg)); }

void GameObject::SendMessage(const std::string& method, const nlohmann::json& arg) const {
  // A snapshot: a handler may add or remove components.
  std::vector<ObjectHandle> targets;
  for (const auto& c : _components) targets.push_back(c->Handle());
  // Handles are resolved just before each call, so a component destroyed by an earlier handler is
  // skipped. Those added meanwhile get no call.
  for (ObjectHandle h : targets)
    if (auto* c = dynamic_cast<Component*>(Object::Resolve(h)); c && !c->_destroyPending)
      Registry::Get().Call(*c, method, arg, /*quiet=*/true);
}

}  // namespace hush
