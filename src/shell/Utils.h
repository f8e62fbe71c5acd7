#pragma once
// Utils: what the menus' and panels' buttons call, wired in the scenes: load
// a scene (through the loading scene), open a page or the store's rating
// page, send an analytics event, quit, pause and resume, close a panel later.
// The store comes from the ad service; the store addresses are scene-set.
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class Utils : public SceneScript {
 public:
  // --- operations (button wiring) ----------------------------------------------
  void LoadScene(std::string name);
  void OpenUrl(std::string url);
  void RateAppGP();
  void Analytics(std::string name);
  void Quit();
  void SetPause();
  void SetUnpause();
  void CloseObjectDelay(float delay);
  // Kept for the buttons that are wired to them; advertisements are asked for elsewhere.
  void ShowAds() {}
  void ShowAdsMissionEnd() {}
  void WatchVideoForSuperPower() {}

  // The rating page of this game on the Google Play web store.
  static std::string GooglePlayDetailsUrl(const std::string& storeBase, const std::string& applicationId);

  // --- scene-set fields (the build's store addresses) --------------------------
  std::string googlePlayBase = "https://play.google.com";
  std::string amazonProductUrl = "https://www.amazon.com/gp/mas/dl/android?p=org.hush.game";

 private:
  Routine CloseObject(float delay);
};

}  // namespace hush
