// Animator state machines as game code drives them: parameters, transitions
// (bool, trigger, float, int, exit time), state info, root motion and IK.
#include <gtest/gtest.h>
#include <fstream>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Registry.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using json = nlohmann::json;

// A dog: idles, walks while "Walk" is set, runs above a speed, barks on a
// trigger, sits for a mood number, and a one-shot "Shake" that ends itself.
const json DOG = json::parse(R"({
  "parameters": [
    {"name": "Walk", "type": "bool"},
    {"name": "Bark", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 0},
    {"name": "Mood", "type": "int", "default": 1},
    {"name": "Shake", "type": "trigger"}
  ],
  "layers": [
    {"name": "Base", "default": "Idle", "ikPass": true,
     "states": [
       {"name": "Idle", "length": 2, "loop": true},
       {"name": "Walk", "length": 1, "loop": true, "velocity": [0, 0, 2]},
       {"name": "Run", "length": 0.5, "loop": true, "velocity": [0, 0, 6]},
       {"name": "Bark", "length": 0.5},
       {"name": "Sit", "length": 1, "loop": true},
       {"name": "Shake", "length": 1}
     ],
     "transitions": [
       {"from": "Idle", "to": "Walk", "conditions": [{"param": "Walk", "mode": "if"}]},
       {"from": "Walk", "to": "Idle", "conditions": [{"param": "Walk", "mode": "ifnot"}]},
       {"from": "Walk", "to": "Run", "duration": 0.5, "conditions": [{"param": "Speed", "mode": "greater", "threshold": 3}]},
       {"from": "Run", "to": "Walk", "conditions": [{"param": "Speed", "mode": "less", "threshold": 3}]},
       {"from": "Idle", "to": "Sit", "conditions": [{"param": "Mood", "mode": "equals", "threshold": 0}]},
       {"from": "Sit", "to": "Idle", "conditions": [{"param": "Mood", "mode": "notequal", "threshold": 0}]},
       {"from": "Any", "to": "Bark", "conditions": [{"param": "Bark", "mode": "if"}]},
       {"from": "Bark", "to": "Idle", "hasExitTime": true, "exitTime": 0.9},
       {"from": "Idle", "to": "Shake", "conditions": [{"param": "Shake", "mode": "if"}]},
       {"from": "Shake", "to": "Idle", "hasExitTime": true, "exitTime": 1}
     ]},
    {"name": "Face", "default": "Calm",
     "states": [{"name": "Calm", "length": 1, "loop": true}]}
  ]
})");

// Builds a new controller on each call, so tests do not share one. A failed parse is reported with
// EXPECT, since ASSERT cannot be used in a function that returns a value; the caller then gets
// null.
std::shared_ptr<AnimatorController> Controller(const json& content = DOG) {
  std::string error;
  auto controller = AnimatorController::FromJson(content, "dog", error);
  EXPECT_TRUE(controller) << error;
  return controller;
}

class AnimatorTest : public SimWorld {
 protected:
  // Puts the global content root back even when a failed ASSERT ends the test early.
  ~AnimatorTest() override { Assets::SetRootOverride({}); }

  // The default states are in effect as soon as the controller is assigned; no Step is needed
  // before reading them.
  Animator& MakeDog(Vector3 at = {}) {
    auto& animator = Make<Animator>("Dog", at);
    animator.controller = Controller();
    return animator;
  }
  // During a cross-fade this still answers for the outgoing state; the incoming one is read with
  // GetNextAnimatorStateInfo.
  static bool In(const Animator& a, const char* state, int layer = 0) {
    return a.GetCurrentAnimatorStateInfo(layer).IsName(state);
  }
};

// The digits 1 to 9 are the usual check input for CRC-32. The hash comes back as a signed int, so
// it is cast before being compared with a value above the int range. Case matters: "Walk" and
// "walk" are different names.
TEST(AnimatorHash, IsTheStandardCrc32OfTheName) {
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
  EXPECT_EQ(Animator::StringToHash(""), 0);
  EXPECT_NE(Animator::StringToHash("Walk"), Animator::StringToHash("walk"));
}

