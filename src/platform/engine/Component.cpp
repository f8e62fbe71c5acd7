/*
 * Forwards a component's queries and messages to its GameObject, which must already be set because
 * the pointer is dereferenced unchecked, and reports enable changes to the engine.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Registry.h"

namespace hush {

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before Awake only the flag changes; the engine reads it when it refreshes the component right
  // after Awake.
  if (_awoken) Engine::Current().RefreshLive(*this);
}

void Component::SendMessage(const std::string& method) const { _gameObject->SendMessage(method); }
void Component::SendMessage(const std::string& method, const nlohmann::json& arg) const {
  _gameObject->SendMessage(method, arg);
}

std::string Component::TypeName() const {
  const TypeInfo* type = Registry::Get().TypeOf(*this);
  return type ? type->name : "Component";
}

}  // namespace hush
