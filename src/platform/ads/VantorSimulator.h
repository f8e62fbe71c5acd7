#pragma once
// VantorSimulator: the advertising SDK of the desktop and headless builds. It
// behaves like a network's SDK (initialize, load, show a full-screen
// advertisement, answer through listeners on its own thread) without a
// network. Every delay is measured on the engine's real-time clock, which the
// frame loop hands over each frame; the SDK thread answers what has fallen
// due while the main thread waits for it, so a headless run that goes faster
// than real time sees the same sequence every time.
//
// The advertisement page: a show opens it after a short delay; it counts
// AD_SECONDS down, then offers its close button (completed). Closing it
// earlier skips it. Without a viewer (headless) it closes itself when the
// countdown is over; the desktop draws it and closes it on the player's click.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/VantorAds.h"
#include "platform/ads/VantorFaults.h"
#include "platform/engine/EngineSystem.h"

namespace hush {

// What the advertisement page shows right now.
struct VantorAdPage {
  bool visible = false;
  std::string placementId;
  float secondsLeft = 0;  // of the countdown
  bool canClose = false;  // the countdown is over: closing completes the advertisement
};

class VantorSimulator : public EngineSystem, public VantorAds {
 public:
  static constexpr double INIT_SECONDS = 0.5;
  static constexpr double LOAD_SECONDS = 1.5;
  static constexpr double SLOW_LOAD_SECONDS = 12;
  static constexpr double OPEN_SECONDS = 0.3;          // from show to the page on screen
  static constexpr double AD_SECONDS = 5;              // the countdown
  static constexpr double VIEWER_CLOSE_SECONDS = 0.5;  // the headless viewer's reaction
  static constexpr double SKIP_AFTER_SECONDS = 2;      // when a skipping viewer gives up
  static constexpr double REFUSE_SECONDS = 0.1;        // answers to requests that cannot be served

  VantorSimulator() = default;
  ~VantorSimulator() override;

  // --- EngineSystem ----------------------------------------------------------------
  int Order() const override { return -100; }
  void BeforeUpdate() override;
  void Shutdown() override { Stop(); }

  // --- VantorAds -------------------------------------------------------------------
  bool IsInitialized() const override;
  void Initialize(const std::string& gameId, bool testMode, IVantorInitializationListener* listener) override;
  void Load(const std::string& placementId, IVantorLoadListener* listener) override;
  void Show(const std::string& placementId, IVantorShowListener* listener) override;
  void Detach(const void* listener) override;

  // --- the page and the tools (main thread) -------------------------------------------
  VantorAdPage Page() const;
  // The page's close button: completes the advertisement once the countdown is over, else skips it.
  void ClosePage();
  // With a viewer the page waits for ClosePage; without one it closes itself.
  void SetViewer(bool present);
  void SetFaults(const VantorFaults& faults);
  VantorFaults Faults() const;
  // Answers everything due at real time `now` on the SDK thread, and waits for it.
  void AdvanceTo(double now);
  // Ends the SDK thread (once; at exit before the game's services go).
  void Stop();

 private:
  struct Due {
    double at;
    uint64_t order;
    const void* listener;  // the object called back, for Detach
    std::function<void()> fire;
  };
  enum class PageState { Closed, Opening, Playing };

  void At(double delay, const void* listener, std::function<void()> fire);  // _mutex held
  void OpenPage(const std::string& placementId, IVantorShowListener* listener);
  void FinishPage(VantorShowCompletionState state);  // _mutex held
  bool HasDue() const;                               // _mutex held
  void Work();
  void StartThread();  // _mutex held

  mutable std::mutex _mutex;
  std::mutex _firing;  // held while a listener is being called
  std::condition_variable _wake, _answered;
  std::vector<Due> _due;
  uint64_t _order = 0, _round = 0, _roundDone = 0;
  double _now = 0;
  bool _stop = false;
  std::thread _thread;

  bool _initialized = false, _initializing = false;
  std::set<std::string> _loaded;
  VantorFaults _faults;
  bool _viewer = false;
  PageState _page = PageState::Closed;
  std::string _pagePlacement;
  IVantorShowListener* _pageListener = nullptr;
  double _pageStart = 0;
  uint64_t _pageSerial = 0;  // tells a stale self-close from the current page's
};

}  // namespace hush
