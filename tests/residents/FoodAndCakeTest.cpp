// Eating and drinking (sounds, fuel, the burp after a plate) and the cake
// prank at a neighbour's bell door, on the real inventory.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "doors/DoorBell.h"
#include "doors/RotateDoor.h"
#include "fuel/FuelService.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Event.h"
#include "platform/kit/WeaponPickupItem.h"
#include "residents/CakeIsFake.h"
#include "residents/Food.h"
#include "residents/FoodObj.h"
#include "residents/RoomFood.h"
#include "residents/TakeCake.h"
#include "weapons/WeaponNumbers.h"
#include "weapons/WeaponsWorld.h"

namespace hush {
namespace {

// Gives each test a player hub whose Food has its own named clips, and logs the name of each sound
// as it starts, so tests can count what was heard.
class FoodWorld : public WeaponsWorld {
 protected:
  void SetUp() override {
    WeaponsWorld::SetUp();
    hub = &Make<GameController>("Hub");
    hub->playerWeapons = weapons;
    GameObject& mouth = Make("Mouth");
    mouth.AddComponent<AudioSource>().playOnAwake = false;
    food = &mouth.AddComponent<Food>();
    food->chomp = AudioClip::Create("chomp", 0.3f);
    food->glup = AudioClip::Create("glup", 0.3f);
    food->burp = AudioClip::Create("burp", 0.5f);
    hub->food = food;
    // The handler writes through this into sounds, so the subscription is held in a member and not
    // in a local that would end with SetUp.
    _sounds = Subscription<const AudioSource&, const AudioClip&>(
        engine.System<AudioSystem>().onSoundStarted,
        [this](const AudioSource&, const AudioClip& clip) { sounds.push_back(clip.name()); });
  }
  int Heard(const std::string& clip) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }
  // Builds a plate with one child item per entry of drinks, true meaning a drink. RoomFood goes on
  // last, when the items already hang under the plate.
  RoomFood& Plate(const std::string& name, std::vector<bool> drinks) {
    GameObject& plate = Make(name);
    for (size_t i = 0; i < drinks.size(); ++i)
      items.push_back(&Make<FoodObj>(name + "Item" + std::to_string(i), {}, &plate.transform()));
    // The items list is shared by all plates of a test, so the new ones are its tail: with 3 items
    // from before and 2 new ones, i = 0 gives 5 - 2 + 0 = 3.
    for (size_t i = 0; i < drinks.size(); ++i) items[items.size() - drinks.size() + i]->drink = drinks[i];
    return plate.AddComponent<RoomFood>();
  }

  GameController* hub = nullptr;
  Food* food = nullptr;
  std::vector<FoodObj*> items;
  std::vector<std::string> sounds;

