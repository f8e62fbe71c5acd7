#pragma once
// GameController: the hub of a playable scene. At creation it publishes itself
// as Instance and finds the scene's single services, so every interactive
// object reaches the score, the weapons, the achievements, the food, the
// clues and the player through one place. It also keeps the two progress
// counters: calmed neighbours (shown as a fraction) and eliminated noise
// sources (the tenth hands the player the senior's key, the last one opens
// the way to the end).
//
// Services of subsystems that come later are held as Ref<Component> and
// found by their registered type name (a component whose type is, or derives
// from, that name), so a new subsystem only has to register its type for the
// hub to find it; scene references to them should name the type
// ("@/Hub:Achievements"). Calls into them go through the Registry by name.
#include <cstdint>
#include <string>

#include "platform/engine/SceneScript.h"

namespace hush {

class ScoreService;
class Text;

class GameController : public SceneScript {
 public:
  // The hub of the current scene; the last one created wins. Reads as empty
  // once its scene is gone, so never keep it across scenes.
  static inline Ref<GameController> Instance;

  // --- lifecycle ---------------------------------------------------------------
  void Awake() override;

  // --- operations --------------------------------------------------------------
  // One more neighbour calmed (the cat fed, a dog fed or knocked out).
  void CountCalmedNeighbor();
  // One more noise source silenced.
  void CountEliminatedNoiseSources();

  // --- scene-set fields ----------------------------------------------------------
  Ref<Component> superHit;  // SuperHitService; scene-set only, read by the kit's killing blow
  Ref<ScoreService> scoreService;
  Ref<Component> weaponSelector;  // circle
  Ref<Component> achievements;    // Achievements
  Ref<Component> playerWeapons;   // PlayerWeapons
  Ref<Component> soundsOnFloor;   // SoundsOnFloor
  Ref<Component> food;            // Food
  Ref<Component> keyManager;      // KeyManager
  Ref<Component> codePanel;       // CodePanel
  Ref<Component> paper;           // Paper
  Ref<Transform> player;
  Ref<GameObject> gameOverTrigger;  // inactive until the last noise source falls silent
  int32_t allNeighborsCount = 0;
  int32_t calmedNeighborsCount = 0;
  Ref<Text> neighborsCountText;
  int32_t eliminatedNoiseSourcesCount = 0;
  int32_t allNoiseSourcesCount = 0;
  Ref<Component> seniorKey;  // KeyHandIK, switched on at the tenth elimination

  // The number of eliminations that makes the senior hold out the key.
  static constexpr int32_t KEY_HAND_ELIMINATIONS = 10;

 private:
  void FindServices();
  void ShowNeighbors();
};

}  // namespace hush
