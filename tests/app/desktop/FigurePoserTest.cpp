// Greybox figures show what their animation does: walking bobs and leans,
// death lies the body on the floor, a hand goal raises an arm to it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/desktop/FigurePoser.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/math/MathExpect.h"
#include "support/SimWorld.h"
#include "weapons/KeyHandIK.h"
#include "weapons/KeyManager.h"

namespace hush {
namespace {

using mathtest::Near;

// Plays animations on simulated figures and checks the pose worked out for their greybox bodies. A
// test gets an animator from Resident, sets parameters, goals or a look, steps the world where a
// state has to change, then asks FigurePoser for the pose and sends points of the standing body
// through it. Offset can also be asked directly with an action, a phase and bounds, which needs no
// animator. In this controller Walk leads from Idle to Moving, and Die leads to Dead from any
// state.
const char* CONTROLLER = R"({
  "parameters": [{"name": "Walk", "type": "bool"}, {"name": "Die", "type": "trigger"}],
  "layers": [{"name": "Base", "default": "Idle", "ikPass": true,
    "states": [{"name": "Idle", "length": 2, "loop": true},
               {"name": "Moving", "clip": "walk_cycle", "length": 1, "loop": true},
               {"name": "Dead", "clip": "death", "length": 1}],
    "transitions": [{"from": "Idle", "to": "Moving", "conditions": [{"param": "Walk", "mode": "if"}]},
                    {"from": "Any", "to": "Dead", "conditions": [{"param": "Die", "mode": "if"}]}]}]})";

// A resident 1.8 m tall and 0.6 m across, feet on its origin.
const Bounds BODY = Bounds::FromMinMax({-0.3f, 0, -0.3f}, {0.3f, 1.8f, 0.3f});

// Resident supplies a figure with a working animator, and Posed shows where a point of its
// standing body ends up.
class FigurePoserTest : public SimWorld {
 protected:
  Animator& Resident(Vector3 at = {}) {
    GameObject& figure = Make("Resident", at);
    std::string error;
    auto& animator = figure.AddComponent<Animator>();
    // Parsed afresh for each figure, so a test may drop its controller without touching another's.
    animator.controller = AnimatorController::FromJson(nlohmann::json::parse(CONTROLLER), "resident", error);
    // An ASSERT returns without a value and so cannot stand in a function that returns a
    // reference.
    EXPECT_TRUE(animator.controller) << error;
    return animator;
  }
  // Takes a point measured from the figure's feet. For a figure at the origin that is also its
  // world position.
  static Vector3 Posed(const FigurePose& pose, Vector3 p) { return pose.offset.MultiplyPoint3x4(p); }
};

// Pairs of clip and state names with the action they should give. Upper and lower case are treated
// alike, a longer form such as Walking still counts, and the state name decides when the clip is
// empty.
TEST_F(FigurePoserTest, ClipAndStateNamesPickTheAction) {
  const struct {
    const char* clip;
    const char* state;
    FigureAction expected;
  } cases[] = {
      {"walk_cycle", "Idle", FigureAction::Walk},
      {"", "Walking", FigureAction::Walk},
      {"Run", "", FigureAction::Run},
      {"DogBarking", "", FigureAction::Shout},
      {"", "Dead", FigureAction::LieDown},
      {"sleeping", "", FigureAction::LieDown},
      {"cat_eating", "", FigureAction::Bend},
      {"SitDown", "", FigureAction::Sit},
      {"Jump High", "", FigureAction::Shout},
      {"Attack", "", FigureAction::Shout},
      {"flighty", "", FigureAction::Bend},
      {"happy", "", FigureAction::Sit},
      {"run", "Dead", FigureAction::Run},      // the clip speaks first
      {"position", "", FigureAction::Idle},    // words, not letters: no "sit" in it
      {"beat", "repeat", FigureAction::Idle},  // nor "eat"
      {"", "", FigureAction::Idle},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FigurePoser::ActionFor(c.clip, c.state), c.expected)
        << "clip '" << c.clip << "' state '" << c.state << "'";
}

TEST_F(FigurePoserTest, WalkingLeansTheHeadForwardAndKeepsTheFeetDown) {
  Animator& animator = Resident();
  animator.SetBool("Walk", true);
  // Enough frames to leave Idle and get well into the walk clip.
  Step(20);
  const FigurePose pose = FigurePoser::Pose(animator, BODY);
  EXPECT_EQ(pose.action, FigureAction::Walk);
  const Vector3 head = Posed(pose, {0, 1.8f, 0});
  const Vector3 feet = Posed(pose, {0, 0, 0});
  // At a height of 1.8 this asks for a lean of a little over 3 degrees.
  EXPECT_GT(head.z, 0.1f);
  EXPECT_NEAR(head.y, 1.8f, 0.1f);
  // The feet keep their place, so the lean has to pivot there and not at the body's middle.
  EXPECT_NEAR(feet.z, 0, 1e-4f);
  // The bob may lift the feet but not push them through the floor; the slack is for rounding.
  EXPECT_GE(feet.y, -1e-4f);
}