 private:
  // Declared after sounds and so destroyed before it: members go in reverse order, and the handler
  // must not outlive the list it fills.
  Subscription<const AudioSource&, const AudioClip&> _sounds;
};

// --- food ------------------------------------------------------------------------------

using FoodTest = FoodWorld;

TEST_F(FoodTest, ThreeItemsGiveThreeSoundsThreeEventsAndATankAndAHalfCapped) {
  Plate("Plate", {false, true, false});
  Step();
  // Each item is worth half a tank: 0.2 + 0.5 = 0.7, then 0.7 + 0.5 = 1.2 is cut to 1.0, and the
  // third item leaves it there while still giving its sound and its event.
  FuelService::SetFuel01(0.2f);
  items[0]->Use();
  Step();
  EXPECT_FLOAT_EQ(FuelService::Fuel01(), 0.7f);
  items[1]->Use();
  Step();
  EXPECT_FLOAT_EQ(FuelService::Fuel01(), 1.0f) << "a full tank takes no more";
  items[2]->Use();
  Step();
  EXPECT_FLOAT_EQ(FuelService::Fuel01(), 1.0f);
  EXPECT_EQ(analytics.Count(FoodObj::EVENT), 3);
  EXPECT_EQ(Heard("chomp"), 2);
  EXPECT_EQ(Heard("glup"), 1);
  EXPECT_EQ(FindObject("PlateItem0"), nullptr) << "eaten items are gone";
}

TEST_F(FoodTest, TheBurpComesOnceOneAndAHalfSecondsAfterThePlatesLastItem) {
  RoomFood& plate = Plate("Plate", {false, false});
  Step();
  items[0]->Use();
  // Twice the burp's delay, so the silence shows that one eaten item of two does not start the
  // wait.
  Seconds(3);
  EXPECT_EQ(Heard("burp"), 0) << "one item is left";
  items[1]->Use();
  items[1]->Use();  // the same item twice in one frame is still one item
  // 1.45 s and then 0.1 s more put the checks at 1.45 and 1.55, on either side of the 1.5 s delay.
  Seconds(1.45f);
  EXPECT_EQ(Heard("burp"), 0);
  EXPECT_TRUE(plate.eat);
  Seconds(0.1f);
  EXPECT_EQ(Heard("burp"), 1);
  Seconds(5);
  EXPECT_EQ(Heard("burp"), 1);
  // Three calls to Use on two items make two events, so the repeated call in the same frame was
  // dropped.
  EXPECT_EQ(analytics.Count(FoodObj::EVENT), 2);
}

// With no items there is nothing left to eat, so the plate counts as finished from the start and
// its wait runs without any Use.
TEST_F(FoodTest, AnEmptyPlateBurpsOneAndAHalfSecondsAfterTheStart) {
  Plate("Empty", {});
  Seconds(1.45f);
  EXPECT_EQ(Heard("burp"), 0);
  Seconds(0.1f);
  EXPECT_EQ(Heard("burp"), 1);
}

// --- the cake ----------------------------------------------------------------------------

class CakeTest : public FoodWorld {
 protected:
  void SetUp() override {
    FoodWorld::SetUp();
    Grow(WeaponNumbers::COUNT);
    // As in the building, what the cake drops as could be picked up again.
    WeaponPickupItem& again = entries[WeaponNumbers::CAKE]->dropObj->AddComponent<WeaponPickupItem>();
    again.weaponNumber = WeaponNumbers::CAKE;
    again.pickUpOnTouch = false;
    GameObject& flat = Make("Flat");
    prank = &flat.AddComponent<CakeIsFake>();
    GameObject& cakeOnTable = Make("CakeOnTable", {3, 0, 3});
    cakeCollider = &cakeOnTable.AddComponent<BoxCollider>();
    // Off beforehand, so that a test finding it enabled knows the prank switched it on.
    cakeCollider->SetEnabled(false);
    prank->cake = cakeCollider;
    Own({2});
    PastTheLoad();
  }
  void HoldTheCake() {
    Own({WeaponNumbers::CAKE});
    SelectAndSettle(WeaponNumbers::CAKE);
    // A fatal assertion in a helper leaves just the helper; the test that called it goes on,
    // already marked as failed.
    ASSERT_EQ(weapons->currentWeapon, WeaponNumbers::CAKE);
  }
  // The dropped copy of the cake's entry, while it exists.
  static GameObject* DroppedCake() { return FindObject("Drop15"); }

