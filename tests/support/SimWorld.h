#pragma once
// SimWorld: the test fixture for anything that lives in a scene. It gives each
// test a fresh engine with clean process-wide state, a temporary data folder,
// recorders for log, analytics and pref writes, and exact frame stepping.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneScript.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/LogRecorder.h"

namespace hush {

class SimWorld : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1.0f / 60.0f;
  static constexpr Vector3 FAR_AWAY{0, -1000, 0};

  SimWorld();
  ~SimWorld() override;

  // --- building --------------------------------------------------------------
  GameObject& Make(const std::string& name, Vector3 position = {}, Transform* parent = nullptr);
  template <class T> T& Make(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
    return Make(name, position, parent).AddComponent<T>();
  }

  // --- stepping ----------------------------------------------------------------
  void Step(int frames = 1, float dt = FRAME);
  void Seconds(float seconds, float dt = FRAME);

  // --- the player, triggers and buttons ---------------------------------------------
  // The object tagged "Player" (made on first use: a capsule collider far from everything).
  GameObject& Player();
  // Puts the player at the centre of the trigger's world bounds and runs one physics step.
  void Enter(GameObject& trigger);
  // Puts the player far away and runs one physics step.
  void Leave(GameObject& trigger);
  // Clicks the UI button (or toggle) on the object, as a finger would.
  void Press(GameObject& button);

  // --- recorders ---------------------------------------------------------------------
  std::vector<std::string> prefWrites;  // "key=value"
  std::filesystem::path dataFolder;
  LogRecorder log;
  AnalyticsRecorder analytics;
  Engine engine;

 private:
  int _prefListener = 0;
};

}  // namespace hush
