#include "platform/engine/ActionQueue.h"

namespace hush {

ActionQueue::ActionQueue() : _head(new Node), _tail(_head.load(std::memory_order_relaxed)) {}

ActionQueue::~ActionQueue() {
  Action ignored;
  while (TryPop(ignored)) {
  }
  delete _tail;
}

// The exchange orders producers; linking the previous newest node publishes
// the action to the consumer (release pairs with the consumer's acquire).
void ActionQueue::Push(Action action) {
  Node* node = new Node;
  node->action = std::move(action);
  Node* previous = _head.exchange(node, std::memory_order_acq_rel);
  previous->next.store(node, std::memory_order_release);
}

// The successor of the stub becomes the new stub; its action is handed out.
bool ActionQueue::TryPop(Action& out) {
  Node* next = _tail->next.load(std::memory_order_acquire);
  if (!next) return false;
  out = std::move(next->action);
  next->action = nullptr;
  delete _tail;
  _tail = next;
  return true;
}

}  // namespace hush
