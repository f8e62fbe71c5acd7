#pragma once
// Instantiate: copies of objects at run time (a thrown bottle, a spawned
// resident) and instances of the prefabs the loaded scenes listed.
//
// A copy clones the whole tree with every component and its scene-set fields
// (written and read back through the registry). References that point inside
// the copied tree are re-aimed at the copy's own parts, so a copied door's
// handle still opens the copied leaf; references to anything outside are kept.
// Every field is set before the copy's first Awake.
//
// A prefab is a template with overrides in the scene file:
//   { "name": "FrontDoor", "prefab": "door",
//     "override": { "position": [0, 0, 4],
//                   "components": [{ "type": "Door", "fields": { "easeTime": 2 } }],
//                   "children": [{ "name": "Leaf", "active": false }] } }
// Override keys replace the prefab's (name, transform, active, tag, layer);
// a component entry sets fields of the first component of that type (adding
// it when the prefab has none); children are matched by name, new ones added.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace hush {

// With a parent the copy keeps the original's local pose under it; without
// one it sits at the root where the original is in the world.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// The copy's counterpart of `component` (the same type, at the same place).
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& component, Transform* parent = nullptr) {
  const std::vector<T*> originals = component.gameObject().template GetComponents<T>();
  size_t index = 0;
  while (originals[index] != &component) ++index;
  return *Instantiate(component.gameObject(), parent).template GetComponents<T>()[index];
}

// An instance of a prefab by name; null, with the error logged, when no
// loaded scene listed it or its content is bad.
GameObject* Instantiate(const std::string& prefabName, Transform* parent = nullptr);

}  // namespace hush
