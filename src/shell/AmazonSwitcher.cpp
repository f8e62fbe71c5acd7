/*
 * Sets the object's active state once, at Start, by comparing the ad service's market with the
 * scene's isAmazon flag.
 */
#include "shell/AmazonSwitcher.h"

#include "ads/AdsManager.h"
#include "platform/engine/Registry.h"

namespace hush {

void AmazonSwitcher::Start() {
  const AdsManager* ads = AdsManager::Instance.Get();
  gameObject().SetActive(ShownFor(ads && ads->GetMarket() == Market::Amazon));
}

HUSH_REGISTER(AmazonSwitcher) {
  type.Base<SceneScript>();
  type.Field("isAmazon", &AmazonSwitcher::isAmazon);
}

}  // namespace hush
