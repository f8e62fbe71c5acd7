/*
 * Looks up the inventory component by its registered type name and reads or calls it by string, so
 * no inventory class is needed here. Callers get the component from Find, check it for null and
 * pass it to the other functions.
 */
#include "platform/kit/InventoryLink.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace hush {

Component* InventoryLink::Find() {
  const Registry& registry = Registry::Get();
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components())
        if (c->isActiveAndEnabled() && registry.IsA(*c, TYPE_NAME)) return c.get();
    }
  return nullptr;
}

static nlohmann::json ReadField(Component& inventory, const std::string& field) {
  const Registry& registry = Registry::Get();
  const TypeInfo* type = registry.TypeOf(inventory);
  const FieldInfo* info = type ? registry.FindField(*type, field) : nullptr;
  // A missing type or field gives a null JSON value, which is neither number nor boolean, so both
  // readers end in their fallback.
  return info ? info->write(inventory) : nlohmann::json();
}

int InventoryLink::ReadInt(Component& inventory, const std::string& field, int fallback) {
  const nlohmann::json value = ReadField(inventory, field);
  // A fractional value is cut towards zero: 2.7 reads as 2.
  return value.is_number() ? value.get<int>() : fallback;
}

bool InventoryLink::ReadBool(Component& inventory, const std::string& field, bool fallback) {
  const nlohmann::json value = ReadField(inventory, field);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

bool InventoryLink::Call(Component& inventory, const std::string& op, const nlohmann::json& arg) {
  const Registry& registry = Registry::Get();
  const TypeInfo* type = registry.TypeOf(inventory);
  if (!type || !registry.FindOp(*type, op)) return false;
  return registry.Call(inventory, op, arg, true);
}

}  // namespace hush
