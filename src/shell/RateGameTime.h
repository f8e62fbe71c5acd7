#pragma once
// RateGameTime: asks the player to rate the game. Some real time after the
// scene starts the prompt is due; the next floor change asks for it, and it
// shows only if a probe of a well-known page answers. At most once a day,
// never in App Store builds, never again after the link was followed.
#include <memory>
#include <string>

#include "building/FloorAudio.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class HttpRequest;

class RateGameTime : public SceneScript, public RatePrompt {
 public:
  static constexpr const char* RATE_KEY = "Rate";
  static constexpr const char* DATE_KEY = "DateRate";
  // The probe never holds the game up: it gives up on a silent host quickly.
  static constexpr float PROBE_CONNECT_SECONDS = 3;
  static constexpr float PROBE_TOTAL_SECONDS = 5;
  static constexpr float THANKS_DELAY = 1.5f;

  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void Update() override;

  // --- operations --------------------------------------------------------------
  void StartRatePanel() override;
  void ClickOnLink();

  // --- queries -----------------------------------------------------------------
  bool switchedOff() const { return _off; }
  // A probe is on its way.
  bool probing() const { return IsRoutineRunning(_ratePanel); }

  static inline Ref<RateGameTime> inst;

  // --- scene-set fields --------------------------------------------------------
  bool rateTime = false;
  float timer = 300;
  Ref<GameObject> ratePause;
  Ref<GameObject> thanksPanel;
  bool already = false;
  // The reachability probe: a small, well-known page over plain HTTP (a setting of the build).
  std::string probeUrl = "http://connectivitycheck.gstatic.com/generate_204";

 private:
  Routine RatePanel();
  Routine ThanksPanel();
  static std::string Today();

  RoutineHandle _ratePanel, _thanksPanel;
  std::shared_ptr<HttpRequest> _probe;
  bool _off = false;  // switched off at creation: nothing brings it back in this scene
};

}  // namespace hush
