#pragma once
// RewardAdsAdapter: IRewardAds on top of the app's AdsManager. The super hit
// HUD and the fuel HUD each hold one. In a scene without an advertising
// service (a test scene, a build without ads) the reward is granted at once.
#include "superhit/IRewardAds.h"

namespace hush {

class RewardAdsAdapter : public IRewardAds {
 public:
  void ShowRewardAd(OnComplete onComplete) override;
  // True without an advertising service, else whether a rewarded advertisement is loaded.
  bool IsReady() const;
};

}  // namespace hush
