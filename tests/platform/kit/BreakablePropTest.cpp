// Breaking a prop: the swap for pieces, the message to the prop's parts, and
// when the game's after-break steps run.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/kit/BreakableProp.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/SimWorld.h"
#include "support/TestTypes.h"

namespace hush {

// Counts the breaks its object tells it of.
class BrokeCounter : public SceneScript, public BreakListener {
 public:
  int heard = 0;
  bool brokenWhenHeard = false;
  void Broke() override {
    ++heard;
    // Read while the message is being delivered, so it shows whether the prop already counted as
    // broken when its parts were told.
    brokenWhenHeard = GetComponent<BreakableProp>()->isBroken();
  }
};

HUSH_TEST_REGISTER(BrokeCounter) {
  type.Base<SceneScript>();
  type.Op("Broke", &BrokeCounter::Broke);
}

namespace {

class BreakablePropTest : public SimWorld {
 protected:
  BreakablePropTest() {
    // The hook is static and so outlives a test. It is saved here and put back in the destructor,
    // because the lambda below holds `this` and must not run after the fixture is gone.
    installed = BreakableProp::afterDamageBreak;
    BreakableProp::afterDamageBreak = [this](BreakableProp& p) {
      hooks.push_back(counter->heard);  // how many "Broke" had been sent when the hook ran
      // `prop` is read when the hook runs, so it does not matter that the constructor assigns it
      // only further down.
      EXPECT_EQ(&p, prop);
    };
    GameObject& vase = Make("Vase", {2, 1, 3});
    MeshRenderer& mesh = vase.AddComponent<MeshRenderer>();
    mesh.size = {0.4f, 0.6f, 0.4f};
    mesh.material().color = Color::red();
    vase.AddComponent<BoxCollider>().size = mesh.size;
    counter = &vase.AddComponent<BrokeCounter>();
    prop = &vase.AddComponent<BreakableProp>();
  }
  ~BreakablePropTest() override { BreakableProp::afterDamageBreak = installed; }

