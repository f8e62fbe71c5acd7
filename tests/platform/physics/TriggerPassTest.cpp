// The trigger pass tests only what moved and keeps last step's answer for the
// rest. These cases change what a pair may see without moving anything, or
// leave one side still for long, and a mixed scene must hear exactly what the
// exhaustive pass (every trigger against everything, every step) hears.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace hush {
namespace {

class TriggerPassTest : public PhysicsTest {
 protected:
  TriggerPassTest() : zone(Zone("Zone", {0, 1, 0})), zoneLog(zone.gameObject().AddComponent<TriggerLog>()) {}
  BoxCollider& zone;
  TriggerLog& zoneLog;
};

// Bullet would skip a resting body's parts against a resting zone; the zone
// asks as if it were awake, so falling asleep inside is no way out.
TEST_F(TriggerPassTest, ABodyThatFallsAsleepInsideGoesOnStayingAndExitsWhenMovedOut) {
  Floor(0);
  Rigidbody& crate = Body("Crate", {0, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
  for (int i = 0; i < 400 && !crate.IsSleeping(); ++i) PhysicsSteps(1);
  ASSERT_TRUE(crate.IsSleeping());
  const int stays = zoneLog.Count("Stay");
  PhysicsSteps(10);

  EXPECT_EQ(zoneLog.Count("Stay"), stays + 10) << "a sleeping body is still inside every step";
  EXPECT_EQ(zoneLog.Count("Enter"), 1);

  crate.transform().SetPosition({10, 0.25f, 0});
  PhysicsSteps(1);
  EXPECT_EQ(zoneLog.calls.back(), "Exit:Crate");
}

struct LayerChange {
  const char* name;
  bool partOfBody;  // the visitor is a child collider of a rigid body
};

class TriggerLayerTest : public TriggerPassTest, public ::testing::WithParamInterface<LayerChange> {};

TEST_P(TriggerLayerTest, MovingAStillVisitorToAnIgnoredLayerExitsAndBackEnters) {
  Physics::IgnoreLayerCollision(0, 8);
  GameObject& visitor = Make("Visitor", {0, 1, 0});
  if (GetParam().partOfBody) {
    Rigidbody& body = Make<Rigidbody>("Holder", {0, 1, 0});
    body.isKinematic = true;
    visitor.transform().SetParent(&body.transform());
  }
  visitor.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  PhysicsSteps(2);
  visitor.SetLayer(8);
  PhysicsSteps(2);
  visitor.SetLayer(0);
  PhysicsSteps(1);
  EXPECT_EQ(zoneLog.calls,
            (std::vector<std::string>{"Enter:Visitor", "Stay:Visitor", "Exit:Visitor", "Enter:Visitor"}));
}

INSTANTIATE_TEST_SUITE_P(Visitors, TriggerLayerTest,
                         ::testing::Values(LayerChange{"OnItsOwn", false}, LayerChange{"PartOfABody", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TriggerPassTest, ScriptsAddedOrRemovedWhileAPairLastsHearItFromTheNextStep) {
  BoxCollider& visitor = Box("Visitor", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  PhysicsSteps(2);
  TriggerLog& late = zone.gameObject().AddComponent<TriggerLog>();
  PhysicsSteps(1);
  EXPECT_EQ(late.calls, std::vector<std::string>{"Stay:Visitor"});

  Destroy(late);
  PhysicsSteps(1);  // it goes at the end of this frame
  const size_t heard = late.calls.size();
  PhysicsSteps(2);
  EXPECT_EQ(late.calls.size(), heard) << "a destroyed script hears nothing more";

  // A body put above the visitor makes the body's object hear the visitor's triggers.
  GameObject& holder = Make("Holder", {0, 1, 0});
  TriggerLog& holderLog = holder.AddComponent<TriggerLog>();
  visitor.transform().SetParent(&holder.transform());
  holder.AddComponent<Rigidbody>().isKinematic = true;
  PhysicsSteps(1);
  ASSERT_FALSE(holderLog.calls.empty());
  EXPECT_EQ(holderLog.calls.back(), "Stay:Zone");
}

// A busy little scene: zones sunk in a floor and free in the air, walls, a
// character walking, bodies falling and tumbling, things switched off and on,
// a zone resized and moved, a layer flipped. Returns every call heard, in order.
std::vector<std::string> BusyScene(bool exhaustive) {
  Engine engine;
  PhysicsWorld& world = engine.System<PhysicsWorld>();
  world.exhaustive = exhaustive;
  std::vector<std::string> heard;
  auto box = [](const std::string& name, Vector3 at, Vector3 size, bool trigger) -> BoxCollider& {
    BoxCollider& b = GameObject::Create(name).AddComponent<BoxCollider>();
    b.transform().SetPosition(at);
    b.size = size;
    b.isTrigger = trigger;
    return b;
  };
  box("Floor", {0, -0.5f, 0}, {30, 1, 30}, false);
  std::vector<BoxCollider*> zones;
  for (int i = 0; i < 12; ++i) {
    BoxCollider& z = box("Zone" + std::to_string(i),
                         {static_cast<float>(i % 4) * 3 - 4.5f, i < 6 ? 0.5f : 2.5f, static_cast<float>(i / 4) * 3 - 3},
                         {2, 2, 2}, true);
    TriggerLog& log = z.gameObject().AddComponent<TriggerLog>();
    const std::string name = z.name();
    log.onEnter = [&heard, name](Collider& c) { heard.push_back("enter " + name + "<" + c.name()); };
    log.onStay = [&heard, name](Collider& c) { heard.push_back(name + "<" + c.name()); };
    log.onExit = [&heard, name](Collider& c) { heard.push_back("exit " + name + "<" + c.name()); };
    zones.push_back(&z);
  }
  for (int i = 0; i < 6; ++i)
    box("Wall" + std::to_string(i), {static_cast<float>(i) * 2 - 5, 1, 4}, {0.3f, 2, 3}, false);
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 6; ++i) {
    BoxCollider& b = box("Crate" + std::to_string(i), {static_cast<float>(i) - 3, 3 + static_cast<float>(i), -2},
                         {0.4f, 0.4f, 0.4f}, false);
    bodies.push_back(&b.gameObject().AddComponent<Rigidbody>());
  }
  // A cart carrying a zone and a box on children, and a box put onto it later.
  GameObject& cart = GameObject::Create("Cart");
  BoxCollider& cartZone = box("CartZone", {}, {1.5f, 1.5f, 1.5f}, true);
  cartZone.transform().SetParent(&cart.transform(), false);
  cartZone.gameObject().AddComponent<TriggerLog>().onStay = [&heard](Collider& c) {
    heard.push_back("cart<" + c.name());
  };
  box("CartBox", {}, {0.5f, 0.5f, 0.5f}, false).transform().SetParent(&cart.transform(), false);
  BoxCollider& stray = box("Stray", {4, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, false);
  GameObject& walker = GameObject::Create("Walker");
  walker.transform().SetPosition({-6, 0, 0});
  CharacterController& cc = walker.AddComponent<CharacterController>();
  cc.center = {0, 1, 0};
  for (int step = 0; step < 400; ++step) {
    cc.Move({std::sin(step * 0.02f) * 0.12f, -0.05f, std::cos(step * 0.03f) * 0.05f});
    cart.transform().SetPosition({std::sin(step * 0.05f) * 6, 0.75f, std::cos(step * 0.04f) * 3});
    if (step == 240) stray.transform().SetParent(&cart.transform(), true);
    if (step == 250) stray.size = {1, 1, 1};
    if (step == 60) bodies[2]->AddForce({0, 300, 80}, ForceMode::Impulse);
    if (step == 90) zones[3]->SetEnabled(false);
    if (step == 120) zones[3]->SetEnabled(true);
    if (step == 150) zones[7]->size = {6, 6, 6};
    if (step == 180) zones[8]->transform().SetPosition({-3, 0.5f, -2});
    if (step == 200) bodies[4]->gameObject().SetLayer(3);
    if (step == 210) Physics::IgnoreLayerCollision(0, 3);
    if (step == 260) bodies[5]->gameObject().SetActive(false);
    if (step == 300) bodies[5]->gameObject().SetActive(true);
    if (step == 330) Destroy(bodies[1]->gameObject());
    engine.Frame(Time::fixedDeltaTime());
  }
  return heard;
}

TEST(TriggerPassEquivalenceTest, AMixedSceneHearsExactlyWhatTheExhaustivePassHears) {
  const std::vector<std::string> quick = BusyScene(false);
  const std::vector<std::string> exhaustive = BusyScene(true);
  EXPECT_GT(quick.size(), 1000u) << "the scene should keep its zones busy";
  EXPECT_EQ(quick, exhaustive);
}

}  // namespace
}  // namespace hush
