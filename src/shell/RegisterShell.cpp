// The shell subsystem's registrations: one line per component type, data
// struct and static reset (see platform/engine/Registry.h and StaticState.h).
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"

namespace hush {

void RegisterShell(Registry& registry) {
  HUSH_ADD(registry, SceneLoader);
  HUSH_ADD_RESET(registry, SceneLoader);
  HUSH_ADD(registry, SplatchScreen);
  HUSH_ADD(registry, ScreenFader);
  HUSH_ADD(registry, Utils);
  HUSH_ADD(registry, AmazonSwitcher);
  HUSH_ADD(registry, IOSSwitcher);
  HUSH_ADD(registry, MarketSwitcher);
  HUSH_ADD(registry, settings);
  HUSH_ADD(registry, Version);
  HUSH_ADD(registry, AudioTimeScale);
  HUSH_ADD(registry, MenuNavigator);
  HUSH_ADD(registry, DeathScreen);
  HUSH_ADD(registry, PlayerGuide);
  HUSH_ADD(registry, UseHint);
  HUSH_ADD(registry, RateGameTime);
  HUSH_ADD_RESET(registry, RateGameTime);
  HUSH_ADD(registry, ButtomScale);
  HUSH_ADD(registry, Presentation);
  HUSH_ADD(registry, Rotatefan);
  HUSH_ADD(registry, Projectile);
  HUSH_ADD(registry, VideoOnSceneEnter);
}

}  // namespace hush