  std::function<void(BreakableProp&)> installed;
  // One entry for each run of the hook, holding the number of "Broke" messages sent by then.
  std::vector<int> hooks;
  BrokeCounter* counter = nullptr;
  BreakableProp* prop = nullptr;
};

TEST_F(BreakablePropTest, AnyDamageBreaksAtOnceSendsBrokeThenRunsTheHook) {
  prop->Damage(0.001f);
  EXPECT_TRUE(prop->isBroken());
  EXPECT_EQ(counter->heard, 1);
  EXPECT_TRUE(counter->brokenWhenHeard);
  // A single 1 means one run, after the message; the opposite order would have left a 0.
  EXPECT_EQ(hooks, std::vector<int>{1});
}

TEST_F(BreakablePropTest, TheWholePropIsSwappedForPiecesInItsColour) {
  prop->Damage(10);
  // The swap switches these components off but leaves them on the object, so GetComponent still
  // finds them.
  EXPECT_FALSE(prop->GetComponent<MeshRenderer>()->enabled());
  EXPECT_FALSE(prop->GetComponent<BoxCollider>()->enabled());

  GameObject* heap = prop->pieces();
  ASSERT_NE(heap, nullptr);
  EXPECT_EQ(heap->transform().position(), (Vector3{2, 1, 3}));
  ASSERT_EQ(heap->transform().childCount(), 6);
  for (Transform* piece : heap->transform().children()) {
    ASSERT_NE(piece->gameObject().GetComponent<Rigidbody>(), nullptr);
    ASSERT_NE(piece->gameObject().GetComponent<BoxCollider>(), nullptr);
    MeshRenderer* look = piece->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->material().color, Color::red());
    EXPECT_LT(look->size.x, 0.4f);
    // No frame has run since the break, so the pieces must still lie close to where the vase
    // stood.
    EXPECT_LT(Vector3::Distance(piece->position(), {2, 1, 3}), 0.5f);
  }
}

TEST_F(BreakablePropTest, ThePiecesScatterAndAreClearedAfterTheirLifetime) {
  prop->pieceCount = 4;
  prop->piecesLifetime = 2;
  prop->Damage(1);
  GameObject* heap = prop->pieces();
  ASSERT_NE(heap, nullptr);
  // Unlike the raw pointer, the Ref turns false once the object is destroyed, so it can be tested
  // after the heap is gone.
  Ref<GameObject> heapRef(heap);
  const Vector3 before = heap->transform().GetChild(0)->position();
  Step(6);
  EXPECT_GT(Vector3::Distance(heap->transform().GetChild(0)->position(), before), 0.01f);

  // The six steps above have already used up part of the 2 s lifetime, so the heap must outlast
  // them plus 1.8 s and be gone 0.2 s later.
  Seconds(1.8f);
  EXPECT_TRUE(heapRef);
  Seconds(0.2f);
  EXPECT_FALSE(heapRef);
}

TEST_F(BreakablePropTest, LaterBlowsRunTheHookAgainWithoutASecondBreak) {
  prop->Damage(1);
  GameObject* firstHeap = prop->pieces();
  prop->Damage(1);
  prop->Damage(1);
  EXPECT_EQ(counter->heard, 1);
  EXPECT_EQ(prop->pieces(), firstHeap);
  EXPECT_EQ(hooks, (std::vector<int>{1, 1, 1}));
}

TEST_F(BreakablePropTest, ABreakWithoutDamageSendsBrokeButRunsNoHook) {
  ASSERT_TRUE(Registry::Get().Call(*prop, "Break", nullptr));
  EXPECT_EQ(counter->heard, 1);
  EXPECT_TRUE(hooks.empty());
  // The call by name has already broken the prop, so this second break must send nothing.
  prop->Break();
  EXPECT_EQ(counter->heard, 1);
}

TEST_F(BreakablePropTest, ThePropsBreakSoundPlays) {
  AudioSource& sound = prop->gameObject().AddComponent<AudioSource>();
  // With this off, only the break can start the sound.
  sound.playOnAwake = false;
  sound.clip = AudioClip::Create("crash", 1.5f);
  prop->breakSound = &sound;
  prop->Damage(1);
  EXPECT_TRUE(sound.isPlaying());
}

// --- impacts ------------------------------------------------------------------------

class BreakableImpactTest : public BreakablePropTest, public ::testing::WithParamInterface<float> {};

TEST_P(BreakableImpactTest, AFallingPropBreaksOnLandingOnlyWhenTheImpactIsHardEnough) {
  // A centre at -0.5 and a height of 1 put the floor's top at y = 0. The 0.6 m high vase, moved to
  // y = 3, then has its underside at 2.7.
  GameObject& floor = Make("Floor", {2, -0.5f, 3});
  floor.AddComponent<BoxCollider>().size = {10, 1, 10};
  prop->transform().SetPosition({2, 3, 3});
  prop->gameObject().AddComponent<Rigidbody>();
  prop->breakOnImpactSpeed = GetParam();

  Seconds(1.5f);  // falls about 2.7 m and lands at about 7 m/s

  // 0 switches breaking on impact off, 3 lies below the landing speed of about 7 m/s and 40 above
  // it, so just the middle value breaks the prop.
  const bool shouldBreak = GetParam() > 0 && GetParam() < 5;
  EXPECT_EQ(prop->isBroken(), shouldBreak);
  EXPECT_EQ(counter->heard, shouldBreak ? 1 : 0);
  EXPECT_TRUE(hooks.empty());  // only a weapon's damage runs the game's steps
}

INSTANTIATE_TEST_SUITE_P(Thresholds, BreakableImpactTest, ::testing::Values(0.0f, 3.0f, 40.0f));

}  // namespace
}  // namespace hush
