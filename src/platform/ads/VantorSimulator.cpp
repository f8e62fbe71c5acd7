#include "platform/ads/VantorSimulator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/services/Log.h"

// Sections: the frame hand-over and the SDK thread; the SDK's operations; the page.

namespace hush {

VantorSimulator::~VantorSimulator() { Stop(); }

// --- the frame hand-over and the SDK thread --------------------------------------------

void VantorSimulator::BeforeUpdate() { AdvanceTo(Time::realtimeAsDouble()); }

// Nothing due: the SDK thread is not woken at all, so a quiet SDK costs one lock a frame.
void VantorSimulator::AdvanceTo(double now) {
  std::unique_lock lock(_mutex);
  _now = std::max(_now, now);
  if (!_thread.joinable() || !HasDue()) return;
  const uint64_t round = ++_round;
  _wake.notify_one();
  _answered.wait(lock, [&] { return _roundDone >= round || _stop; });
}

void VantorSimulator::Stop() {
  {
    std::lock_guard lock(_mutex);
    if (_stop && !_thread.joinable()) return;
    _stop = true;
    _due.clear();
  }
  _wake.notify_one();
  _answered.notify_all();
  if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
}

bool VantorSimulator::HasDue() const {
  return std::any_of(_due.begin(), _due.end(), [&](const Due& d) { return d.at <= _now; });
}

void VantorSimulator::StartThread() {
  if (!_thread.joinable() && !_stop) _thread = std::thread([this] { Work(); });
}

void VantorSimulator::At(double delay, const void* listener, std::function<void()> fire) {
  _due.push_back({_now + delay, ++_order, listener, std::move(fire)});
  StartThread();
}

// Each round answers, in time order, everything due by now, including what the
// answers themselves schedule for no later; then the waiting frame goes on.
// A call is taken from the list and made under _firing, so Detach, which takes
// _firing first too, never returns while a call to its listener is pending.
void VantorSimulator::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [&] { return _stop || _round != _roundDone; });
    if (_stop) return;
    while (true) {
      lock.unlock();
      std::unique_lock firing(_firing);
      lock.lock();
      if (_stop) return;
      auto next = std::min_element(_due.begin(), _due.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
      });
      if (next == _due.end() || next->at > _now) break;
      std::function<void()> fire = std::move(next->fire);
      _due.erase(next);
      lock.unlock();
      fire();
      lock.lock();
    }
    _roundDone = _round;
    _answered.notify_all();
  }
}

void VantorSimulator::Detach(const void* listener) {
  std::lock_guard firing(_firing);  // a call to it that is under way ends first
  std::lock_guard lock(_mutex);
  std::erase_if(_due, [&](const Due& d) { return d.listener == listener; });
  if (_pageListener && dynamic_cast<const void*>(_pageListener) == listener) _pageListener = nullptr;
}

// --- the SDK's operations ---------------------------------------------------------------

bool VantorSimulator::IsInitialized() const {
  std::lock_guard lock(_mutex);
  return _initialized;
}

void VantorSimulator::Initialize(const std::string& gameId, bool testMode, IVantorInitializationListener* listener) {
  std::lock_guard lock(_mutex);
  if (_initialized || _initializing || !listener) return;
  const void* self = dynamic_cast<const void*>(listener);
  if (gameId.empty()) {
    At(REFUSE_SECONDS, self,
       [listener] { listener->OnInitializationFailed(VantorInitError::INVALID_ARGUMENT, "the game id is empty"); });
    return;
  }
  if (_faults.init) {
    At(INIT_SECONDS, self, [listener] {
      listener->OnInitializationFailed(VantorInitError::INTERNAL_ERROR, "simulated initialization failure");
    });
    return;
  }
  _initializing = true;
  Log::Info(std::string("Vantor simulator: initializing") + (testMode ? " in test mode" : ""));
  At(INIT_SECONDS, self, [this, listener] {
    {
      std::lock_guard inner(_mutex);
      _initialized = true;
      _initializing = false;
    }
    listener->OnInitializationComplete();
  });
}

