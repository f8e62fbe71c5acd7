#pragma once
// GameController: the hub of a playable scene. At creation it publishes itself
// as Instance and finds the scene's single services, so every interactive
// object reaches the score, the weapons, the achievements, the food, the
// clues and the player through one place. It also keeps the two progress
// counters: calmed neighbours (shown as a fraction) and eliminated noise
// sources (the tenth hands the player the senior's key, the last one opens
// the way to the end).
//
// The services are typed references. Most classes belong to subsystems above
// core, so they are only declared here: the subsystem that owns one gives the
// hub its scene field and its search in its registration function
// (HubService in core/HubService.h). Code that sees the class uses the
// reference directly (hub->playerWeapons->...); code below that subsystem
// reaches it through an interface it declares itself
// (hub->playerWeapons.As<WeaponInventory>()). The two services the hub's own
// code calls are typed by bases declared in core (SuperHitSource,
// SeniorKeyHand). A service whose subsystem is not built yet stays empty and
// its steps are skipped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SeniorKeyHand.h"
#include "core/SuperHitSource.h"
#include "platform/engine/SceneScript.h"

namespace hush {

class Achievements;
class CodePanel;
class Food;
class KeyManager;
class Paper;
class PlayerWeapons;
class ScoreService;
class SoundsOnFloor;
class Text;
class circle;

class GameController : public SceneScript {
 public:
  // The hub of the current scene; the last one created wins. Reads as empty
  // once its scene is gone, so never keep it across scenes.
  static inline Ref<GameController> Instance;

  // How a service fills its empty reference at Awake (added by HubService).
  using ServiceSearch = std::function<void(GameController&)>;
  static void AddServiceSearch(ServiceSearch search) { ServiceSearches().push_back(std::move(search)); }

  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  // One more neighbour calmed (the cat fed, a dog fed or knocked out).
  void CountCalmedNeighbor();
  // One more noise source silenced.
  void CountEliminatedNoiseSources();

  // --- scene-set fields ----------------------------------------------------------
  Ref<SuperHitSource> superHit;  // SuperHitService; scene-set only, read by the kit's killing blow
  Ref<ScoreService> scoreService;
  Ref<circle> weaponSelector;
  Ref<Achievements> achievements;
  Ref<PlayerWeapons> playerWeapons;
  Ref<SoundsOnFloor> soundsOnFloor;
  Ref<Food> food;
  Ref<KeyManager> keyManager;
  Ref<CodePanel> codePanel;
  Ref<Paper> paper;
  Ref<Transform> player;
  Ref<GameObject> gameOverTrigger;  // inactive until the last noise source falls silent
  int32_t allNeighborsCount = 0;
  int32_t calmedNeighborsCount = 0;
  Ref<Text> neighborsCountText;
  int32_t eliminatedNoiseSourcesCount = 0;
  int32_t allNoiseSourcesCount = 0;
  Ref<SeniorKeyHand> seniorKey;  // KeyHandIK; scene-set only, switched on at the tenth elimination

  // The number of eliminations that makes the senior hold out the key.
  static constexpr int32_t KEY_HAND_ELIMINATIONS = 10;

 private:
  static std::vector<ServiceSearch>& ServiceSearches() {
    static std::vector<ServiceSearch> searches;
    return searches;
  }
  void FindServices();
  void ShowNeighbors();
};

}  // namespace hush
