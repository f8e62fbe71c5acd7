/*
 * Checks what taking a weapon item asks of the inventory, by comparing the calls a fake records
 * and their order. The weapons are inactive child entries under the inventory's object, matched to
 * an item by weaponNumber. A successful pick-up marks the matching entry as owned, selects it and
 * has the total recounted, and the fake keeps its current weapon and total up to date so that a
 * second pick-up sees the result of the first. Most tests call PickUp directly with the item far
 * from the player; one walks into it instead.
 */
#include <gtest/gtest.h>

#include "KitWorld.h"
#include "platform/engine/Registry.h"
#include "platform/kit/KitWeapon.h"
#include "platform/kit/WeaponInventory.h"
#include "platform/kit/WeaponPickupItem.h"

namespace hush {
namespace {

// The inventory is game code; this stand-in records what the pick-up asks of it.
class FakeInventory : public SceneScript, public WeaponInventory {
 public:
  int CurrentWeapon() const override { return currentWeapon; }
  int TotalWeapons() const override { return totalWeapons; }
  int MaxWeapons() const override { return maxWeapons; }
  bool IsSwitching() const override { return false; }
  void ShowMobileActionButtons() override { calls.push_back("ShowMobileActionButtons"); }
  void ShowMobileSelectButtons() override { calls.push_back("ShowMobileSelectButtons"); }
  void SelectNumber(int index) override {
    // Logged as "SelectWeapon", not under the method's own name, and DropNumber likewise as
    // "DropWeapon"; the expectations must use the logged words.
    calls.push_back("SelectWeapon " + std::to_string(index));
    currentWeapon = index;
  }
  void PutAwayWeapon() override { calls.push_back("PutAwayWeapon"); }
  void TakeBackWeapon() override { calls.push_back("TakeBackWeapon"); }
  // Only recorded: the dropped entry keeps haveWeapon and currentWeapon does not change.
  void DropNumber(int index) override { calls.push_back("DropWeapon " + std::to_string(index)); }
  void UpdateTotalWeapons() override {
    calls.push_back("UpdateTotalWeapons");
    totalWeapons = 0;
    // Passing true includes inactive children, which is needed because SetUp switches every entry
    // off. Entry 0 never counts towards the total.
    for (KitWeapon* w : gameObject().GetComponentsInChildren<KitWeapon>(true))
      if (w->weaponNumber > 0 && w->haveWeapon && w->addsToTotalWeapons) ++totalWeapons;
  }
  std::vector<std::string> calls;
  int totalWeapons = 0;
  int maxWeapons = 10;
  int currentWeapon = 0;
};

class WeaponPickupItemTest : public KitWorld {
 protected:
  void SetUp() override {
    Floor();
    MakePlayer();
    GameObject& holder = Make("Weapons", {}, &camera->transform());
    inventory = &holder.AddComponent<FakeInventory>();
    for (int number = 0; number < 4; ++number) {
      GameObject& entry = Make("Entry" + std::to_string(number), {}, &holder.transform());
      entries.push_back(&entry.AddComponent<KitWeapon>());
      entries.back()->weaponNumber = number;
      // Entries start inactive and unowned, so a test sees haveWeapon turn true only through a
      // pick-up.
      entry.SetActive(false);
    }
  }
  WeaponPickupItem& LyingAt(int number, Vector3 position) {
    GameObject& item = Box("PickUp" + std::to_string(number), position, {0.5f, 0.5f, 0.5f});
    // A trigger lets the player walk into the box instead of being stopped by it.
    item.GetComponent<BoxCollider>()->isTrigger = true;
    auto& pickUp = item.AddComponent<WeaponPickupItem>();
    pickUp.weaponNumber = number;
    return pickUp;
  }

