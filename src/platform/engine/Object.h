#pragma once
// Base of everything a weak reference can point at (game objects, components).
// Each live object owns a slot in one process-wide table; a slot's generation
// grows when its object dies, so stale handles read as empty instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

namespace hush {

struct ObjectHandle {
  uint32_t index = 0;  // 0 is never used: a default handle is empty
  uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle Handle() const { return _handle; }
  // The live object behind a handle, or null once it has been destroyed.
  static Object* Resolve(ObjectHandle handle);

 private:
  ObjectHandle _handle;
};

}  // namespace hush
