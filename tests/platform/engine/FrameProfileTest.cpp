// The frame profile charges each phase's wall time to that phase alone: a
// script's slow Update shows under Update, a slow trigger call under trigger
// calls and not under the physics step around it.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/FrameProfile.h"
#include "platform/engine/SceneScript.h"
#include "platform/physics/BoxCollider.h"

namespace hush {
namespace {

using namespace std::chrono_literals;
constexpr int64_t MS = 1000000;

class Sleeper : public SceneScript {
 public:
  void FixedUpdate() override { std::this_thread::sleep_for(2ms); }
  void Update() override { std::this_thread::sleep_for(1ms); }
  void OnTriggerStay(Collider&) override { std::this_thread::sleep_for(3ms); }
};

TEST(FrameProfileTest, EachPhaseIsChargedWithItsOwnTimeOnly) {
  Engine engine;
  GameObject& zone = GameObject::Create("Zone");
  zone.AddComponent<BoxCollider>().isTrigger = true;
  zone.AddComponent<Sleeper>();
  GameObject::Create("Visitor").AddComponent<BoxCollider>();
  engine.Frame(0.02f);  // the pair begins; Stay comes from the next step on

  FrameProfile profile;
  FrameProfile::SetActive(&profile);
  for (int i = 0; i < 3; ++i) engine.Frame(0.02f);  // one fixed step a frame
  FrameProfile::SetActive(nullptr);
  const int64_t calls = profile.Nanoseconds(FramePhase::TriggerCalls);
  engine.Frame(0.02f);  // not profiled
  EXPECT_EQ(profile.Nanoseconds(FramePhase::TriggerCalls), calls);

  EXPECT_EQ(profile.frames(), 3);
  EXPECT_GE(profile.Nanoseconds(FramePhase::FixedUpdate), 3 * 2 * MS);
  EXPECT_GE(profile.Nanoseconds(FramePhase::Update), 3 * 1 * MS);
  EXPECT_GE(profile.Nanoseconds(FramePhase::TriggerCalls), 3 * 3 * MS);
  EXPECT_LT(profile.Nanoseconds(FramePhase::FixedSystems), 1 * MS) << "the trigger calls are not the systems' own time";
  EXPECT_LT(profile.Nanoseconds(FramePhase::PhysicsStep), 1 * MS);

  std::ostringstream table;
  profile.Print(table, 50);
  EXPECT_NE(table.str().find("trigger calls"), std::string::npos) << table.str();
  EXPECT_NE(table.str().find("frames, total"), std::string::npos) << table.str();
}

}  // namespace
}  // namespace hush
