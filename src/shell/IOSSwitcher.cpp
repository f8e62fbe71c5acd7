/*
 * Sets the object's active state once, at Start, by comparing the ad service's market with the
 * scene's isIOS flag.
 */
#include "shell/IOSSwitcher.h"

#include "ads/AdsManager.h"
#include "platform/engine/Registry.h"

namespace hush {

void IOSSwitcher::Start() {
  const AdsManager* ads = AdsManager::Instance.Get();
  gameObject().SetActive(ShownFor(ads && ads->GetMarket() == Market::AppStore));
}

HUSH_REGISTER(IOSSwitcher) {
  type.Base<SceneScript>();
  type.Field("isIOS", &IOSSwitcher::isIOS);
}

}  // namespace hush
