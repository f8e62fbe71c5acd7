/*
 * Gives a request its answer from AdsManager: yes at once without a manager, no at once when
 * nothing is loaded, else what the manager reports.
 */
#include "superhit/RewardAdsAdapter.h"

#include <exception>

#include "ads/AdsManager.h"
#include "platform/services/Log.h"

namespace hush {
namespace {

// A requester's failure is its own: it is logged, and the service goes on.
void Answer(const IRewardAds::OnComplete& onComplete, bool rewarded) {
  // Calling an empty std::function throws, which would be logged below as a failed reward step.
  if (!onComplete) return;
  try {
    onComplete(rewarded);
  } catch (const std::exception& e) {
    Log::Error(std::string("RewardAdsAdapter: the reward step failed: ") + e.what());
  } catch (...) {
    Log::Error("RewardAdsAdapter: the reward step failed");
  }
}

}  // namespace

void RewardAdsAdapter::ShowRewardAd(OnComplete onComplete) {
  AdsManager* ads = AdsManager::Instance.Get();
  if (!ads) {
    Log::Info("RewardAdsAdapter.Show() — эмуляция успеха");
    return Answer(onComplete, true);
  }
  // IsReady is also true without a manager, so the null test above must come first.
  if (!IsReady()) return Answer(onComplete, false);
  ads->ShowAdsReward([onComplete = std::move(onComplete)](bool earned) { Answer(onComplete, earned); });
}

bool RewardAdsAdapter::IsReady() const {
  const AdsManager* ads = AdsManager::Instance.Get();
  return !ads || ads->IsRewardedLoaded();
}

}  // namespace hush