TEST_F(AnimatorTest, StateInfoCarriesTheStateHashesAndLength) {
  Animator& dog = MakeDog();
  const AnimatorStateInfo info = dog.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
  // The full path is the layer's name, a dot and the state's name. IsName accepts either form, so
  // a state can be asked for with or without its layer.
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base.Idle"));
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_TRUE(info.IsName("Base.Idle"));
  EXPECT_FALSE(info.IsName("Walk"));
  EXPECT_EQ(info.length, 2.0f);
  EXPECT_TRUE(info.loop);
  // Each layer keeps a current state of its own; currentStateName, which takes no layer, gives
  // that of layer 0.
  EXPECT_TRUE(In(dog, "Calm", 1));
  EXPECT_EQ(dog.currentStateName(), "Idle");
}

// One change to the parameters and the state expected one step later. The setter is a plain
// function pointer, so the lambdas in the rows cannot capture; the label becomes part of the
// test's name and may hold only letters, digits and underscores.
struct TransitionCase {
  const char* label;
  void (*set)(Animator&);
  const char* expected;
};

class AnimatorTransitionTest : public AnimatorTest, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(AnimatorTransitionTest, TakesTheTransitionWhoseConditionsHold) {
  Animator& dog = MakeDog();
  // A step with untouched parameters must stay in Idle: Mood defaults to 1, so the way to Sit,
  // which needs 0, is closed.
  Step();
  ASSERT_TRUE(In(dog, "Idle"));
  GetParam().set(dog);
  Step();
  EXPECT_TRUE(In(dog, GetParam().expected)) << "now in " << dog.currentStateName();
}

// Three rows expect to stay in Idle. In the last, Speed 5 is above the threshold of 3, but that
// transition leaves from Walk, so from Idle it does not count.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorTransitionTest,
    ::testing::Values(TransitionCase{"BoolIf", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
                      TransitionCase{"BoolByHash", [](Animator& a) { a.SetBool(Animator::StringToHash("Walk"), true); },
                                     "Walk"},
                      TransitionCase{"BoolUnset", [](Animator& a) { a.SetBool("Walk", false); }, "Idle"},
                      TransitionCase{"IntEquals", [](Animator& a) { a.SetInteger("Mood", 0); }, "Sit"},
                      TransitionCase{"IntOther", [](Animator& a) { a.SetInteger("Mood", 2); }, "Idle"},
                      TransitionCase{"TriggerFromAnyState", [](Animator& a) { a.SetTrigger("Bark"); }, "Bark"},
                      TransitionCase{"FloatAloneIsNotEnough", [](Animator& a) { a.SetFloat("Speed", 5); }, "Idle"}),
    [](const auto& row) { return std::string(row.param.label); });

TEST_F(AnimatorTest, BoolTurnedOffGoesBack) {
  Animator& dog = MakeDog();
  dog.SetBool("Walk", true);
  Step();
  ASSERT_TRUE(In(dog, "Walk"));
  EXPECT_TRUE(dog.GetBool("Walk")) << "a bool is not consumed";
  dog.SetBool("Walk", false);
  // The way back has no duration, so a single step is enough to be in Idle, with no fade between.
  Step();
  EXPECT_TRUE(In(dog, "Idle"));
}

// GetBool on a trigger tells whether it is still pending. Bark lasts 0.5 s and leaves at 0.9 of
// that, 0.45 s, so half a second later the dog is idle; a trigger left set would have started a
// second bark through the "Any" transition.
TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFires) {
  Animator& dog = MakeDog();
  dog.SetTrigger("Bark");
  EXPECT_TRUE(dog.GetBool("Bark"));
  Step();
  EXPECT_TRUE(In(dog, "Bark"));
  EXPECT_FALSE(dog.GetBool("Bark"));
  Seconds(0.5f);
  EXPECT_TRUE(In(dog, "Idle")) << "the bark ran its course and the spent trigger fired no second one";
}

