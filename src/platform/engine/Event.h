#pragma once
// Event<Args...>: a multicast callback list. Subscribers keep the token that
// Add returns and pass it to Remove (as a rule in OnEnable / OnDisable).
// Raising with no subscribers does nothing; handlers added or removed while the
// event is being raised take effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace hush {

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    _handlers.push_back({++_lastToken, std::move(handler)});
    return _lastToken;
  }
  void Remove(int token) {
    std::erase_if(_handlers, [token](const Entry& e) { return e.token == token; });
  }
  void Invoke(Args... args) const {
    if (_handlers.empty()) return;
    const std::vector<Entry> snapshot = _handlers;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  size_t Count() const { return _handlers.size(); }
  void Clear() { _handlers.clear(); }

private:
  struct Entry {
    int token;
    Handler handler;
  };
  std::vector<Entry> _handlers;
  int _lastToken = 0;
};

// Holds one subscription and removes it when it goes out of scope or is reset.
template <class... Args>
class Subscription {
public:
  Subscription() = default;
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : _event(&event), _token(event.Add(std::move(handler))) {}
  Subscription(Subscription&& o) noexcept : _event(std::exchange(o._event, nullptr)), _token(o._token) {}
  Subscription& operator=(Subscription&& o) noexcept {
    Reset();
    _event = std::exchange(o._event, nullptr);
    _token = o._token;
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (_event) _event->Remove(_token);
    _event = nullptr;
  }

private:
  Event<Args...>* _event = nullptr;
  int _token = 0;
};

}  // namespace hush
