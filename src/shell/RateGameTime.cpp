/*
 * Awake decides once per scene whether asking is allowed, and if not it disables the component.
 * Otherwise Update counts timer down and raises rateTime, which only marks the prompt as due.
 * StartRatePanel acts on that mark by running the probe routine, and the mark is cleared only when
 * the probe succeeds. The two stored preferences carry the outcome to the Awake of later scenes.
 */
#include "shell/RateGameTime.h"

#include "ads/AdsManager.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/services/Clock.h"
#include "platform/services/PrefStore.h"

namespace hush {

std::string RateGameTime::Today() { return std::to_string(Clock::LocalDayOfYear()); }

void RateGameTime::Awake() {
  inst = this;
  const AdsManager* ads = AdsManager::Instance.Get();
  const PrefStore& prefs = PrefStore::Instance();
  // Without an ads manager the market test counts as false, and the stored values alone decide.
  _off = (ads && ads->GetMarket() == Market::AppStore) || prefs.GetInt(RATE_KEY, 0) == 1 ||
         prefs.GetString(DATE_KEY) == Today();
  if (!_off) return;
  already = true;
  SetEnabled(false);
}

// Real time: the prompt comes due also while the game is paused.
void RateGameTime::Update() {
  if (already) return;
  timer -= Time::unscaledDeltaTime();
  if (timer < 0) {
    already = true;
    rateTime = true;
  }
}

void RateGameTime::StartRatePanel() {
  if (_off || !rateTime) return;
  StopRoutine(_ratePanel);  // the worker keeps its own hold on the dropped request
  _ratePanel = StartRoutine(RatePanel());
}

Routine RateGameTime::RatePanel() {
  _probe = HttpClient::Get(probeUrl, PROBE_TOTAL_SECONDS, PROBE_CONNECT_SECONDS);
  // The local copy ties this routine to its own request even if a restart replaces _probe.
  const std::shared_ptr<HttpRequest> probe = _probe;
  co_await probe;
  if (!probe->Succeeded()) co_return;  // offline: still due, the next floor change tries again
  // The day is stored before the panel is shown, so leaving the scene with the panel open still
  // counts as asked today.
  rateTime = false;
  PrefStore::Instance().SetString(DATE_KEY, Today());
  if (GameObject* panel = ratePause.Get()) panel->SetActive(true);
}

void RateGameTime::ClickOnLink() {
  PrefStore::Instance().SetInt(RATE_KEY, 1);
  // A second click within the delay restarts the wait, so one routine at most opens the panel.
  StopRoutine(_thanksPanel);
  _thanksPanel = StartRoutine(ThanksPanel());
}

Routine RateGameTime::ThanksPanel() {
  co_await WaitForSecondsRealtime(THANKS_DELAY);
  if (GameObject* panel = thanksPanel.Get()) panel->SetActive(true);
}

HUSH_REGISTER(RateGameTime) {
  type.Base<SceneScript>();
  type.Field("rateTime", &RateGameTime::rateTime);
  type.Field("timer", &RateGameTime::timer);
  type.Field("ratePause", &RateGameTime::ratePause);
  type.Field("thanksPanel", &RateGameTime::thanksPanel);
  type.Field("already", &RateGameTime::already);
  type.Field("probeUrl", &RateGameTime::probeUrl);
  type.Op("StartRatePanel", &RateGameTime::StartRatePanel);
  type.Op("ClickOnLink", &RateGameTime::ClickOnLink);
}

HUSH_STATIC_RESET(RateGameTime) { RateGameTime::inst = {}; }

}  // namespace hush