  CakeIsFake* prank = nullptr;
  BoxCollider* cakeCollider = nullptr;
};

TEST_F(CakeTest, TheFirstAnswerOffersTheCakeAndNeverCountsAsDelivery) {
  HoldTheCake();
  EXPECT_FALSE(prank->HaveCake());
  EXPECT_TRUE(cakeCollider->enabled());
  EXPECT_TRUE(prank->wasAnswered());
  // Longer than the six seconds after which a delivered cake is dropped, so still owning it proves
  // that the first answer scheduled nothing, even with the cake in hand.
  Seconds(7);
  EXPECT_TRUE(weapons->HaveWeapon(WeaponNumbers::CAKE));
}

TEST_F(CakeTest, AnAnswerWithoutTheCakeInHandKeepsThePlainRoomAndCanBeRepeated) {
  // Uses up the first answer, which returns false whatever is in hand; from here on the result
  // depends on the weapon held.
  prank->HaveCake();
  SelectAndSettle(2);
  EXPECT_FALSE(prank->HaveCake());
  EXPECT_FALSE(prank->HaveCake());
  HoldTheCake();
  EXPECT_TRUE(prank->HaveCake());
}

TEST_F(CakeTest, DeliveryShowsTheCakeSetForGoodAndTheCakeFallsAndVanishes) {
  prank->HaveCake();
  HoldTheCake();
  EXPECT_TRUE(prank->HaveCake());
  // The checks fall at 5.9 and 6.1 s around the drop at six seconds, then at 7.8 and 8.2 s around
  // the vanishing two seconds later.
  Seconds(5.9f);
  EXPECT_TRUE(weapons->HaveWeapon(WeaponNumbers::CAKE));
  Seconds(0.2f);
  EXPECT_FALSE(weapons->HaveWeapon(WeaponNumbers::CAKE));
  GameObject* dropped = DroppedCake();
  ASSERT_NE(dropped, nullptr);
  // SetUp put a WeaponPickupItem on the object the copy is made from, so its absence here means
  // that the drop took it off.
  EXPECT_EQ(dropped->GetComponent<WeaponPickupItem>(), nullptr) << "it cannot be picked up again";
  Seconds(1.7f);  // 7.8 s
  EXPECT_NE(DroppedCake(), nullptr);
  Seconds(0.4f);  // 8.2 s
  EXPECT_EQ(DroppedCake(), nullptr);
  // The cake is neither owned nor in hand by now, so this true rests on the earlier delivery.
  EXPECT_TRUE(prank->HaveCake()) << "every later visit shows the cake set";
}

// Switching weapons in the six seconds must not cost the player what is now in hand.
TEST_F(CakeTest, SwitchingWeaponsAfterDeliveryStillDropsOnlyTheCake) {
  prank->HaveCake();
  HoldTheCake();
  prank->HaveCake();
  Seconds(1);
  SelectAndSettle(2);
  // 1 s, the time the switch takes to settle and these 5 s must together end after the drop at 6 s
  // and before the copy vanishes at 8 s, or the dropped cake would not be found.
  Seconds(5);
  EXPECT_TRUE(weapons->HaveWeapon(2));
  EXPECT_EQ(weapons->currentWeapon, 2);
  EXPECT_FALSE(weapons->HaveWeapon(WeaponNumbers::CAKE));
  EXPECT_NE(DroppedCake(), nullptr);
  EXPECT_EQ(FindObject("Drop2"), nullptr);
}

TEST_F(CakeTest, ACakeNoLongerOwnedLeavesNothingToDrop) {
  prank->HaveCake();
  HoldTheCake();
  prank->HaveCake();
  // The cake leaves by another way than the prank's own drop, while that drop is still pending.
  weapons->DropWeapon(WeaponNumbers::CAKE);
  Step();
  SelectAndSettle(2);
  // Runs past the six-second mark with weapon 2 in hand; the pending drop must not fall on it or
  // on weapon 1 instead.
  Seconds(7);
  EXPECT_TRUE(weapons->HaveWeapon(2));
  EXPECT_TRUE(weapons->HaveWeapon(1));
}

TEST_F(CakeTest, TakingTheCakeLetsThePlayerInArmedAndTheBellAnswerOnceMore) {
  RotateDoor& door = Make<RotateDoor>("Door");
  door.hideWeapon = true;
  DoorBell& bell = Make<DoorBell>("Bell");
  bell.again = true;
  door.doorbell = &bell;
  GameObject& cake = Make("Cake");
  cake.AddComponent<TakeCake>().door = &door;
  // Switching the cake off is the taking itself. The results are checked with no step in between,
  // so both must be done within this call; the bell is reached through the door's doorbell link.
  cake.SetActive(false);
  EXPECT_FALSE(door.hideWeapon);
  EXPECT_FALSE(bell.again);
}

}  // namespace
}  // namespace hush
