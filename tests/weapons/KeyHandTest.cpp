/*
 * Checks how the senior's key travels from her hand to the player and then to the locks. The tenth
 * eliminated noise source makes the hub switch her from the both-hands pose to the key hand, whose
 * target then moves between a resting and a giving point each time a door turns it. Using the held
 * key passes it to the key manager, which shows the icons, sets the static flag the doors read and
 * hides an icon at each matching unlock. The fixture wires hub, manager, hands and key together by
 * hand, so a test can enter this chain at any link.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "doors/DoorLinks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "residents/MoveHead.h"
#include "support/SimWorld.h"
#include "weapons/HandIK.h"
#include "weapons/Key.h"
#include "weapons/KeyHandIK.h"
#include "weapons/KeyManager.h"

namespace hush {
namespace {

// The senior in her flat: both hands posed, the key hand off, a key on the
// shelf (key1), the key in her hand (key2, hidden) and a speech bubble (sprite).
class KeyHandTest : public SimWorld {
 protected:
  // Both points are local to the senior, who stands at the origin, so they can be compared with
  // world positions directly.
  static constexpr Vector3 REST{0.3f, 1.0f, 0}, GIVING{0.3f, 1.2f, 0.6f};

  void SetUp() override {
    hub = &Make<GameController>("Hub");
    keys = &hub->gameObject().AddComponent<KeyManager>();
    hub->keyManager = keys;
    icon1 = &Make("Icon1");
    icon2 = &Make("Icon2");
    icon1->SetActive(false);
    icon2->SetActive(false);
    keys->sprite1 = icon1;
    keys->sprite2 = icon2;
    keys->source = &hub->gameObject().AddComponent<AudioSource>();
    keys->keyTake = AudioClip::Create("key_take", 0.5f);
    keys->unlock = AudioClip::Create("unlock", 0.5f);

    senior = &Make("Senior");
    Animator& animator = senior->AddComponent<Animator>();
    std::string error;
    // The one looping state gives the animator something to play, the layer has its IK pass on,
    // and Silent is declared because the handout sets it.
    animator.controller =
        AnimatorController::FromJson(nlohmann::json::parse(R"({"parameters": [{"name": "Silent", "type": "bool"}],
          "layers": [{"name": "Base", "default": "Idle", "ikPass": true,
                      "states": [{"name": "Idle", "length": 2, "loop": true}]}]})"),
                                     "senior", error);
    hands = &senior->AddComponent<HandIK>();
    hands->anim = &animator;
    hands->left = &Make("LeftRest", REST, &senior->transform()).transform();
    hands->right = &Make("RightRest", {-0.3f, 1.0f, 0}, &senior->transform()).transform();
    head = &senior->AddComponent<MoveHead>();
    head->dis = true;
    hand = &senior->AddComponent<KeyHandIK>();
    hand->a = &Make("Rest", REST, &senior->transform()).transform();
    hand->b = &Make("Giving", GIVING, &senior->transform()).transform();
    hand->left = &Make("LeftTarget", REST, &senior->transform()).transform();
    // At speed 2 the hand needs about 1/2 = 0.5 s for one way, which the waits in the tests are
    // measured against.
    hand->speed = 2;
    hand->key1 = &Make("ShelfKey");
    // The held key is a child of the left hand's target, so it moves with the hand.
    hand->key2 = &Make("HeldKey", REST, &hand->left->transform());
    hand->key2->SetActive(false);
    key = &hand->key2->AddComponent<Key>();
    hand->sprite = &Make("Bubble");
    hub->seniorKey = hand;
    // One frame runs before the test body, so the components are past their first frame when a
    // test starts to change them.
    Step();
  }

  Vector3 Hand() const { return hand->left->position(); }
  const Animator& SeniorAnimator() const { return *senior->GetComponent<Animator>(); }
  void Eliminate(int times) {
    for (int i = 0; i < times; ++i) hub->CountEliminatedNoiseSources();
  }

  GameController* hub = nullptr;
  KeyManager* keys = nullptr;
  GameObject* icon1 = nullptr;
  GameObject* icon2 = nullptr;
  GameObject* senior = nullptr;
  HandIK* hands = nullptr;
  MoveHead* head = nullptr;
  KeyHandIK* hand = nullptr;
  Key* key = nullptr;
};

TEST_F(KeyHandTest, TheTenthEliminationNotTheNinthHandsOutTheKeyOnce) {
  // The flag is read without an object, so a value left behind by another test would show here.
  EXPECT_FALSE(DoorLinks::KeyHave());
  Eliminate(9);
  Step();
  EXPECT_TRUE(hand->dis);
  EXPECT_FALSE(hands->dis);
  EXPECT_FALSE(hand->key2->activeSelf());
  EXPECT_TRUE(head->dis);
  EXPECT_FLOAT_EQ(SeniorAnimator().GetIKPositionWeight(AvatarIKGoal::RightHand), 1) << "both hands posed";

  Eliminate(1);
  Step();
  EXPECT_FALSE(hand->dis);
  EXPECT_TRUE(hands->dis) << "both-hands IK off";
  EXPECT_FALSE(head->dis) << "the head follows the player";
  EXPECT_TRUE(SeniorAnimator().GetBool("Silent"));
  EXPECT_FALSE(hand->key1->activeSelf());
  EXPECT_TRUE(hand->key2->activeSelf());
  EXPECT_FALSE(hand->sprite->activeSelf());
  EXPECT_FLOAT_EQ(SeniorAnimator().GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_FLOAT_EQ(SeniorAnimator().GetIKPositionWeight(AvatarIKGoal::RightHand), 0) << "the right hand is let go";

  // Two effects of the handout are undone by hand, so that a second handout at the count of eleven
  // would be seen.
  hand->key1->SetActive(true);
  head->dis = true;
  Eliminate(1);
  Step();
  EXPECT_TRUE(head->dis) << "the eleventh does nothing more";
  EXPECT_TRUE(hand->key1->activeSelf());
}

TEST_F(KeyHandTest, TheHandReachesOutWithTheDoorAndDrawsBackWithoutStopping) {
  // Enables the key hand directly, without the ten eliminations.
  hand->EnableKeyHand();
  hand->ChangeGiving();  // the door starts to open
  Seconds(1);
  EXPECT_LT(Vector3::Distance(Hand(), GIVING), 1e-3f);
  EXPECT_LT(Vector3::Distance(SeniorAnimator().GetIKPosition(AvatarIKGoal::LeftHand), GIVING), 1e-3f)
      << "the IK goal follows the target";
  hand->ChangeGiving();  // and to close
  Seconds(1);
  EXPECT_LT(Vector3::Distance(Hand(), REST), 1e-3f);
  EXPECT_FALSE(hand->dis) << "the key is still hers: the hand stays live";
  hand->ChangeGiving();
  // A fifth of the way's time is enough to see z leave 0 on its way to 0.6.
  Seconds(0.1f);
  EXPECT_GT(Hand().z, REST.z) << "and reaches out again";
}

TEST_F(KeyHandTest, TakingTheKeyShowsTheIconsAndTheHandStopsOnceBack) {
  Eliminate(10);
  hand->ChangeGiving();
  Seconds(1);
  key->Use();
  key->Use();  // a second use in the same frame finds it already taken
  Step();
  EXPECT_TRUE(KeyManager::keyHave);
  EXPECT_TRUE(DoorLinks::KeyHave()) << "the locks and the ladder know";
  EXPECT_TRUE(icon1->activeSelf());
  EXPECT_TRUE(icon2->activeSelf());
  // The clip lasts 0.5 s and only one frame has passed, so a second take would show as two sounds.
  EXPECT_EQ(keys->source->oneShotsPlaying(), 1);
  EXPECT_FALSE(hand->key2) << "the key is gone";
  EXPECT_FALSE(hand->giving()) << "the hand draws back";
  Seconds(0.2f);
  hand->ChangeGiving();  // the door shuts behind the player while the hand is on its way back
  // The hand turned back about 0.4 s ago, less than the 0.5 s it needs; the next wait brings that
  // to about 0.8 s.
  Seconds(0.2f);
  EXPECT_FALSE(hand->giving()) << "there is no key left to hold out";
  EXPECT_FALSE(hand->dis) << "not back yet at speed 2";
  Seconds(0.4f);
  EXPECT_TRUE(hand->dis) << "about 1/speed seconds after the last turn it stops for good";
  EXPECT_LT(Vector3::Distance(Hand(), REST), 1e-3f);
}

TEST_F(KeyHandTest, EachLockHidesItsOwnIconAndEveryUnlockSounds) {
  keys->TakeKey();
  // Lets the 0.5 s take sound end, so that the count at the end holds unlock sounds alone.
  Seconds(1);
  keys->Unlock(1);
  EXPECT_TRUE(icon1->activeSelf());
  EXPECT_FALSE(icon2->activeSelf());
  keys->Unlock(0);
  EXPECT_FALSE(icon1->activeSelf());
  // No icon belongs to lock 7, yet it sounds; no frame passes between the three unlocks, so all
  // three clips still count as playing.
  keys->Unlock(7);
  EXPECT_EQ(keys->source->oneShotsPlaying(), 3);
}

}  // namespace
}  // namespace hush
