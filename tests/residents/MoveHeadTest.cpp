// A resident's head turns to the player while the player is in front of it;
// a watching object faces the player outright.
#include <gtest/gtest.h>

#include "AnimatedWorld.h"
#include "platform/math/MathExpect.h"
#include "residents/LookOnPlayer.h"
#include "residents/MoveHead.h"

namespace hush {
namespace {

const char* STANDING = R"({"layers": [{"name": "Base", "default": "Stand", "ikPass": true,
  "states": [{"name": "Stand", "length": 1, "loop": true}]}]})";

class MoveHeadTest : public AnimatedWorld {
 protected:
  MoveHead& Resident() {
    GameObject& figure = Make("Senior");  // faces +Z
    animator = &Animated(figure, STANDING);
    head = &Make("Head", {0, 1.7f, 0}, &figure.transform()).transform();
    return figure.AddComponent<MoveHead>();
  }
  // The player's eyes at `degrees` above the head's level, seen from the face's tilted line.
  void PlayerAt(float degreesFromTheFacesLine) {
    const Vector3 face = (Vector3{0, 0, 1} + 1.5f * Vector3::up()).Normalized();
    const Vector3 side = Quaternion::AngleAxis(degreesFromTheFacesLine, Vector3::right()) * face;
    Eyes(head->position() + side * 3);
  }

  Animator* animator = nullptr;
  Transform* head = nullptr;
};

TEST_F(MoveHeadTest, ThePlayerInFrontBringsTheLookInOverAThirdOfASecond) {
  MoveHead& look = Resident();
  Eyes({0, 1.6f, 3});
  Step();
  EXPECT_GT(look.lookWeight(), 0);
  Seconds(2);
  EXPECT_NEAR(look.lookWeight(), 1, 0.01f);
  EXPECT_NEAR(animator->lookAt().weight, look.lookWeight(), 0.06f);
  EXPECT_EQ(animator->lookAt().position, (Vector3{0, 1.6f, 3})) << "at the player's eyes";
  EXPECT_FLOAT_EQ(animator->lookAt().headWeight, 1);
  EXPECT_FLOAT_EQ(animator->lookAt().bodyWeight, 0);

  Eyes({0, 1.6f, -3});  // walks round behind
  Seconds(2);
  EXPECT_LT(look.lookWeight(), 0.01f);
}

TEST_F(MoveHeadTest, SeventySixDegreesIsAlreadyOutOfSight) {
  MoveHead& look = Resident();
  Step();
  const struct {
    float degrees;
    float weight;
  } cases[] = {{75.5f, 1}, {76.0f, 0}, {-75.5f, 1}, {-80, 0}};
  for (const auto& c : cases) {
    PlayerAt(c.degrees);
    EXPECT_FLOAT_EQ(look.TargetWeight(), c.weight) << c.degrees << " degrees";
  }
}

TEST_F(MoveHeadTest, SwitchedOffTheHeadStaysStill) {
  MoveHead& look = Resident();
  look.dis = true;
  Eyes({0, 1.6f, 3});
  Seconds(2);
  EXPECT_FLOAT_EQ(look.lookWeight(), 0);
  EXPECT_FLOAT_EQ(animator->lookAt().weight, 0);
  look.dis = false;  // as the key hand does
  Seconds(2);
  EXPECT_GT(animator->lookAt().weight, 0.9f);
  look.dis = true;
  Step();
  EXPECT_FLOAT_EQ(animator->lookAt().weight, 0) << "let go, not left turned";
  look.dis = false;
  Step();
  look.SetEnabled(false);
  EXPECT_FLOAT_EQ(animator->lookAt().weight, 0);
}

TEST_F(MoveHeadTest, LookOnPlayerFacesThePlayerPitchIncluded) {
  auto& lamp = Make<LookOnPlayer>("Lamp", {2, 3, 2});
  Eyes({2, 1, 4});  // below and ahead
  Step();
  EXPECT_TRUE(mathtest::Near(lamp.transform().forward(), Vector3{0, -2, 2}.Normalized(), 1e-4f));
}

}  // namespace
}  // namespace hush
