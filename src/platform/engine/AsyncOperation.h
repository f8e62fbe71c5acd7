#pragma once
// Something that finishes later (a scene load, an HTTP request). A routine can
// `co_await` a shared_ptr<AsyncOperation>; the frame loop polls IsDone() once
// per frame and resumes the routine in the frame it first reads true.
#include <atomic>
#include <memory>

namespace hush {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const { return _done.load(std::memory_order_acquire); }
  virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }

 protected:
  // Safe to call from any thread: completion is the only state shared across threads.
  void MarkDone() { _done.store(true, std::memory_order_release); }

 private:
  std::atomic<bool> _done{false};
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace hush
