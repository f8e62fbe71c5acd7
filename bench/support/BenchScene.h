#pragma once
// Builders the benchmarks' scenes share.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace hush {

// A box collider on a new object: level geometry, or a zone when `trigger`.
inline BoxCollider& BenchBox(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
  BoxCollider& box = GameObject::Create(name).AddComponent<BoxCollider>();
  box.transform().SetPosition(at);
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

}  // namespace hush