  FakeInventory* inventory = nullptr;
  std::vector<KitWeapon*> entries;
};

TEST_F(WeaponPickupItemTest, TheFirstWeaponShowsOnlyTheAttackButtons) {
  auto& pickUp = LyingAt(2, {10, 0.25f, 0});
  int picked = 0;
  pickUp.onPicked.AddListener([&picked] { ++picked; });
  EXPECT_TRUE(pickUp.PickUp());
  // The whole list is compared, so an extra call or a changed order fails too.
  EXPECT_EQ(inventory->calls,
            (std::vector<std::string>{"ShowMobileActionButtons", "SelectWeapon 2", "UpdateTotalWeapons"}));
  EXPECT_TRUE(entries[2]->haveWeapon);
  EXPECT_EQ(inventory->totalWeapons, 1);
  EXPECT_EQ(picked, 1);
  // The item is removed only once a frame has run, so the search by name has to come after it.
  Step();
  EXPECT_EQ(FindObject("PickUp2"), nullptr);
}

TEST_F(WeaponPickupItemTest, ASecondWeaponAlsoShowsTheSelectButtons) {
  LyingAt(1, {10, 0.25f, 0}).PickUp();
  // Drops the first pick-up's calls, leaving only those of the second to compare.
  inventory->calls.clear();
  LyingAt(3, {12, 0.25f, 0}).PickUp();
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"ShowMobileActionButtons", "ShowMobileSelectButtons",
                                                        "SelectWeapon 3", "UpdateTotalWeapons"}));
  EXPECT_EQ(inventory->totalWeapons, 2);
}

TEST_F(WeaponPickupItemTest, AFullInventoryDropsTheWeaponInHandFirst) {
  inventory->maxWeapons = 1;
  // Fills the single slot and makes weapon 1 current, which is why the drop below names 1.
  LyingAt(1, {10, 0.25f, 0}).PickUp();
  inventory->calls.clear();
  LyingAt(2, {12, 0.25f, 0}).PickUp();
  ASSERT_GE(inventory->calls.size(), 3u);
  EXPECT_EQ(inventory->calls[2], "DropWeapon 1");
  EXPECT_EQ(inventory->calls[3], "SelectWeapon 2");
}

TEST_F(WeaponPickupItemTest, AnItemIsTakenOnlyOnce) {
  auto& pickUp = LyingAt(2, {10, 0.25f, 0});
  EXPECT_TRUE(pickUp.PickUp());
  // No frame runs between the two calls, so the refusal comes from the item's own state and not
  // from its object being gone.
  EXPECT_FALSE(pickUp.PickUp());
  EXPECT_EQ(std::count(inventory->calls.begin(), inventory->calls.end(), "SelectWeapon 2"), 1);
}

TEST_F(WeaponPickupItemTest, OneThatStaysHandsItsEntryOverEveryTime) {
  auto& pickUp = LyingAt(2, {10, 0.25f, 0});
  pickUp.removeOnPickUp = false;
  EXPECT_TRUE(pickUp.PickUp());
  // Cleared by hand so that the second pick-up has something to restore; otherwise the check below
  // would pass on the first one alone.
  entries[2]->haveWeapon = false;  // dropped, or handed to an animal
  EXPECT_TRUE(pickUp.PickUp());
  Step();
  EXPECT_TRUE(entries[2]->haveWeapon);
  EXPECT_EQ(std::count(inventory->calls.begin(), inventory->calls.end(), "SelectWeapon 2"), 2);
  EXPECT_FALSE(pickUp.gameObject().destroyPending());
}

TEST_F(WeaponPickupItemTest, WalkingIntoItTakesIt) {
  auto& pickUp = LyingAt(3, {0, 0.25f, 2});
  // Shows that the item is not taken merely by lying there, before walking for a second carries
  // the player into it.
  Seconds(0.2f);
  EXPECT_FALSE(pickUp.taken());
  SetMove({0, 1});
  Seconds(1);
  EXPECT_TRUE(entries[3]->haveWeapon);
  EXPECT_EQ(inventory->currentWeapon, 3);
}

TEST_F(WeaponPickupItemTest, WithoutAnInventoryOnlyTheWiredCallsRun) {
  // An inactive inventory is treated as none: the pick-up still succeeds and its listeners run,
  // but no entry is handed over.
  inventory->gameObject().SetActive(false);
  auto& pickUp = LyingAt(2, {10, 0.25f, 0});
  int picked = 0;
  pickUp.onPicked.AddListener([&picked] { ++picked; });
  EXPECT_TRUE(pickUp.PickUp());
  EXPECT_EQ(picked, 1);
  EXPECT_TRUE(inventory->calls.empty());
  EXPECT_FALSE(entries[2]->haveWeapon);
}

}  // namespace
}  // namespace hush