// Samples one cycle in about twenty steps straight from Offset, so state changes and frame timing
// play no part.
TEST_F(FigurePoserTest, WalkingBobsAsTheClipPlays) {
  // Starting beyond any real height lets the first sample replace both values.
  float lowest = 1e9f, highest = -1e9f;
  for (float phase = 0; phase < 1; phase += 0.05f) {
    const float y = FigurePoser::Offset(FigureAction::Walk, phase, BODY).MultiplyPoint3x4({0, 0, 0}).y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  EXPECT_NEAR(lowest, 0, 1e-4f);
  EXPECT_GT(highest - lowest, 0.03f);
}

TEST_F(FigurePoserTest, TheDeadLieOnTheFloor) {
  Animator& animator = Resident();
  animator.SetTrigger("Die");
  Step(2);
  const FigurePose pose = FigurePoser::Pose(animator, BODY);
  // The corner checks below mean nothing unless the figure is lying down.
  ASSERT_EQ(pose.action, FigureAction::LieDown);
  float lowest = 1e9f, highest = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner number choose the side in x, y and z: corner 5, binary 101, is
    // x 0.3, y 0, z 0.3.
    const Vector3 p = Posed(pose, {corner & 1 ? 0.3f : -0.3f, corner & 2 ? 1.8f : 0.0f, corner & 4 ? 0.3f : -0.3f});
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
  }
  // Tipping back by 90 degrees about the feet turns the depth of -0.3 to 0.3 into height. The pose
  // must therefore also lift the body by 0.3, so that it spans 0 to 0.6.
  EXPECT_NEAR(lowest, 0, 1e-3f);                           // resting on the floor, not in it
  EXPECT_NEAR(highest, 0.6f, 1e-3f);                       // as high as the body is deep
  EXPECT_NEAR(Posed(pose, {0, 1.8f, 0}).z, -1.8f, 1e-3f);  // fell on its back
}

// A dog is longer than it is tall: knocked out, it lies on its side, not on its tail.
TEST_F(FigurePoserTest, AnAnimalLiesOnItsSideOnTheFloor) {
  // 0.3 wide, 0.7 tall and 0.8 long. Being longer than tall is what selects the roll onto the
  // side.
  const Bounds dog = Bounds::FromMinMax({-0.15f, 0, -0.4f}, {0.15f, 0.7f, 0.4f});
  // Phase 0 already gives the full lying pose.
  const Matrix4x4 pose = FigurePoser::Offset(FigureAction::LieDown, 0, dog);
  float lowest = 1e9f, highest = -1e9f, front = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p =
        pose.MultiplyPoint3x4({corner & 1 ? 0.15f : -0.15f, corner & 2 ? 0.7f : 0.0f, corner & 4 ? 0.4f : -0.4f});
    lowest = std::min(lowest, p.y);
    highest = std::max(highest, p.y);
    front = std::max(front, p.z);
  }
  EXPECT_NEAR(lowest, 0, 1e-3f);
  EXPECT_NEAR(highest, 0.3f, 1e-3f) << "as high as the dog is wide";
  // Rolling about the length axis leaves z unchanged; falling on its back would have moved the
  // front.
  EXPECT_NEAR(front, 0.4f, 1e-3f) << "the head stays where it pointed";
}

TEST_F(FigurePoserTest, AHandGoalRaisesThatArmToIt) {
  // Away from the origin, so a goal wrongly measured from the figure would miss.
  Animator& animator = Resident({5, 0, 2});
  Step(1);
  const Vector3 goal{5.4f, 2.2f, 2.6f};
  animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
  animator.SetIKPosition(AvatarIKGoal::RightHand, goal);
  // The goal is read as it stands on the animator, with no step after setting it.
  const FigurePose pose = FigurePoser::Pose(animator, BODY);
  ASSERT_EQ(pose.arms.size(), 1u);
  EXPECT_TRUE(Near(pose.arms[0].hand, goal, 1e-3f));
  EXPECT_GT(pose.arms[0].shoulder.x, 5);  // the right side
  // The shoulder sits at about four fifths of the body's height, here 1.44.
  EXPECT_NEAR(pose.arms[0].shoulder.y, 0.8f * 1.8f, 0.1f);

  animator.SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
  const FigurePose half = FigurePoser::Pose(animator, BODY);
  ASSERT_EQ(half.arms.size(), 1u);
  // At half weight the hand stops between hanging and the goal, at least 0.1 below 2.2.
  EXPECT_LT(half.arms[0].hand.y, goal.y - 0.1f);  // part way up from hanging
}

