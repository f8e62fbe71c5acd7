#pragma once
// Event<Args...>: a multicast callback list. Subscribe with a Subscription,
// kept as a member of the subscriber (a HUD, a service): it removes its
// handler when it is reset or destroyed, and it holds the publisher only
// weakly, so either side may go first:
//   _onScore = Subscription<int32_t>(score->OnScoreAdded, [this](int32_t p) { Show(p); });
// Raising with no subscribers does nothing; handlers added or removed while the
// event is being raised take effect from the next raise. Copying an event
// copies no subscribers (a copied publisher starts with none).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hush {

template <class... Args>
class Subscription;

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  // Adds a handler for good, or until Remove(token); prefer a Subscription.
  int Add(Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    _state->handlers.push_back({++_state->lastToken, std::move(handler)});
    return _state->lastToken;
  }
  void Remove(int token) {
    if (_state) std::erase_if(_state->handlers, [token](const Entry& e) { return e.token == token; });
  }
  void Invoke(Args... args) const {
    if (!_state || _state->handlers.empty()) return;
    const std::vector<Entry> snapshot = _state->handlers;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  size_t Count() const { return _state ? _state->handlers.size() : 0; }
  void Clear() {
    if (_state) _state->handlers.clear();
  }

private:
  friend class Subscription<Args...>;
  struct Entry {
    int token;
    Handler handler;
  };
  struct State {
    std::vector<Entry> handlers;
    int lastToken = 0;
  };
  std::shared_ptr<State> _state;  // shared only with the subscriptions' weak references
};

// Holds one subscription and removes it when it goes out of scope or is reset.
// A publisher that died first leaves nothing to remove.
template <class... Args>
class Subscription {
public:
  Subscription() = default;
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    _token = event.Add(std::move(handler));
    _state = event._state;
  }
  Subscription(Subscription&& o) noexcept : _state(std::move(o._state)), _token(o._token) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      _state = std::move(o._state);
      _token = o._token;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto state = _state.lock())
      std::erase_if(state->handlers, [this](const auto& e) { return e.token == _token; });
    _state.reset();
  }

private:
  std::weak_ptr<typename Event<Args...>::State> _state;
  int _token = 0;
};

}  // namespace hush
