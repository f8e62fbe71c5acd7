#pragma once
// ListenerList: the subscriber list behind Log, Analytics and PrefStore. Safe to
// call from any thread (the advertising SDK thread logs too). Listeners run
// under the list's lock, so once Remove returns the listener is never called
// again and its owner may die; a listener may add, remove or log on its own
// thread, but must not wait on another thread that logs.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hush {

template <class... Args> class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for Remove; ids are never reused, so a stale id removes nothing.
  int Add(Listener listener) {
    std::lock_guard lock(_mutex);
    const int id = _nextId++;
    _entries.emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
    return id;
  }

  void Remove(int id) {
    std::lock_guard lock(_mutex);
    std::erase_if(_entries, [id](const Entry& entry) { return entry.first == id; });
  }

  void Call(Args... args) const {
    std::lock_guard lock(_mutex);
    // A snapshot, so a listener that subscribes or unsubscribes mid-call does not
    // invalidate the walk.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot) {
      if (IsRegistered(entry.first)) (*entry.second)(args...);
    }
  }

  bool Empty() const {
    std::lock_guard lock(_mutex);
    return _entries.empty();
  }

 private:
  using Entry = std::pair<int, std::shared_ptr<const Listener>>;

  bool IsRegistered(int id) const {
    for (const Entry& entry : _entries) {
      if (entry.first == id) return true;
    }
    return false;
  }

  mutable std::recursive_mutex _mutex;
  std::vector<Entry> _entries;
  int _nextId = 1;
};

}  // namespace hush
