#pragma once
// Event<Args...>: a multicast callback list. Subscribe with a Subscription,
// kept as a member of the subscriber (a HUD, a service): it removes its
// handler when it is reset or destroyed, and it holds the publisher only
// weakly, so either side may go first:
//   _onScore = Subscription<int32_t>(score->OnScoreAdded, [this](int32_t p) { Show(p); });
// Raising with no subscribers does nothing; handlers added or removed while the
// event is being raised take effect from the next raise. Copying an event
// copies no subscribers (a copied publisher starts with none).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hush {

template <class... Args> class Subscription;

template <class... Args> class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  // Adds a handler for good, or until Remove(token); prefer a Subscription.
  int Add(Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    _state->handlers.push_back({++_state->lastToken, 0, std::move(handler)});
    return _state->lastToken;
  }
  void Remove(int token) {
    if (_state) _state->Remove(token);
  }
  // Walks the list itself rather than a copy, so raising allocates nothing:
  // handlers added meanwhile sit past the end it walks to, removed ones are
  // only marked (with the raise they were removed in) until no raise is under way.
  void Invoke(Args... args) const {
    if (!_state || _state->handlers.empty()) return;
    const std::shared_ptr<State> state = _state;  // a handler may destroy the publisher
    const size_t count = state->handlers.size();
    const uint64_t raise = ++state->raises;
    ++state->depth;
    for (size_t i = 0; i < count; ++i) {
      const Entry& e = state->handlers[i];
      if (e.removedIn == 0 || e.removedIn >= raise) e.handler(args...);
    }
    if (--state->depth == 0) state->Sweep();
  }
  size_t Count() const {
    if (!_state) return 0;
    size_t live = 0;
    for (const Entry& e : _state->handlers) live += e.removedIn == 0;
    return live;
  }
  void Clear() {
    if (!_state) return;
    for (Entry& e : _state->handlers) _state->Remove(e.token);
  }

 private:
  friend class Subscription<Args...>;
  struct Entry {
    int token;
    uint64_t removedIn;  // 0 while subscribed, else the raise under way when it left
    Handler handler;
  };
  struct State {
    // A deque: handlers added while raising never move the one that runs.
    std::deque<Entry> handlers;
    int lastToken = 0;
    uint64_t raises = 0;
    int depth = 0;
    bool swept = true;
    void Remove(int token) {
      if (depth == 0) {
        std::erase_if(handlers, [token](const Entry& e) { return e.token == token; });
        return;
      }
      for (Entry& e : handlers)
        if (e.token == token && e.removedIn == 0) e.removedIn = raises, swept = false;
    }
    void Sweep() {
      if (swept) return;
      std::erase_if(handlers, [](const Entry& e) { return e.removedIn != 0; });
      swept = true;
    }
  };
  std::shared_ptr<State> _state;  // shared only with the subscriptions' weak references
};

// Holds one subscription and removes it when it goes out of scope or is reset.
// A publisher that died first leaves nothing to remove.
template <class... Args> class Subscription {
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
    if (auto state = _state.lock()) state->Remove(_token);
    _state.reset();
  }

 private:
  std::weak_ptr<typename Event<Args...>::State> _state;
  int _token = 0;
};

}  // namespace hush