// The senior's key hand drives the left-hand goal in the IK pass: her left
// arm reaches out to the giving pose, and both hands hang once it is done.
TEST_F(FigurePoserTest, TheKeyHandReachesTheSeniorsLeftArmOut) {
  Animator& animator = Resident({2, 0, 0});
  auto& hand = animator.gameObject().AddComponent<KeyHandIK>();
  // Target starts where Rest is, so an arm found at the giving pose must have moved there.
  hand.left = &Make("Target", {1.8f, 1.0f, 0.2f}).transform();
  hand.a = &Make("Rest", {1.8f, 1.0f, 0.2f}).transform();
  hand.b = &Make("Giving", {1.9f, 1.3f, 1.0f}).transform();
  hand.speed = 2;
  hand.EnableKeyHand();
  hand.ChangeGiving();
  // Long enough at this speed for the hand to arrive, since the check allows only a millimetre.
  Seconds(1);
  const FigurePose pose = FigurePoser::Pose(animator, BODY);
  ASSERT_EQ(pose.arms.size(), 1u);
  EXPECT_TRUE(Near(pose.arms[0].hand, {1.9f, 1.3f, 1.0f}, 1e-3f));
  EXPECT_LT(pose.arms[0].shoulder.x, 2) << "the left side";
  KeyManager::keyHave = true;  // the player took the key
  // The same call that reached out now ends the giving, because keyHave is set.
  hand.ChangeGiving();
  Seconds(1);
  EXPECT_TRUE(hand.dis) << "back, and done for good";
  EXPECT_TRUE(FigurePoser::Pose(animator, BODY).arms.empty()) << "the animation poses the arm again";
}

TEST_F(FigurePoserTest, TheHeadTurnsByTheLooksWeightButNotRoundToTheBack) {
  Animator& animator = Resident();
  Make("Head", {0, 1.7f, 0}, &animator.transform());
  Step(1);
  // Having a head is not enough: without a look weight the pose names no bone to turn.
  EXPECT_EQ(FigurePoser::Pose(animator, BODY).head.bone, nullptr) << "no look, no turn";
  const Vector3 nose{0, 1.7f, 0.2f};
  // The first two targets lie at 45 degrees, the third at 90 and the last at 180. The weight
  // scales the turn, and 80 degrees is the most it reaches.
  const struct {
    Vector3 target;
    float weight;
    float expectedDegrees;
  } cases[] = {
      {{5, 1.7f, 5}, 1, 45},        // half right
      {{5, 1.7f, 5}, 0.5f, 22.5f},  // half the weight, half the turn
      {{5, 1.7f, 0}, 1, 80},        // right round: as far as a neck goes
      {{0, 1.7f, -5}, 1, 80},       // behind: no further either
  };
  for (const auto& c : cases) {
    animator.SetLookAtWeight(c.weight, 0, 1, 1, 0);
    animator.SetLookAtPosition(c.target);
    const FigurePose pose = FigurePoser::Pose(animator, BODY);
    ASSERT_NE(pose.head.bone, nullptr);
    // Taking away the head's centre leaves just the direction of the nose. The angle has no sign,
    // so this checks how far the head turns, not to which side.
    const Vector3 turned = pose.head.turn.MultiplyPoint3x4(nose) - Vector3{0, 1.7f, 0};
    EXPECT_NEAR(Vector3::Angle({0, 0, 1}, turned), c.expectedDegrees, 1) << c.target.x << "," << c.target.z;
  }
}

TEST_F(FigurePoserTest, AnAnimationClipPlayerPosesToo) {
  GameObject& dog = Make("Dog");
  auto& animation = dog.AddComponent<Animation>();
  animation.clips = {{"bark", 1, 1, WrapMode::Loop}, {"dead", 1, 1, WrapMode::ClampForever}};
  animation.Play("dead");
  Step(1);
  // An Animation counts as a driver just as an Animator does.
  EXPECT_EQ(FigurePoser::DriverOf(dog.transform()), &animation);
  EXPECT_EQ(FigurePoser::PoseOf(animation, BODY).action, FigureAction::LieDown);
}

TEST_F(FigurePoserTest, OnlyALiveDriverPosesItsRenderers) {
  Animator& animator = Resident();
  GameObject& body = Make("Body", {0, 0.9f, 0}, &animator.transform());
  // The body has no animator of its own; the search finds the one on its parent.
  EXPECT_EQ(FigurePoser::DriverOf(body.transform()), &animator);
  animator.SetEnabled(false);
  EXPECT_EQ(FigurePoser::DriverOf(body.transform()), nullptr);
  // Enabled again first, so that the next null can come only from the missing controller.
  animator.SetEnabled(true);
  animator.controller.reset();  // inert without a controller
  EXPECT_EQ(FigurePoser::DriverOf(body.transform()), nullptr);
}

}  // namespace
}  // namespace hush
