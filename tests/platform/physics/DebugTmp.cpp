/*
 * Logs to stderr when a trigger zone reports the player entering and leaving, as the player is
 * placed inside and far below it twice; it asserts nothing.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "PhysicsTestKit.h"
namespace hush {
class DebugTmp : public PhysicsTest {};
class TimeLog : public SceneScript {
 public:
  void OnTriggerEnter(Collider&) override { fprintf(stderr, "enter t=%.4f\n", Time::time()); }
  void OnTriggerExit(Collider&) override { fprintf(stderr, "exit t=%.4f\n", Time::time()); }
};
TEST_F(DebugTmp, Toggle) {
  BoxCollider& zone = Zone("Corner", {0, 0, 0});
  zone.gameObject().AddComponent<TimeLog>();
  Player();
  // One fixed step follows each placement, before the next one.
  auto stand = [&](Vector3 p) { Player().transform().SetPosition(p); Step(1, Time::fixedDeltaTime()); };
  stand({0, 0, 0});
  stand({0, -100, 0});
  Seconds(0.5f);
  stand({0, 0, 0});
  stand({0, -100, 0});
  Seconds(1);
}
}
