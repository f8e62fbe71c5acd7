// The washer walks between its two points as its controller's states say,
// and between walks watches the player, upright, on the end it reached.
#include <gtest/gtest.h>

#include "AnimatedWorld.h"
#include "platform/math/MathExpect.h"
#include "residents/Washer.h"

namespace hush {
namespace {

using mathtest::Near;

// Stands 1 s, then walks for 2 s ("Walk" then "Walk 1", a second each).
const char* PACING = R"({"layers": [{"name": "Base", "default": "Stay",
  "states": [{"name": "Stay", "length": 1}, {"name": "Walk", "clip": "walk", "length": 1},
             {"name": "Walk 1", "clip": "walk", "length": 1}],
  "transitions": [{"from": "Stay", "to": "Walk", "hasExitTime": true, "exitTime": 1},
                  {"from": "Walk", "to": "Walk 1", "hasExitTime": true, "exitTime": 1},
                  {"from": "Walk 1", "to": "Stay", "hasExitTime": true, "exitTime": 1}]}]})";

const Vector3 END0{0, 0, 0}, END1{4, 0, 0};

class WasherTest : public AnimatedWorld {
 protected:
  Washer& Resident(const char* controller = PACING) {
    GameObject& root = Make("Washer");
    body = &Make("Body", END0, &root.transform()).transform();
    animator = &Animated(Make("Figure", {}, body), controller);
    Washer& washer = root.AddComponent<Washer>();
    washer.ch.Reset(body);
    for (const Vector3 p : {END0, END1}) washer.points.push_back(Ref<Transform>(&Make("End", p).transform()));
    return washer;
  }
  float Yaw() const { return body->eulerAngles().y; }

  Transform* body = nullptr;
  Animator* animator = nullptr;
};

TEST_F(WasherTest, EachWalkingStateCarriesTheBodyHalfTheWay) {
  Resident();
  Step();
  const struct {
    const char* state;
    float normalizedTime;
    float expectedX;
  } cases[] = {{"Walk", 0, 0},   {"Walk", 0.5f, 1},   {"Walk", 1, 2},
               {"Walk 1", 0, 2}, {"Walk 1", 0.5f, 3}, {"Walk 1", 1.6f, 4}};  // past its end: on the end
  for (const auto& c : cases) {
    animator->Play(c.state, 0, c.normalizedTime);
    animator->speed = 0;  // hold the state where it was put
    Step();
    EXPECT_TRUE(Near(body->position(), {c.expectedX, 0, 0}, 1e-4f)) << c.state << " at " << c.normalizedTime;
  }
}

TEST_F(WasherTest, PacesThereAndBackWatchingThePlayerBetweenWalks) {
  Resident();
  Eyes({2, 1.6f, -5});  // south of the walk
  Seconds(0.95f);       // standing at its first end
  EXPECT_TRUE(Near(body->position(), END0, 1e-4f));
  Seconds(1.55f);                             // 2.5 s: three quarters of the first walk
  EXPECT_NEAR(body->position().x, 3, 0.25f);  // each state change waits a frame
  EXPECT_NEAR(Yaw(), 90, 1) << "it faces where it goes";
  Seconds(1);  // 3.5 s: standing at the far end
  EXPECT_TRUE(Near(body->position(), END1, 1e-4f));
  EXPECT_GT(Yaw(), 95) << "turning from east towards the player, south-west of it";
  EXPECT_LT(Yaw(), 202);
  Seconds(2);  // 5.5 s: three quarters of the way back
  EXPECT_NEAR(body->position().x, 1, 0.25f);
  EXPECT_NEAR(Yaw(), 270, 1);
  Seconds(1);  // 6.5 s: standing again
  EXPECT_TRUE(Near(body->position(), END0, 1e-4f)) << "back on the first end";
}

TEST_F(WasherTest, StandingItKeepsFacingThePlayerUprightAndStaysOnItsEnd) {
  Resident(
      R"({"layers": [{"name": "Base", "default": "Stay", "states": [{"name": "Stay", "length": 1, "loop": true}]}]})");
  Eyes({-3, 8, 3});  // high above to the north-west
  Seconds(10);
  EXPECT_TRUE(Near(body->position(), END0, 1e-4f));
  EXPECT_NEAR(Yaw(), 315, 1);
  EXPECT_NEAR(Vector3::Angle(body->up(), Vector3::up()), 0, 1e-3f) << "it turns about the vertical only";
}

// The stand pulls the body onto the end, two metres a second, never past it.
TEST_F(WasherTest, TheStandAfterAWalkPullsTheBodyOntoTheEndItReached) {
  Resident();
  Step();
  animator->Play("Walk 1", 0, 0.8f);  // left short of the far end
  animator->speed = 0;
  Step();
  ASSERT_NEAR(body->position().x, 3.6f, 1e-3f);
  animator->Play("Stay");
  Step(1, 0.1f);
  EXPECT_NEAR(body->position().x, 3.8f, 1e-3f);
  Step(3, 0.1f);
  EXPECT_TRUE(Near(body->position(), END1, 1e-4f));
}

TEST_F(WasherTest, WithoutItsTwoPointsItSaysSoOnceAndStandsStill) {
  Washer& washer = Resident();
  washer.points.pop_back();
  body->SetPosition({1, 0, 1});
  Seconds(4);
  EXPECT_TRUE(Near(body->position(), {1, 0, 1}, 1e-5f));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Washer needs a body and two points"));
}

}  // namespace
}  // namespace hush
