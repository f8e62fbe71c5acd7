// Trigger zones: Enter on the first physics step of an overlap, Stay on every
// later one, Exit on the first step without it, heard by both objects.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/engine/Registry.h"

namespace hush {
namespace {

// Moves a visitor box in and out of a trigger zone at the origin and compares the call strings
// that logs on both objects recorded. Overlaps are judged during a physics step, so a test changes
// the scene first, runs steps, and then reads the logs. The visitor starts at this distant point,
// and a test that needs an overlap moves it in. Many checks compare the whole call list, so an
// extra, missing or reordered call fails them.
constexpr Vector3 FAR_AWAY{50, 0, 0};

// Gives a test one zone and one solid visitor, each with a log. The tests rely on the zone
// reaching 1 m from its centre along X and the visitor 0.5 m.
class TriggerTest : public PhysicsTest {
 protected:
  // Members are initialised in the order they are declared, not in the order of this list. Each
  // collider must therefore stay declared before the log that is added to its object.
  TriggerTest()
      : zone(Zone("Zone", {})),
        zoneLog(zone.gameObject().AddComponent<TriggerLog>()),
        visitor(Box("Visitor", FAR_AWAY)),
        visitorLog(visitor.gameObject().AddComponent<TriggerLog>()) {}

  void MoveVisitor(Vector3 to) { visitor.transform().SetPosition(to); }

