#pragma once
// ActionQueue: a lock-free multi-producer, single-consumer FIFO of actions.
// Any thread may Push (one atomic exchange, never blocks); one thread pops.
// Actions pushed by one producer come out in that producer's order. A push
// that is half done when the consumer looks (swapped in, not yet linked) is
// simply seen on the next pop, so the consumer never waits on a producer.
#include <atomic>
#include <functional>
#include <memory>

namespace hush {

class ActionQueue {
 public:
  using Action = std::function<void()>;

  ActionQueue();
  ~ActionQueue();
  ActionQueue(const ActionQueue&) = delete;
  ActionQueue& operator=(const ActionQueue&) = delete;

  // Any thread.
  void Push(Action action);
  // The consumer only: the oldest action, or false when nothing is (yet) visible.
  bool TryPop(Action& out);

 private:
  struct Node {
    std::atomic<Node*> next{nullptr};
    Action action;
  };

  std::atomic<Node*> _head;  // the newest node; producers swap it
  Node* _tail;               // the consumer's stub: its successor is the oldest action
};

}  // namespace hush
