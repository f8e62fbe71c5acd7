/*
 * Hands each object a table slot on construction and takes it back on destruction. A handle is the
 * slot's index plus its generation at that time, and Resolve compares both with the table.
 */
#include "platform/engine/Object.h"

namespace hush {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slots are recycled through a free list; slot 0 stays unused.
struct ObjectTable {
  std::vector<Slot> slots = std::vector<Slot>(1);
  std::vector<uint32_t> freeSlots;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& table = Table();
  uint32_t index;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  table.slots[index].object = this;
  _handle = {index, table.slots[index].generation};
}

Object::~Object() {
  ObjectTable& table = Table();
  Slot& slot = table.slots[_handle.index];
  slot.object = nullptr;
  // Outdates the old handles before the slot is reused: if {5, 1} dies, the next object there gets
  // {5, 2}, and {5, 1} resolves to null.
  ++slot.generation;
  table.freeSlots.push_back(_handle.index);
}

Object* Object::Resolve(ObjectHandle handle) {
  const ObjectTable& table = Table();
  if (handle.index == 0 || handle.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace hush