TEST_F(AnimatorTest, ATriggerNoTransitionUsesWaitsUntilOneDoes) {
  Animator& dog = MakeDog();
  dog.SetBool("Walk", true);
  Step();
  dog.SetTrigger("Shake");  // only Idle shakes
  Step(10);
  EXPECT_TRUE(dog.GetBool("Shake"));
  dog.SetBool("Walk", false);
  // Walk to Idle and Idle to Shake are both open now, yet the step stops in Idle: a layer takes
  // one transition here, and the waiting trigger is used in the next step.
  Step();
  ASSERT_TRUE(In(dog, "Idle"));
  Step();
  EXPECT_TRUE(In(dog, "Shake"));
  EXPECT_FALSE(dog.GetBool("Shake"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsIt) {
  Animator& dog = MakeDog();
  dog.SetTrigger("Shake");
  // Cancelled before a step has seen it; once a transition has consumed a trigger, there is
  // nothing left to reset.
  dog.ResetTrigger("Shake");
  Step();
  EXPECT_TRUE(In(dog, "Idle"));
}

TEST_F(AnimatorTest, FloatThresholdsWithACrossFade) {
  Animator& dog = MakeDog();
  dog.SetBool("Walk", true);
  Step();
  dog.SetFloat("Speed", 4.5f);
  EXPECT_EQ(dog.GetFloat("Speed"), 4.5f);
  // Starts the 0.5 s fade from Walk to Run, as 4.5 is above the threshold of 3. It is looked at
  // again after 0.45 s, still fading, and after 0.55 s, done.
  Step();
  EXPECT_TRUE(dog.IsInTransition(0));
  EXPECT_TRUE(In(dog, "Walk")) << "the current state stays until the fade is over";
  EXPECT_TRUE(dog.GetNextAnimatorStateInfo(0).IsName("Run"));
  Seconds(0.45f);
  EXPECT_TRUE(dog.IsInTransition(0));
  Seconds(0.1f);
  EXPECT_FALSE(dog.IsInTransition(0));
  EXPECT_TRUE(In(dog, "Run"));
  // Run's clock starts with the fade, not at its end: about 0.55 s of a 0.5 s loop gives 1.1. The
  // tolerance of 0.05 is one and a half frames, as a frame is 0.033 of this state.
  EXPECT_NEAR(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.55f / 0.5f, 0.05f)
      << "the new state ran during the fade";
  dog.SetFloat("Speed", 1);
  Step();
  EXPECT_TRUE(In(dog, "Walk"));
}

// The default can be read before any step, and a write shows at once. Name and hash lead to the
// same parameter.
TEST_F(AnimatorTest, IntegersRoundAndReadBack) {
  Animator& dog = MakeDog();
  EXPECT_EQ(dog.GetInteger("Mood"), 1) << "the content's default";
  dog.SetInteger("Mood", 7);
  EXPECT_EQ(dog.GetInteger("Mood"), 7);
  EXPECT_EQ(dog.GetInteger(Animator::StringToHash("Mood")), 7);
}

// The exit point is 0.9 of 0.5 s, so 0.45 s: the checks at 0.4 s and 0.5 s lie on either side.
// This transition has no conditions, so time alone opens it.
TEST_F(AnimatorTest, ExitTimeEndsAStateAtItsPoint) {
  Animator& dog = MakeDog();
  dog.SetTrigger("Bark");
  Step();
  ASSERT_TRUE(In(dog, "Bark"));
  Seconds(0.4f);  // 0.8 of a 0.5 s bark
  EXPECT_TRUE(In(dog, "Bark"));
  Seconds(0.1f);
  EXPECT_TRUE(In(dog, "Idle"));
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopHoldsAtItsEnd) {
  Animator& dog = MakeDog();
  // Play enters the state at once, without a transition or a step, and from there the state runs
  // its normal course.
  dog.Play("Shake");
  EXPECT_TRUE(In(dog, "Shake"));
  Seconds(0.5f);
  EXPECT_NEAR(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
  Seconds(0.52f);
  EXPECT_TRUE(In(dog, "Idle")) << "exit time 1 reached";

  // A copy, so the shared DOG stays as it is. With no transitions nothing can lead out of Shake,
  // and after 3 s of a 1 s state the time must stand at exactly 1, not 3.
  json holding = DOG;
  holding["layers"][0]["transitions"] = json::array();
  dog.controller = Controller(holding);
  dog.Play("Shake");
  Seconds(3);
  EXPECT_EQ(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

// The whole part counts finished passes and the fraction is the place in the current one. From
// 1.5, a second at speed 2 adds 2 s / 2 s = 1, giving 2.5; a further second at half time scale
// adds 0.5, giving 3.0. Speed and time scale multiply.
TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneWhileLoopingAtAnySpeed) {
  Animator& dog = MakeDog();
  Seconds(3);
  EXPECT_NEAR(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 0.02f) << "3 s of a 2 s loop";
  dog.speed = 2;
  Seconds(1);
  EXPECT_NEAR(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 0.02f);
  Time::SetTimeScale(0.5f);
  Seconds(1);
  EXPECT_NEAR(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 0.02f) << "scaled time drives it";
}

// In a loop an exit time below 1 comes round again with the next pass: here at 0.5, then at 1.5.
// The condition must hold when the point is reached; setting Walk at 0.6 is too late for the first
// pass, so the dog stays idle until the second.
TEST_F(AnimatorTest, LoopingExitTimeIsCheckedOncePerPass) {
  json content = DOG;
  content["layers"][0]["transitions"] = json::parse(
      R"([{"from": "Idle", "to": "Walk", "hasExitTime": true, "exitTime": 0.5,
           "conditions": [{"param": "Walk", "mode": "if"}]}])");
  auto& dog = Make<Animator>("Dog");
  dog.controller = Controller(content);
  Seconds(1.2f);  // past 0.5 of the first pass
  dog.SetBool("Walk", true);
  Seconds(0.5f);  // 0.85: the point has gone by
  EXPECT_TRUE(In(dog, "Idle"));
  Seconds(1.4f);  // 1.55: the second pass reaches it
  EXPECT_TRUE(In(dog, "Walk"));
}

TEST_F(AnimatorTest, RootMotionMovesTheBodyAlongItsFacing) {
  Animator& dog = MakeDog({1, 0, 1});
  // The content's velocity is in the dog's own axes, 2 m/s along its Z. A yaw of 90 degrees turns
  // that to world X, so x goes from 1 to 3 while z stays at 1.
  dog.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // facing +X
  dog.SetBool("Walk", true);
  // Spent on entering Walk, so that the second that follows is walked in full.
  Step();
  Seconds(1);
  const Vector3 p = dog.transform().position();
  EXPECT_NEAR(p.x, 3, 0.05f) << "2 m/s for a second";
  EXPECT_NEAR(p.z, 1, 1e-3f);
  // deltaPosition is the motion of the last step alone, in world axes: 2 m/s over 1/60 s.
  EXPECT_NEAR(dog.deltaPosition().x, 2.0f / 60, 1e-4f);
}

TEST_F(AnimatorTest, NoRootMotionWhenSwitchedOff) {
  Animator& dog = MakeDog();
  dog.applyRootMotion = false;
  dog.SetBool("Walk", true);
  Seconds(1);
  // Compared exactly: with the switch off the animator must not touch the position at all.
  EXPECT_EQ(dog.transform().position(), Vector3{});
  EXPECT_GT(dog.deltaPosition().z, 0) << "the motion is still reported";
}

// Overriding OnAnimatorMove hands the motion to the script. It applies half, so the result tells
// who moved the dog: after a second at 2 m/s the script alone gives 1 m, the animator alone 2 m,
// and both together 3 m.
class TakesRootMotion : public SceneScript {
 public:
  void OnAnimatorMove() override {
    ++moves;
    auto* animator = GetComponent<Animator>();
    transform().SetPosition(transform().position() + animator->deltaPosition() * 0.5f);
  }
  int moves = 0;
};

// Overrides a hook, but not OnAnimatorMove: the mere presence of a script must not switch off the
// animator's own motion.
class IgnoresRootMotion : public SceneScript {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

TEST_F(AnimatorTest, AScriptWithOnAnimatorMoveAppliesTheMotionItself) {
  Animator& dog = MakeDog();
  auto& script = dog.gameObject().AddComponent<TakesRootMotion>();
  dog.SetBool("Walk", true);
  Step();
  Seconds(1);
  // One call per step: the single Step and the 60 frames of the second.
  EXPECT_EQ(script.moves, 61);
  EXPECT_NEAR(dog.transform().position().z, 1.0f, 0.05f) << "only the script's half, not the animator's whole";
}

TEST_F(AnimatorTest, ScriptsWithoutOnAnimatorMoveLeaveRootMotionToTheAnimator) {
  Animator& dog = MakeDog();
  dog.gameObject().AddComponent<IgnoresRootMotion>();
  dog.SetBool("Walk", true);
  Step();
  Seconds(1);
  EXPECT_NEAR(dog.transform().position().z, 2.0f, 0.05f);
}

// Sets its goals inside the IK callback, as game scripts do. The weight of 4 is out of range on
// purpose and must read back as 1.
class LooksAround : public SceneScript {
 public:
  void OnAnimatorIK(int layer) override {
    layers.push_back(layer);
    auto* animator = GetComponent<Animator>();
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.75f);
    animator->SetIKPosition(AvatarIKGoal::RightHand, {1, 2, 3});
    animator->SetIKRotationWeight(AvatarIKGoal::LeftFoot, 4);  // clamped
    animator->SetLookAtWeight(0.6f, 0.1f);
    animator->SetLookAtPosition({0, 1.5f, 5});
  }
  std::vector<int> layers;
};

// Two steps give two calls, both for layer 0, the one with "ikPass" in its content. LeftHand was
// never set and reads 0. The look-at call gave only the overall and body weights, so the head
// weight of 1 is the default.
TEST_F(AnimatorTest, IKPassOnlyForLayersThatAskAndItsWeightsReadBack) {
  Animator& dog = MakeDog();
  auto& script = dog.gameObject().AddComponent<LooksAround>();
  Step(2);
  EXPECT_EQ(script.layers, (std::vector<int>{0, 0})) << "the Face layer has no IK pass";
  EXPECT_EQ(dog.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.75f);
  EXPECT_EQ(dog.GetIKPosition(AvatarIKGoal::RightHand), (Vector3{1, 2, 3}));
  EXPECT_EQ(dog.GetIKRotationWeight(AvatarIKGoal::LeftFoot), 1.0f);
  EXPECT_EQ(dog.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
  EXPECT_EQ(dog.lookAt().weight, 0.6f);
  EXPECT_EQ(dog.lookAt().bodyWeight, 0.1f);
  EXPECT_EQ(dog.lookAt().headWeight, 1.0f);
  EXPECT_EQ(dog.lookAt().position, (Vector3{0, 1.5f, 5}));
}

// 0.5 s of the 2 s idle is 0.25, and the second spent disabled adds nothing. The system no longer
// counts the animator either.
TEST_F(AnimatorTest, ADisabledAnimatorStandsStill) {
  Animator& dog = MakeDog();
  Seconds(0.5f);
  dog.SetEnabled(false);
  Seconds(1);
  EXPECT_NEAR(dog.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 0.02f);
  EXPECT_EQ(engine.System<AnimationSystem>().animatorCount(), 0);
}

// The field takes a bare name, found as animators/dog.json under the content root, or a path with
// folder and extension. Writing the field gives the name back, not the content, so a saved scene
// keeps the reference.
TEST_F(AnimatorTest, ControllerFromContentByNameAndMissingOneIsInert) {
  Assets::SetRootOverride(dataFolder);
  std::filesystem::create_directories(dataFolder / "animators");
  std::ofstream(dataFolder / "animators/dog.json") << DOG.dump();

  auto& dog = Make<Animator>("Dog");
  const FieldInfo* field = Registry::Get().FindField(*Registry::Get().TypeOf(dog), "controller");
  ASSERT_NE(field, nullptr);
  ImmediateFieldReader reader;
  ASSERT_TRUE(field->read(dog, "dog", reader));
  ASSERT_TRUE(dog.controller);
  EXPECT_EQ(dog.controller, AnimatorController::Get("dog")) << "shared, loaded once";
  EXPECT_EQ(field->write(dog), "dog");
  dog.SetBool("Walk", true);
  Step();
  EXPECT_TRUE(In(dog, "Walk"));

  auto& ghost = Make<Animator>("Ghost");
  ASSERT_TRUE(field->read(ghost, "animators/ghost.json", reader)) << "a missing file does not break the scene";
  // A second object with the same missing file: the read succeeds again, but the file is warned
  // about once, not once per object.
  auto& ghost2 = Make<Animator>("Ghost2");
  ASSERT_TRUE(field->read(ghost2, "animators/ghost.json", reader));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "animators/ghost.json"));
  EXPECT_TRUE(ghost.isInert());
  // The DOG parameters do not exist without a controller, yet setting them, stepping and reading
  // state must all be harmless and silent. The state hash then reads 0.
  ghost.SetBool("Walk", true);
  ghost.SetTrigger("Bark");
  Step();
  EXPECT_EQ(ghost.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
  EXPECT_FALSE(ghost.IsInTransition(0));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "an inert animator says nothing more";
}

// Three writes and a read of the same unknown name make one warning, so a script that sets it
// every frame does not flood the log. The read gives false.
TEST_F(AnimatorTest, UnknownParametersWarnOncePerName) {
  Animator& dog = MakeDog();
  for (int i = 0; i < 3; ++i) dog.SetBool("Fly", true);
  EXPECT_FALSE(dog.GetBool("Fly"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fly"));
}

TEST_F(AnimatorTest, ScenesCanPlayStatesAndSetTriggers) {
  Animator& dog = MakeDog();
  // Play moves to Sit at once, although Mood is 1 and the content would not lead there.
  ASSERT_TRUE(Registry::Get().Call(dog, "Play", "Sit"));
  EXPECT_TRUE(In(dog, "Sit"));
  // Two ways out of Sit are open in the next step: Mood is not 0, which leads to Idle, and the
  // trigger leads to Bark. Bark is expected, so an "Any" transition goes before the state's own,
  // even though it stands later in the content.
  ASSERT_TRUE(Registry::Get().Call(dog, "SetTrigger", "Bark"));
  Step();
  EXPECT_TRUE(In(dog, "Bark"));
  const FieldInfo* state = Registry::Get().FindField(*Registry::Get().TypeOf(dog), "state");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->write(dog), "Bark");
}

// Each row breaks one thing and names a text the error must contain, so a message that does not
// point to the faulty part fails the test as well. For "bad type" that is the parameter's name,
// not the type given.
TEST(AnimatorControllerContent, BadContentIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* label;
    const char* content;
    const char* mentions;
  };
  const Case cases[] = {
      {"no layers", R"({"parameters": []})", "layers"},
      {"no states", R"({"layers": [{"name": "Base", "states": []}]})", "states"},
      {"bad default", R"({"layers": [{"name": "Base", "default": "Fly", "states": [{"name": "Idle"}]}]})", "Fly"},
      {"unknown target",
       R"({"layers": [{"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Jump"}]}]})", "Jump"},
      {"unknown param",
       R"({"layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "Go"}]}]}]})",
       "Go"},
      {"bad mode",
       R"({"parameters": [{"name": "Go", "type": "bool"}], "layers": [{"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B", "conditions": [{"param": "Go", "mode": "maybe"}]}]}]})",
       "maybe"},
      {"bad type", R"({"parameters": [{"name": "Go", "type": "colour"}], "layers": [{"states": [{"name": "A"}]}]})",
       "Go"},
      {"zero length", R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "length"},
      {"bad velocity", R"({"layers": [{"states": [{"name": "A", "velocity": [1, 2]}]}]})", "velocity"},
  };
  for (const Case& c : cases) {
    // New for each row, so text left by an earlier failure cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(json::parse(c.content), "bad", error)) << c.label;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.label << ": " << error;
  }
}

}  // namespace
}  // namespace hush
