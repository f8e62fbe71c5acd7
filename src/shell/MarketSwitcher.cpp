/*
 * Sets the object's active state once, at Start, from the flag that belongs to the ad service's
 * market.
 */
#include "shell/MarketSwitcher.h"

#include "ads/AdsManager.h"
#include "platform/engine/Registry.h"

namespace hush {

void MarketSwitcher::Start() {
  const AdsManager* ads = AdsManager::Instance.Get();
  // Settled before the switch, which needs the service to read a market. With only showOnAmazon
  // ticked, the object is hidden here.
  if (!ads) {
    gameObject().SetActive(showOnGoogle);
    return;
  }
  switch (ads->GetMarket()) {
    case Market::GooglePlay:
      gameObject().SetActive(showOnGoogle);
      break;
    case Market::AppStore:
      gameObject().SetActive(showOnAppstore);
      break;
    case Market::Amazon:
      gameObject().SetActive(showOnAmazon);
      break;
    default:
      break;  // a store this build does not know leaves the object as it is
  }
}

HUSH_REGISTER(MarketSwitcher) {
  type.Base<SceneScript>();
  type.Field("showOnAppstore", &MarketSwitcher::showOnAppstore);
  type.Field("showOnAmazon", &MarketSwitcher::showOnAmazon);
  type.Field("showOnGoogle", &MarketSwitcher::showOnGoogle);
}

}  // namespace hush
