/*
 * Checks what the player's use action aims at, which marker it shows and what a press triggers.
 * The fixture hands three hidden markers to PlayerUse; the tests then set objects ahead of the
 * eyes, step the world and read the markers, the aimed object and the items' counters. The nearest
 * solid object decides the result, so an item behind it is out of play, whereas triggers are
 * passed through. Items can also be used by path, with no aiming at all.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/engine/Registry.h"
#include "platform/kit/Usable.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/ui/Image.h"

namespace hush {
namespace {

// Stand-ins for the game's usable items, known to the kit only through its
// Usable interface, as the real ones are.
class FakeUsable : public SceneScript, public Usable {
 public:
  void Use() override { ++uses; }
  int uses = 0;
};
class FakeLadder : public FakeUsable {
 public:
  // Counts apart from `uses` and does not call the base, so a test can tell which of the two
  // versions ran.
  void Use() override { ++climbs; }
  bool IsLadder() const override { return true; }
  int climbs = 0;
};
class NotUsable : public SceneScript {};

// The types must be registered before a test adds them, so this runs while the constant is
// initialised; the bool is there to give the lambda a place to run.
const bool registered = [] {
  Registry::Get().Add<FakeUsable>("FakeUsable", [](TypeBuilder<FakeUsable>& type) { type.Base<SceneScript>(); });
  Registry::Get().Add<FakeLadder>("FakeLadder", [](TypeBuilder<FakeLadder>& type) { type.Base<FakeUsable>(); });
  Registry::Get().Add<NotUsable>("NotUsable", [](TypeBuilder<NotUsable>& type) { type.Base<SceneScript>(); });
  return true;
}();

class PlayerUseTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    useMarker = &MakeMarker("UseMarker");
    ladderMarker = &MakeMarker("LadderMarker");
    lockedMarker = &MakeMarker("LockedLadderMarker");
    use->useMarker.Reset(useMarker);
    use->ladderMarker.Reset(ladderMarker);
    use->lockedLadderMarker.Reset(lockedMarker);
    Step();
  }
  // The hook is static, and one test stores a lambda that refers to a local variable, so it must
  // be cleared before the next test.
  void TearDown() override { PlayerUse::ladderUnlocked = nullptr; }

  Image& MakeMarker(const std::string& name) {
    GameObject& marker = Make(name);
    // Starts hidden, so a marker found active was shown by PlayerUse.
    marker.SetActive(false);
    return marker.AddComponent<Image>();
  }
  // A button-sized box straight ahead of the eyes, `distance` metres away.
  GameObject& Ahead(const std::string& name, float distance) {
    return Box(name, {0, EYE_HEIGHT, distance}, {0.3f, 0.3f, 0.1f});
  }
  std::vector<bool> Markers() const {
    return {useMarker->gameObject().activeSelf(), ladderMarker->gameObject().activeSelf(),
            lockedMarker->gameObject().activeSelf()};
  }

  Image* useMarker = nullptr;
  Image* ladderMarker = nullptr;
  Image* lockedMarker = nullptr;
};

TEST_F(PlayerUseTest, OnePressUsesTheAimedItemOnce) {
  auto& button = Ahead("Button", 1.5f).AddComponent<FakeUsable>();
  Hold("use");
  Seconds(0.5f);  // held for many frames: still one press
  Release("use");
  Step();
  EXPECT_EQ(button.uses, 1);
  Tap("use");
  Step();
  EXPECT_EQ(button.uses, 2);
}

TEST_F(PlayerUseTest, AimingShowsTheUseMarker) {
  Ahead("Button", 1.5f).AddComponent<FakeUsable>();
  Step();
  EXPECT_EQ(Markers(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(use->aimedObject()->name(), "Button");
  // The camera hangs below the player, so turning the player turns the aim as well.
  player->transform().SetEulerAngles({0, 90, 0});  // look away
  Step();
  EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(use->aimedObject(), nullptr);
}

TEST_F(PlayerUseTest, ItemsBeyondReachAreNotUsed) {
  // Other tests use items at 2 m, so the reach ends somewhere between 2 and 3 m.
  auto& button = Ahead("Button", 3.0f).AddComponent<FakeUsable>();
  Tap("use");
  Step();
  EXPECT_EQ(button.uses, 0);
  EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false}));
}

TEST_F(PlayerUseTest, AnObjectWithoutAUsableItemIsLeftAlone) {
  GameObject& crate = Ahead("Crate", 1.5f);
  crate.AddComponent<NotUsable>();
  Tap("use");
  Step();
  EXPECT_EQ(use->aimedObject(), &crate);
  EXPECT_EQ(use->aimedUsable(), nullptr);
  EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false}));
}

TEST_F(PlayerUseTest, TheNearestObjectHidesItemsBehindIt) {
  auto& button = Ahead("Button", 2.0f).AddComponent<FakeUsable>();
  // Has a collider but nothing usable, and still ends the ray 1 m before the button.
  Ahead("Glass", 1.0f);
  Tap("use");
  Step();
  EXPECT_EQ(button.uses, 0);
}

TEST_F(PlayerUseTest, ATriggerVolumeDoesNotBlockTheRay) {
  auto& button = Ahead("Button", 2.0f).AddComponent<FakeUsable>();
  // Covers z from 0.75 to 1.25, so the ray to the button at 2 m has to cross it.
  Box("Zone", {0, EYE_HEIGHT, 1}, {2, 2, 0.5f}).GetComponent<BoxCollider>()->isTrigger = true;
  Tap("use");
  Step();
  EXPECT_EQ(button.uses, 1);
}

TEST_F(PlayerUseTest, TheMostDerivedUseRuns) {
  auto& ladder = Ahead("Ladder", 1.5f).AddComponent<FakeLadder>();
  Tap("use");
  Step();
  EXPECT_EQ(ladder.climbs, 1);
  EXPECT_EQ(ladder.uses, 0);
}

TEST_F(PlayerUseTest, TheLadderMarkerFollowsTheUnlockHook) {
  Ahead("Ladder", 1.5f).AddComponent<FakeLadder>();
  bool keyTaken = false;
  PlayerUse::ladderUnlocked = [&keyTaken] { return keyTaken; };
  Step();
  EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true}));
  // The hook must be asked again while the aim stays the same, so this change alone switches the
  // marker in the next frame.
  keyTaken = true;
  Step();
  EXPECT_EQ(Markers(), (std::vector<bool>{false, true, false}));
}

TEST_F(PlayerUseTest, WithoutAnUnlockHookTheLadderLooksLocked) {
  Ahead("Ladder", 1.5f).AddComponent<FakeLadder>();
  Step();
  EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true}));
}

TEST_F(PlayerUseTest, UseObjectByReferenceNeedsNoAim) {
  GameObject& shelf = Make("Shelf", {10, 0, -10});
  auto& button = Make("Button", {}, &shelf.transform()).AddComponent<FakeUsable>();
  // This form and the plain path below both reach the button through its parent, which makes two
  // uses.
  EXPECT_TRUE(Registry::Get().Call(*use, "UseObject", "@/Shelf/Button"));
  EXPECT_TRUE(use->UsePath("Shelf/Button"));
  EXPECT_EQ(button.uses, 2);
  json result;
  // The call itself succeeds; false is UseObject's own answer for an object with nothing usable on
  // it.
  ASSERT_TRUE(Registry::Get().Call(*use, "UseObject", "@/Shelf", false, &result));
  EXPECT_EQ(result, false);
}

TEST_F(PlayerUseTest, UsingAPickUpTakesIt) {
  GameObject& knife = Ahead("Knife", 1.5f);
  auto& pickUp = knife.AddComponent<WeaponPickupItem>();
  // With this off, only the use action can take the knife.
  pickUp.pickUpOnTouch = false;
  const Ref<WeaponPickupItem> lying(&pickUp);
  Tap("use");
  // Taken, and so removed at the end of the frame of the press.
  EXPECT_FALSE(lying);
  EXPECT_EQ(FindObject("Knife"), nullptr);
}

}  // namespace
}  // namespace hush
