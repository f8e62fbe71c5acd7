/*
 * Runs a cycle: initialization schedules loads, an answered load sets a readiness flag, a show
 * needs that flag, and its completion answers the requester and schedules the next load. SDK
 * callbacks that change state become steps on the host's queue, and each step looks the service up
 * again when it is drained. Awake has to come first, since it sets the queue and the weak
 * reference the steps depend on. Loads wait out a delay, and the in-flight flags turn away
 * duplicates only when it ends.
 */
#include "ads/AdsManager.h"

#include <exception>
#include <utility>

#include "ads/AdsDelayHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Log.h"
#include "platform/services/UrlOpener.h"

// Sections: lifecycle; showing; SDK callbacks; main-thread steps; links; registration.

namespace hush {

// --- lifecycle ---------------------------------------------------------------------------

void AdsManager::Awake() {
  // A later copy leaves before its queue and weak reference are set, so it can post nothing, and
  // the check in Start keeps it from initializing the SDK.
  if (Instance && Instance.Get() != this) {
    Destroy(gameObject());
    return;
  }
  Instance = this;
  _self = this;
  DontDestroyOnLoad(gameObject());
  AdsDelayHost::Boot();  // normally booted before the first scene; a no-op then
  // I() is for the main thread only, so the queue is fetched here once; SDK threads then push to
  // the shared queue without touching the host.
  _mainThread = AdsDelayHost::I()->queue();
}

void AdsManager::Start() {
  if (Instance.Get() != this) return;
  OnMainThread([](AdsManager& ads) { ads.VantorInitialization(); });
}

// The SDK may still hold this object as its listener; after Detach it never
// calls it. The service goes only at exit, when nobody waits for an answer.
void AdsManager::OnDestroy() {
  // _listening is raised before each call that hands this object to the SDK, so a copy that never
  // got that far has nothing to detach.
  if (_listening) VantorAds::Current().Detach(this);
  // A destroyed duplicate must not clear the reference to the live service.
  if (Instance.Get() == this) Instance.Reset();
  onReward = nullptr;
}

// --- showing -------------------------------------------------------------------------------

void AdsManager::ShowAdsReward(RewardAnswer answer) {
  if (!isRewardedLoaded) {
    // Posted rather than called, so the requester hears no only after this method has returned.
    if (answer) OnMainThread([answer = std::move(answer)](AdsManager&) { answer(false); });
    OnMainThread([](AdsManager& ads) { ads.ScheduleLoadImmediate(ads.vantorZoneV4VC); });
    return;
  }
  // Has to precede the assignment below, or the new requester would get the no meant for the
  // earlier one.
  AnswerPending(false);  // the earlier requester hears no, at once
  onReward = std::move(answer);
  _listening = true;
  VantorAds::Current().Show(vantorZoneV4VC, this);
}

// --- SDK callbacks: log, then hand the rest to the main thread ------------------------------

void AdsManager::OnInitializationComplete() {
  Log::Info("[Vantor] Initialization Completed");
  OnMainThread([](AdsManager& ads) { ads.ScheduleLoads(); });
}

void AdsManager::OnInitializationFailed(VantorInitError error, const std::string& message) {
  Log::Warning(std::string("[Vantor] Init failed: ") + ToString(error) + " " + message);
}

void AdsManager::OnVantorAdLoaded(const std::string& placementId) {
  Log::Info("[Vantor] Load completed " + placementId);
  OnMainThread(&AdsManager::Loaded, placementId);
}

void AdsManager::OnVantorFailedToLoad(const std::string& placementId, VantorLoadError error,
                                      const std::string& message) {
  Log::Warning("[Vantor] Load failed " + placementId + ": " + ToString(error) + " " + message);
  OnMainThread(&AdsManager::LoadFailed, placementId);
}

void AdsManager::OnVantorShowFailure(const std::string& placementId, VantorShowError error,
                                     const std::string& message) {
  Log::Warning("[Vantor] Show failed " + placementId + ": " + ToString(error) + " " + message);
  OnMainThread(&AdsManager::ShowFailed, placementId);
}

void AdsManager::OnVantorShowComplete(const std::string& placementId, VantorShowCompletionState state) {
  Log::Info("[Vantor] Show completed " + placementId + " with state " + ToString(state));
  // The state is reduced to a bool here, and the id is captured by value because the step runs
  // after the SDK's string may be gone.
  const bool watched = state == VantorShowCompletionState::COMPLETED;
  OnMainThread([placementId, watched](AdsManager& ads) { ads.ShowCompleted(placementId, watched); });
}

void AdsManager::OnMainThread(void (AdsManager::*step)(const std::string&), const std::string& placementId) {
  OnMainThread([step, placementId](AdsManager& ads) { (ads.*step)(placementId); });
}

// The step finds the service through a weak reference, so a service gone by
// the time the host drains is simply skipped.
void AdsManager::OnMainThread(std::function<void(AdsManager&)> step) {
  // Null until Awake has accepted this object as the service; steps posted before that are
  // dropped.
  if (!_mainThread) return;
  _mainThread->Push([self = _self, step = std::move(step)] {
    if (AdsManager* ads = self.Get()) step(*ads);
  });
}

// --- main-thread steps ---------------------------------------------------------------------

void AdsManager::VantorInitialization() {
  VantorAds& sdk = VantorAds::Current();
  // An SDK that is already up gets no second Initialize, so the loads are scheduled directly
  // instead of from the completion callback.
  if (sdk.IsInitialized()) return ScheduleLoads();
  _listening = true;
  sdk.Initialize(vantorGameId, isTestMode, this);
}

void AdsManager::ScheduleLoads() {
  ScheduleLoadImmediate(vantorDefaultZone);
  ScheduleLoadImmediate(vantorZoneV4VC);
}

// One second of real time after this drain, so a paused game still loads.
void AdsManager::ScheduleLoadImmediate(const std::string& placementId) {
  AdsDelayHost* host = AdsDelayHost::I();
  if (!host) return;
  // The wait outlasts this call and perhaps the service, hence the weak reference and the copied
  // id.
  host->InvokeLater(1, [self = _self, placementId] {
    if (AdsManager* ads = self.Get()) ads->LoadPlacement(placementId);
  });
}

// A loaded rewarded advertisement does not block a new load; one under way does.
void AdsManager::LoadPlacement(const std::string& placementId) {
  // The flag goes up before Load, so overlapping requests collapse into one. Two reward requests
  // 0.4 seconds apart with nothing loaded come due about 0.4 seconds apart; the second returns if
  // the first load is still unanswered. An id matching neither placement is loaded untracked.
  if (placementId == vantorDefaultZone) {
    if (isInterstitialLoaded || _loadingInt) return;
    _loadingInt = true;
  } else if (placementId == vantorZoneV4VC) {
    if (_loadingRew) return;
    _loadingRew = true;
  }
  _listening = true;
  VantorAds::Current().Load(placementId, this);
}

void AdsManager::Loaded(const std::string& placementId) {
  if (placementId == vantorDefaultZone) _loadingInt = false;
  if (placementId == vantorZoneV4VC) _loadingRew = false;
  SetLoaded(placementId, true);
}

void AdsManager::LoadFailed(const std::string& placementId) {
  // Left set, the in-flight flag would make LoadPlacement refuse this placement from then on.
  if (placementId == vantorDefaultZone) _loadingInt = false;
  if (placementId == vantorZoneV4VC) _loadingRew = false;
  SetLoaded(placementId, false);
}

void AdsManager::ShowFailed(const std::string& placementId) {
  // A failed interstitial leaves a waiting reward requester alone.
  if (placementId == vantorZoneV4VC) AnswerPending(false);
  SetLoaded(placementId, false);
}

// Only a rewarded advertisement watched to the end earns; anything else, an
// interstitial's completion included, answers the waiting requester no.
void AdsManager::ShowCompleted(const std::string& placementId, bool watched) {
  // With the default ids, "rewardedVideo" watched gives true, "rewardedVideo" skipped gives false,
  // and "video" gives false even when watched.
  AnswerPending(watched && placementId == vantorZoneV4VC);
  SetLoaded(placementId, false);
  ScheduleLoadImmediate(placementId);
}

void AdsManager::AnswerPending(bool earned) {
  // Emptied before the call, so an answer runs at most once, and a requester that asks for another
  // show from inside it doesn't have its new answer wiped.
  RewardAnswer answer = std::exchange(onReward, nullptr);
  if (answer) answer(earned);
}

void AdsManager::SetLoaded(const std::string& placementId, bool loaded) {
  if (placementId == vantorDefaultZone) isInterstitialLoaded = loaded;
  if (placementId == vantorZoneV4VC) isRewardedLoaded = loaded;
}

// --- links ------------------------------------------------------------------------------------

std::string AdsManager::MarketUrl() const {
  // No default case, so compilers can warn when a store is added without a link; a value outside
  // the enum gives an empty string.
  switch (market) {
    case Market::GooglePlay:
      return googlePlayUrl;
    case Market::Amazon:
      return amazonUrl;
    case Market::AppStore:
      return appstoreUrl;
  }
  return {};
}

std::string AdsManager::DeveloperProfileUrl() const {
  switch (market) {
    case Market::GooglePlay:
      return profileGooglePlayUrl;
    case Market::Amazon:
      return profileAmazonUrl;
    case Market::AppStore:
      return profileAppStoreUrl;
  }
  return {};
}

void AdsManager::OpenMarketPage() { UrlOpener::Open(MarketUrl()); }
void AdsManager::ShowMoreGames() { UrlOpener::Open(DeveloperProfileUrl()); }

// --- registration -------------------------------------------------------------------------------

HUSH_REGISTER(AdsManager) {
  // Scenes set these fields by the quoted names, so a member may be renamed here but its string
  // may not.
  type.Base<SceneScript>();
  type.Field("market", &AdsManager::market);
  type.Field("vantorGameId", &AdsManager::vantorGameId);
  type.Field("vantorZoneV4VC", &AdsManager::vantorZoneV4VC);
  type.Field("vantorDefaultZone", &AdsManager::vantorDefaultZone);
  type.Field("isTestMode", &AdsManager::isTestMode);
  type.Field("googlePlayUrl", &AdsManager::googlePlayUrl);
  type.Field("amazonUrl", &AdsManager::amazonUrl);
  type.Field("appstoreUrl", &AdsManager::appstoreUrl);
  type.Field("profileGooglePlayUrl", &AdsManager::profileGooglePlayUrl);
  type.Field("profileAmazonUrl", &AdsManager::profileAmazonUrl);
  type.Field("profileAppStoreUrl", &AdsManager::profileAppStoreUrl);
  type.Property("Market", &AdsManager::GetMarket);
  type.Property("MarketUrl", &AdsManager::MarketUrl);
  type.Property("DeveloperProfileUrl", &AdsManager::DeveloperProfileUrl);
  type.Property("isRewardedLoaded", &AdsManager::IsRewardedLoaded);
  type.Property("isInterstitialLoaded", &AdsManager::IsInterstitialLoaded);
  type.Op("ShowAds", &AdsManager::ShowAds);
  type.Op("OpenMarketPage", &AdsManager::OpenMarketPage);
  type.Op("ShowMoreGames", &AdsManager::ShowMoreGames);
}

}  // namespace hush
