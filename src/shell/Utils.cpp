/*
 * Gives scene buttons plain methods to call, each passing the request on to a loader or platform
 * service. Most finish within the call; CloseObjectDelay starts a routine and returns at once.
 * RateAppGP is the one with a choice to make: it asks the ads manager for the market and opens the
 * matching store page, built from the application's identifier for Google Play.
 */
#include "shell/Utils.h"

#include <cctype>

#include "ads/AdsManager.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/UrlOpener.h"
#include "shell/SceneLoader.h"

namespace hush {
namespace {

// Query values keep letters, digits and "-._~"; anything else is escaped.
std::string QueryEscape(const std::string& value) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned: std::isalnum is undefined for negative values other than EOF, and
  // the shift would give a negative index into HEX. A space (0x20) becomes %20, while the dots of
  // an application id stay as they are.
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
      out += static_cast<char>(c);
    else
      out += {'%', HEX[c >> 4], HEX[c & 15]};
  }
  return out;
}

}  // namespace

void Utils::LoadScene(std::string name) { SceneLoader::LoadScene(name); }

void Utils::OpenUrl(std::string url) { UrlOpener::Open(url); }

std::string Utils::GooglePlayDetailsUrl(const std::string& storeBase, const std::string& applicationId) {
  // Trailing slashes are dropped, so a base set with or without one gives the same address.
  std::string base = storeBase;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/store/apps/details?id=" + QueryEscape(applicationId);
}

void Utils::RateAppGP() {
  const AdsManager* ads = AdsManager::Instance.Get();
  // Without an ads manager the market is unknown and the button does nothing, as for the markets
  // not listed below.
  if (!ads) return;
  switch (ads->GetMarket()) {
    case Market::GooglePlay:
      UrlOpener::Open(GooglePlayDetailsUrl(googlePlayBase, Application::identifier()));
      break;
    case Market::Amazon:
      UrlOpener::Open(amazonProductUrl);
      break;
    default:
      break;
  }
}

// A name before :: is looked up only among types and namespaces, so this finds the service and not
// the method of the same name.
void Utils::Analytics(std::string name) { Analytics::CustomEvent(std::move(name)); }

void Utils::Quit() { Application::Quit(); }

// Not 0: code that asks whether the game runs compares with this exact value.
void Utils::SetPause() { Time::SetTimeScale(Time::PAUSED); }

// Goes to normal speed, not to whatever scale was set before the pause.
void Utils::SetUnpause() { Time::SetTimeScale(1); }

void Utils::CloseObjectDelay(float delay) { StartRoutine(CloseObject(delay)); }

Routine Utils::CloseObject(float delay) {
  co_await WaitForSeconds(delay);
  // Deactivates the object this component sits on, so the component belongs on the panel to be
  // closed.
  gameObject().SetActive(false);
}

HUSH_REGISTER(Utils) {
  type.Base<SceneScript>();
  type.Field("googlePlayBase", &Utils::googlePlayBase);
  type.Field("amazonProductUrl", &Utils::amazonProductUrl);
  type.Op("LoadScene", &Utils::LoadScene);
  type.Op("OpenUrl", &Utils::OpenUrl);
  type.Op("RateAppGP", &Utils::RateAppGP);
  type.Op("Analytics", &Utils::Analytics);
  type.Op("Quit", &Utils::Quit);
  type.Op("SetPause", &Utils::SetPause);
  type.Op("SetUnpause", &Utils::SetUnpause);
  type.Op("CloseObjectDelay", &Utils::CloseObjectDelay);
  type.Op("ShowAds", &Utils::ShowAds);
  type.Op("ShowAdsMissionEnd", &Utils::ShowAdsMissionEnd);
  type.Op("WatchVideoForSuperPower", &Utils::WatchVideoForSuperPower);
}

}  // namespace hush