void VantorSimulator::Load(const std::string& placementId, IVantorLoadListener* listener) {
  std::lock_guard lock(_mutex);
  if (!listener) return;
  const void* self = dynamic_cast<const void*>(listener);
  if (!_initialized) {
    At(REFUSE_SECONDS, self, [listener, placementId] {
      listener->OnVantorFailedToLoad(placementId, VantorLoadError::INITIALIZE_FAILED, "the SDK is not initialized");
    });
    return;
  }
  const double delay = _faults.slow ? SLOW_LOAD_SECONDS : LOAD_SECONDS;
  if (_faults.load) {
    At(delay, self, [listener, placementId] {
      listener->OnVantorFailedToLoad(placementId, VantorLoadError::NO_FILL, "simulated: no advertisement to fill");
    });
    return;
  }
  At(delay, self, [this, listener, placementId] {
    {
      std::lock_guard inner(_mutex);
      _loaded.insert(placementId);
    }
    listener->OnVantorAdLoaded(placementId);
  });
}

void VantorSimulator::Show(const std::string& placementId, IVantorShowListener* listener) {
  std::lock_guard lock(_mutex);
  if (!listener) return;
  // A page already on screen is the answer to this request too, as on a phone.
  if (_page != PageState::Closed) return;
  const void* self = dynamic_cast<const void*>(listener);
  auto refuse = [&](VantorShowError error, std::string message, double delay) {
    At(delay, self,
       [listener, placementId, error, message] { listener->OnVantorShowFailure(placementId, error, message); });
  };
  if (!_initialized) return refuse(VantorShowError::NOT_INITIALIZED, "the SDK is not initialized", REFUSE_SECONDS);
  if (!_loaded.erase(placementId)) return refuse(VantorShowError::NOT_READY, "nothing loaded", REFUSE_SECONDS);
  if (_faults.show) return refuse(VantorShowError::VIDEO_PLAYER_ERROR, "simulated player failure", OPEN_SECONDS);
  _page = PageState::Opening;
  _pagePlacement = placementId;
  _pageListener = listener;
  At(OPEN_SECONDS, self, [this, placementId, listener] { OpenPage(placementId, listener); });
}

// --- the page ---------------------------------------------------------------------------

void VantorSimulator::OpenPage(const std::string& placementId, IVantorShowListener* listener) {
  {
    std::lock_guard lock(_mutex);
    if (_page != PageState::Opening) return;
    _page = PageState::Playing;
    _pageStart = _now;
    const uint64_t serial = ++_pageSerial;
    // Without a viewer, or with one that gives up, the page closes itself.
    const bool skipping = _faults.skip;
    if (skipping || !_viewer) {
      const double after = skipping ? SKIP_AFTER_SECONDS : AD_SECONDS + VIEWER_CLOSE_SECONDS;
      const auto state = skipping ? VantorShowCompletionState::SKIPPED : VantorShowCompletionState::COMPLETED;
      At(after, dynamic_cast<const void*>(listener), [this, serial, state] {
        std::lock_guard inner(_mutex);
        if (_pageSerial == serial && _page == PageState::Playing) FinishPage(state);
      });
    }
  }
  listener->OnVantorShowStart(placementId);
}

// Runs with _mutex held; the completion itself is answered as the next due call.
void VantorSimulator::FinishPage(VantorShowCompletionState state) {
  IVantorShowListener* listener = std::exchange(_pageListener, nullptr);
  const std::string placementId = _pagePlacement;
  _page = PageState::Closed;
  _pagePlacement.clear();
  if (!listener) return;
  At(0, dynamic_cast<const void*>(listener),
     [listener, placementId, state] { listener->OnVantorShowComplete(placementId, state); });
}

VantorAdPage VantorSimulator::Page() const {
  std::lock_guard lock(_mutex);
  VantorAdPage page;
  if (_page != PageState::Playing) return page;
  page.visible = true;
  page.placementId = _pagePlacement;
  page.secondsLeft = static_cast<float>(std::max(0.0, AD_SECONDS - (_now - _pageStart)));
  page.canClose = page.secondsLeft <= 0;
  return page;
}

void VantorSimulator::ClosePage() {
  std::lock_guard lock(_mutex);
  if (_page != PageState::Playing) return;
  const bool watched = _now - _pageStart >= AD_SECONDS;
  FinishPage(watched ? VantorShowCompletionState::COMPLETED : VantorShowCompletionState::SKIPPED);
}

void VantorSimulator::SetViewer(bool present) {
  std::lock_guard lock(_mutex);
  _viewer = present;
}

void VantorSimulator::SetFaults(const VantorFaults& faults) {
  std::lock_guard lock(_mutex);
  _faults = faults;
}

VantorFaults VantorSimulator::Faults() const {
  std::lock_guard lock(_mutex);
  return _faults;
}

}  // namespace hush
