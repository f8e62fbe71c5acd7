#pragma once
// IRewardAds: how a game component asks for a rewarded advertisement and hears
// yes or no. The answer always comes, once, on the main thread: true when the
// advertisement was watched to the end (the reward is earned), false when it
// was skipped, failed, was not loaded or was replaced by a later request.
#include <functional>

namespace hush {

class IRewardAds {
 public:
  using OnComplete = std::function<void(bool rewarded)>;

  virtual ~IRewardAds() = default;
  virtual void ShowRewardAd(OnComplete onComplete) = 0;
};

}  // namespace hush
