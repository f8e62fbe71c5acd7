#pragma once
// VantorAds: the advertising SDK as the game sees it: initialize with a game
// id, load a placement, show a placement, and hear back through listeners.
// Listener calls arrive on the SDK's own thread, never on the main thread, so
// a listener may only log and hand work over to the main thread. Today the
// desktop and headless builds run VantorSimulator behind this interface; a
// real network's SDK would be wrapped the same way and installed with Install.
#include <string>

namespace hush {

enum class VantorInitError { INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class VantorLoadError { INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class VantorShowError { NOT_INITIALIZED, NOT_READY, VIDEO_PLAYER_ERROR, INVALID_ARGUMENT, INTERNAL_ERROR };
enum class VantorShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };

// The SDK's own names of its codes, as its log lines and the game's show them.
const char* ToString(VantorInitError error);
const char* ToString(VantorLoadError error);
const char* ToString(VantorShowError error);
const char* ToString(VantorShowCompletionState state);

class IVantorInitializationListener {
 public:
  virtual ~IVantorInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(VantorInitError error, const std::string& message) = 0;
};

class IVantorLoadListener {
 public:
  virtual ~IVantorLoadListener() = default;
  virtual void OnVantorAdLoaded(const std::string& placementId) = 0;
  virtual void OnVantorFailedToLoad(const std::string& placementId, VantorLoadError error,
                                    const std::string& message) = 0;
};

class IVantorShowListener {
 public:
  virtual ~IVantorShowListener() = default;
  virtual void OnVantorShowFailure(const std::string& placementId, VantorShowError error,
                                   const std::string& message) = 0;
  virtual void OnVantorShowStart(const std::string& placementId) = 0;
  virtual void OnVantorShowClick(const std::string& placementId) = 0;
  virtual void OnVantorShowComplete(const std::string& placementId, VantorShowCompletionState state) = 0;
};

class VantorAds {
 public:
  virtual ~VantorAds() = default;

  // The SDK in use: the installed one, else the current engine's simulator.
  static VantorAds& Current();
  // Replaces the simulator (a real SDK's wrapper); null goes back to it. Not owned.
  static void Install(VantorAds* sdk);

  // --- operations (main thread) ----------------------------------------------------
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, IVantorInitializationListener* listener) = 0;
  virtual void Load(const std::string& placementId, IVantorLoadListener* listener) = 0;
  virtual void Show(const std::string& placementId, IVantorShowListener* listener) = 0;
  // No call reaches `listener` after this returns (it waits for one under way).
  virtual void Detach(const void* listener) = 0;
};

}  // namespace hush
