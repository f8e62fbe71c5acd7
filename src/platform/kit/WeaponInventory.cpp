#include "platform/kit/WeaponInventory.h"

#include "platform/engine/Engine.h"

namespace hush {

WeaponInventory* WeaponInventory::Find() {
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components())
        if (auto* inventory = dynamic_cast<WeaponInventory*>(c.get()); inventory && c->isActiveAndEnabled())
          return inventory;
    }
  return nullptr;
}

// Every inventory is a component (see the header), so the cast holds.
Component& WeaponInventory::component() { return dynamic_cast<Component&>(*this); }

}  // namespace hush
