/*
 * Fills the shared Registry with the engine's types, then with the game's, by calling one free
 * function per subsystem in a fixed order. A static flag lets this happen once per process.
 */
#include "RegisterGameTypes.h"

#include "platform/RegisterPlatformTypes.h"
#include "platform/engine/Registry.h"

namespace hush {

// Each subsystem keeps its own list in src/<subsystem>/Register<Subsystem>.cpp.
void RegisterCore(Registry& registry);
// A new subsystem needs both a declaration here and a call in RegisterGameTypes.
void RegisterScoring(Registry& registry);
void RegisterSuperHit(Registry& registry);
void RegisterBuilding(Registry& registry);
void RegisterResidents(Registry& registry);
void RegisterDoors(Registry& registry);
void RegisterAchievements(Registry& registry);
void RegisterFuel(Registry& registry);
void RegisterWeapons(Registry& registry);
void RegisterAds(Registry& registry);
void RegisterShell(Registry& registry);

void RegisterGameTypes() {
  static bool registered = false;
  if (registered) return;
  // Set before the calls below, so a nested call made during registration returns at once instead
  // of starting over.
  registered = true;
  Registry& registry = Registry::Get();
  RegisterPlatformTypes(registry);
  // The hub comes first: later subsystems extend it with their services.
  RegisterCore(registry);
  RegisterScoring(registry);
  RegisterSuperHit(registry);
  RegisterBuilding(registry);
  RegisterResidents(registry);
  RegisterDoors(registry);
  RegisterAchievements(registry);
  RegisterFuel(registry);
  RegisterWeapons(registry);
  RegisterAds(registry);
  RegisterShell(registry);
}

}  // namespace hush