  BoxCollider& zone;
  TriggerLog& zoneLog;
  BoxCollider& visitor;
  TriggerLog& visitorLog;
};

class TriggerCountTest : public TriggerTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of steps spent inside. For 3 the zone hears Enter, Stay, Stay, Exit;
// for 1 it hears Enter and then Exit with no Stay between.
TEST_P(TriggerCountTest, InsideForNStepsGivesOneEnterNMinusOneStaysAndOneExit) {
  const int stepsInside = GetParam();
  PhysicsSteps(2);
  MoveVisitor({0.5f, 0, 0});
  PhysicsSteps(stepsInside);
  MoveVisitor(FAR_AWAY);
  // The first of these steps brings the Exit; the other two must add nothing to the list.
  PhysicsSteps(3);

  std::vector<std::string> expected{"Enter:Visitor"};
  for (int i = 1; i < stepsInside; ++i) expected.push_back("Stay:Visitor");
  expected.push_back("Exit:Visitor");
  EXPECT_EQ(zoneLog.calls, expected);
  // The visitor hears the same story about the zone.
  ASSERT_EQ(visitorLog.calls.size(), expected.size());
  EXPECT_EQ(visitorLog.calls.front(), "Enter:Zone");
  EXPECT_EQ(visitorLog.calls.back(), "Exit:Zone");
  // Names alone could match a different object, so the recorded pointers are checked too: each
  // side must be handed the other side's collider.
  for (Collider* other : zoneLog.others) EXPECT_EQ(other, &visitor);
  for (Collider* other : visitorLog.others) EXPECT_EQ(other, &zone);
}

INSTANTIATE_TEST_SUITE_P(Steps, TriggerCountTest, ::testing::Values(1, 2, 3, 7));

TEST_F(TriggerTest, NothingIsHeardWhileApart) {
  PhysicsSteps(5);
  EXPECT_TRUE(zoneLog.calls.empty());
  EXPECT_TRUE(visitorLog.calls.empty());
}

TEST_F(TriggerTest, EveryLiveScriptOnBothObjectsHearsItButNotDisabledOnes) {
  TriggerLog& second = zone.gameObject().AddComponent<TriggerLog>();
  TriggerLog& muted = visitor.gameObject().AddComponent<TriggerLog>();
  // The script is muted before the overlap begins, while the other log on the same object stays
  // live, so the silence belongs to the script and not to the object.
  muted.SetEnabled(false);
  MoveVisitor({});
  PhysicsSteps(1);
  EXPECT_EQ(second.calls, std::vector<std::string>{"Enter:Visitor"});
  EXPECT_EQ(visitorLog.calls, std::vector<std::string>{"Enter:Zone"});
  EXPECT_TRUE(muted.calls.empty());
}

// One way for a collider to leave the world while it is inside the zone, and the way to undo it
// where there is one.
struct DropOut {
  const char* name;
  std::function<void(Collider&)> leave;
  std::function<void(Collider&)> comeBack;  // empty: it does not come back
};

class TriggerDropOutTest : public TriggerTest, public ::testing::WithParamInterface<DropOut> {};

// Two steps inside give Enter and Stay, then the visitor drops out without moving. The pair is
// forgotten rather than ended: no Exit is heard, and a return counts as a fresh Enter.
TEST_P(TriggerDropOutTest, LeavingTheWorldInsideGivesNoExitAndComingBackEntersAgain) {
  MoveVisitor({});
  PhysicsSteps(2);
  GetParam().leave(visitor);
  PhysicsSteps(3);
  EXPECT_EQ(zoneLog.calls, (std::vector<std::string>{"Enter:Visitor", "Stay:Visitor"}));
  // An empty std::function tests as false, and calling it would throw. The destroyed visitor stops
  // here, since there is no object left to bring back.
  if (!GetParam().comeBack) return;
  GetParam().comeBack(visitor);
  PhysicsSteps(1);
  EXPECT_EQ(zoneLog.calls.back(), "Enter:Visitor");
  EXPECT_EQ(zoneLog.Count("Enter"), 2);
  EXPECT_EQ(zoneLog.Count("Exit"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerDropOutTest,
    ::testing::Values(DropOut{"DisabledCollider", [](Collider& c) { c.SetEnabled(false); },
                              [](Collider& c) { c.SetEnabled(true); }},
                      DropOut{"DeactivatedObject", [](Collider& c) { c.gameObject().SetActive(false); },
                              [](Collider& c) { c.gameObject().SetActive(true); }},
                      DropOut{"DestroyedObject", [](Collider& c) { Destroy(c.gameObject()); }, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TriggerTest, DisablingTheTriggerItselfDropsItsPairsToo) {
  MoveVisitor({});
  PhysicsSteps(1);
  zone.SetEnabled(false);
  PhysicsSteps(2);
  zone.SetEnabled(true);
  PhysicsSteps(1);
  // The visitor stayed live and in place throughout, so its log tells the story: two Enters, with
  // neither an Exit for the zone's absence nor a Stay on its return.
  EXPECT_EQ(visitorLog.calls, (std::vector<std::string>{"Enter:Zone", "Enter:Zone"}));
}

TEST_F(TriggerTest, ATriggerMovedOntoAFixedColliderEntersOnBoth) {
  BoxCollider& crate = Box("Crate", {10, 0, 0});
  TriggerLog& crateLog = crate.gameObject().AddComponent<TriggerLog>();
  PhysicsSteps(1);
  // Neither object has a rigid body, and this time the trigger is the one that moves, so a moved
  // zone must look for colliders that are standing still.
  zone.transform().SetPosition({10, 0.5f, 0});
  PhysicsSteps(1);
  EXPECT_EQ(zoneLog.calls, std::vector<std::string>{"Enter:Crate"});
  EXPECT_EQ(crateLog.calls, std::vector<std::string>{"Enter:Zone"});
}

TEST_F(TriggerTest, TwoTriggersDoNotTriggerEachOther) {
  // The centres are only 0.5 apart, so the zones overlap deeply and distance cannot explain the
  // silence.
  BoxCollider& other = Zone("OtherZone", {0.5f, 0, 0});
  TriggerLog& otherLog = other.gameObject().AddComponent<TriggerLog>();
  PhysicsSteps(3);
  EXPECT_TRUE(zoneLog.calls.empty());
  EXPECT_TRUE(otherLog.calls.empty());
}

TEST_F(TriggerTest, SurfacesThatOnlyTouchDoNotCount) {
  // The zone ends at x = 1 and the visitor, centred on 1.5, begins at 1.5 - 0.5 = 1, so the
  // overlap has no depth.
  MoveVisitor({1.5f, 0, 0});  // the visitor's face lies on the zone's face
  PhysicsSteps(3);
  EXPECT_TRUE(zoneLog.calls.empty());
}

TEST_F(TriggerTest, IgnoredLayerPairsDoNotTrigger) {
  zone.gameObject().SetLayer(9);
  visitor.gameObject().SetLayer(8);
  Physics::IgnoreLayerCollision(8, 9);
  // The pair was set as 8, 9 and is read back as 9, 8: the order of the layers must not matter.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  MoveVisitor({});
  PhysicsSteps(2);
  EXPECT_TRUE(zoneLog.calls.empty());

  Physics::IgnoreLayerCollision(8, 9, false);
  // Nothing has moved since the pair was ignored, so lifting the rule must be enough to make the
  // next step find the overlap.
  PhysicsSteps(1);
  EXPECT_EQ(zoneLog.calls, std::vector<std::string>{"Enter:Visitor"});
}

TEST_F(TriggerTest, CallbacksMayDeactivateOrDestroyWhatEntered) {
  BoxCollider& second = Box("Second", FAR_AWAY + Vector3{0, 5, 0});
  std::vector<std::string> secondHeard;  // the object is gone when we look
  second.gameObject().AddComponent<TriggerLog>().onEnter = [&](Collider& c) { secondHeard.push_back(c.name()); };
  // Changes the world while the step is still delivering calls: the visitor is switched off and
  // the second box destroyed from inside the zone's own Enter. The second box must still get its
  // Enter after the visitor has gone.
  zoneLog.onEnter = [](Collider& c) {
    if (c.name() == "Visitor")
      c.gameObject().SetActive(false);
    else
      Destroy(c.gameObject());
  };
  MoveVisitor({});
  second.transform().SetPosition({0, 0.5f, 0});
  PhysicsSteps(1);
  EXPECT_EQ(zoneLog.calls, (std::vector<std::string>{"Enter:Visitor", "Enter:Second"}));
  // The visitor went dark before its own turn came; the destroyed one still
  // lives until the end of the frame and hears its Enter.
  EXPECT_TRUE(visitorLog.calls.empty());
  EXPECT_EQ(secondHeard, std::vector<std::string>{"Zone"});
  // Further steps must not reach for the pairs that were dropped during delivery; the list stays
  // at the two Enters.
  PhysicsSteps(2);
  EXPECT_EQ(zoneLog.calls.size(), 2u) << "no Exit for what left the world";
}

TEST_F(TriggerTest, ACallbackMovingTheVisitorOutGivesExitOnTheNextStep) {
  // The move happens during the first step, after that step has already found the overlap. The
  // second step finds the two apart and gives Exit, with no Stay between.
  zoneLog.onEnter = [this](Collider&) { MoveVisitor(FAR_AWAY); };
  MoveVisitor({});
  PhysicsSteps(2);
  EXPECT_EQ(zoneLog.calls, (std::vector<std::string>{"Enter:Visitor", "Exit:Visitor"}));
}

TEST_F(TriggerTest, AFallingBodyPassesThroughAndTheBodyObjectHearsItsChildCollider) {
  GameObject& ball = Make("Ball", {0, 6, 0});
  ball.AddComponent<Rigidbody>();
  // The log is on the body's object and the sphere on a child. The zone must report the sphere
  // itself as the other collider, while the body's object hears the call.
  TriggerLog& ballLog = ball.AddComponent<TriggerLog>();
  SphereCollider& part = Make<SphereCollider>("BallShape", {0, 6, 0}, &ball.transform());
  part.radius = 0.25f;
  // In two seconds of free fall the ball drops about 19.6 m from its start at 6, so it ends far
  // below the zone and the Exit has been given.
  PhysicsSteps(100);  // two seconds: it falls through the zone and well below
  EXPECT_EQ(zoneLog.Count("Enter"), 1);
  EXPECT_EQ(zoneLog.Count("Exit"), 1);
  EXPECT_GT(zoneLog.Count("Stay"), 0);
  EXPECT_EQ(zoneLog.others.front(), &part);
  EXPECT_EQ(ballLog.calls.front(), "Enter:Zone") << "the rigid body's object hears its parts' triggers";
}

TEST_F(TriggerTest, ACharacterControllerWalkingInIsSeenAsItsCollider) {
  GameObject& player = Make("Player", {-6, -1, 0});
  CharacterController& cc = player.AddComponent<CharacterController>();
  // The object stands at y = -1, so a centre offset of 1 puts the capsule's middle level with the
  // zone's.
  cc.center = {0, 1, 0};
  // Up to 40 moves of 0.25 m would take the player from -6 to 4, beyond the zone. The loop stops
  // at the first call heard, and the position check at the end then proves that it came on the
  // near side.
  for (int i = 0; i < 40 && zoneLog.calls.empty(); ++i) {
    cc.Move({0.25f, 0, 0});
    PhysicsSteps(1);
  }
  ASSERT_FALSE(zoneLog.calls.empty());
  EXPECT_EQ(zoneLog.calls.front(), "Enter:Player");
  // The controller is handed over as a collider in its own right; the player has no separate
  // shape.
  EXPECT_EQ(zoneLog.others.front(), &cc);
  EXPECT_LT(player.transform().position().x, 0) << "it walked through the zone's edge, not past the zone";
}

}  // namespace
}  // namespace hush
