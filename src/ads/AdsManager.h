#pragma once
// AdsManager: the app's one advertising service. It initializes the SDK,
// keeps the interstitial ("video") and rewarded ("rewardedVideo") placements
// loaded, shows the rewarded advertisement on request and answers the
// requester on the main thread. It also knows which store the build is for and
// the store and profile links the shell opens. Lives on an object that
// survives scene loads; a later copy destroys itself.
//
// The SDK answers on its own thread. Those callbacks only log and post the
// rest to AdsDelayHost, so every flag and the pending answer are read and
// written on the main thread alone.
#include <functional>
#include <memory>
#include <string>

#include "ads/Market.h"
#include "platform/ads/VantorAds.h"
#include "platform/engine/ActionQueue.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class AdsManager : public SceneScript,
                   public IVantorInitializationListener,
                   public IVantorLoadListener,
                   public IVantorShowListener {
 public:
  // Called once, on the main thread: true when the advertisement was watched to
  // the end, false when it was skipped, failed, was not loaded or was replaced.
  using RewardAnswer = std::function<void(bool earned)>;

  // The live service, or empty before the first one is created.
  static inline Ref<AdsManager> Instance;

  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- operations --------------------------------------------------------------
  // Shows the rewarded advertisement. The answer replaces (and answers false
  // to) any earlier one still waiting.
  void ShowAdsReward(RewardAnswer answer);
  // Interstitials are never shown in this game.
  void ShowAds() {}
  void OpenMarketPage();
  void ShowMoreGames();

  // --- queries -----------------------------------------------------------------
  bool IsRewardReady() const { return isRewardedLoaded; }
  bool HasAdsReward() const { return isRewardedLoaded; }
  Market GetMarket() const { return market; }
  std::string MarketUrl() const;
  std::string DeveloperProfileUrl() const;
  bool IsInterstitialLoaded() const { return isInterstitialLoaded; }
  bool IsRewardedLoaded() const { return isRewardedLoaded; }

  // --- scene-set fields ----------------------------------------------------------
  Market market = Market::GooglePlay;
  std::string vantorGameId;  // the SDK's game id: a setting of the scene
  std::string vantorZoneV4VC = "rewardedVideo";
  std::string vantorDefaultZone = "video";
  bool isTestMode = true;
  std::string googlePlayUrl;
  std::string amazonUrl;
  std::string appstoreUrl;
  std::string profileGooglePlayUrl;
  std::string profileAmazonUrl;
  std::string profileAppStoreUrl;

  // --- SDK callbacks (the SDK's thread) ----------------------------------------------
  void OnInitializationComplete() override;
  void OnInitializationFailed(VantorInitError error, const std::string& message) override;
  void OnVantorAdLoaded(const std::string& placementId) override;
  void OnVantorFailedToLoad(const std::string& placementId, VantorLoadError error, const std::string& message) override;
  void OnVantorShowFailure(const std::string& placementId, VantorShowError error, const std::string& message) override;
  void OnVantorShowStart(const std::string&) override {}
  void OnVantorShowClick(const std::string&) override {}
  void OnVantorShowComplete(const std::string& placementId, VantorShowCompletionState state) override;

 private:
  // Main thread only, as posted by the callbacks.
  void VantorInitialization();
  void ScheduleLoads();
  void ScheduleLoadImmediate(const std::string& placementId);
  void LoadPlacement(const std::string& placementId);
  void Loaded(const std::string& placementId);
  void LoadFailed(const std::string& placementId);
  void ShowFailed(const std::string& placementId);
  void ShowCompleted(const std::string& placementId, bool watched);
  void AnswerPending(bool earned);
  void SetLoaded(const std::string& placementId, bool loaded);
  // Hands a step to the main thread; safe from any thread.
  void OnMainThread(void (AdsManager::*step)(const std::string&), const std::string& placementId);
  void OnMainThread(std::function<void(AdsManager&)> step);

  RewardAnswer onReward;
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
  bool _loadingRew = false;
  bool _loadingInt = false;
  bool _listening = false;  // the SDK may call back
  // Set at creation, before the SDK can call back, and never changed after.
  std::shared_ptr<ActionQueue> _mainThread;
  Ref<AdsManager> _self;
};

}  // namespace hush
