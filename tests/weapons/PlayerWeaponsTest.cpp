/*
 * Drives the real inventory through selection, dropping, death, putting away and the weapon wheel,
 * on the rig that WeaponsWorld builds. Requests come either straight from the inventory's methods
 * or as tapped input actions, and the outcome is read from currentWeapon, the entries' ownership,
 * the log and the sounds started. Time matters throughout: input counts only from two seconds
 * after the load, and a switch blocks further input for 0.87 s. Most tests therefore call
 * PastTheLoad first and wait for a switch to settle before they ask for the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WeaponsWorld.h"
#include "core/GameController.h"
#include "weapons/circle.h"

namespace hush {
namespace {

class PlayerWeaponsTest : public WeaponsWorld {};

TEST_F(PlayerWeaponsTest, TheFirstWeaponIsInHandFromTheFirstFrame) {
  Step();
  EXPECT_EQ(weapons->currentWeapon, 1);
  EXPECT_TRUE(entries[1]->gameObject().activeSelf());
  EXPECT_FALSE(entries[0]->gameObject().activeSelf());
  EXPECT_FALSE(entries[1]->droppable) << "the backup is never dropped";
  // Entries 0 and 1 are both owned here, so the total leaves out the empty hands as well as the
  // backup.
  EXPECT_EQ(weapons->totalWeapons, 0) << "nor counted";
}

// A refused SelectWeapon logs the line "1", which Ones counts, so each case must leave exactly one
// such line.
TEST_F(PlayerWeaponsTest, RefusedSelectionsLeaveTheHandsAsTheyWereAndLogOne) {
  struct Case {
    const char* why;
    std::function<void()> arrange;
    std::function<void()> undo;
  };
  const std::vector<Case> cases = {
      {"not owned", [] {}, [] {}},
      {"not selectable", [&] { Own({3}), entries[3]->selectable = false; }, [&] { entries[3]->selectable = true; }},
      {"hands busy", [&] { Own({3}), walker->hideWeapon = true; }, [&] { walker->hideWeapon = false; }},
      {"grenade pulled", [&] { Own({3}), weapons->pullGrenadeState = true; },
       [&] { weapons->pullGrenadeState = false; }},
  };
  PastTheLoad();
  for (const Case& c : cases) {
    // Takes away what the case before gave, so each arrange starts from an entry that is not
    // owned; the first case needs nothing more.
    entries[3]->haveWeapon = false;
    c.arrange();
    log.Clear();
    weapons->SelectWeapon(3);
    // An accepted switch shows in currentWeapon within 0.4 s, as later tests assert, so an
    // unchanged value after this wait means a refusal.
    Seconds(0.4f);
    EXPECT_EQ(weapons->currentWeapon, 1) << c.why;
    EXPECT_EQ(Ones(), 1) << c.why;
    c.undo();
  }
  log.Clear();
  SelectAndSettle(0);
  EXPECT_EQ(weapons->currentWeapon, 0) << "empty hands need not be owned";
  EXPECT_EQ(Ones(), 0);
}

TEST_F(PlayerWeaponsTest, NumberKeysSelectOnlyEntriesTheOrderHas) {
  Own({4});
  PastTheLoad();
  log.Clear();
  Tap("weapon5");  // the order has numbers 0 to 4
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 1);
  // A refused selection would have logged "1", so an empty count tells an ignored key from a
  // refused one.
  EXPECT_EQ(Ones(), 0) << "no selection was even tried";
  Tap("weapon4");
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 4);
  // With the 0.4 s before, this makes 0.9 s since the switch began, past its 0.87 s of blocked
  // input, so the holster key counts.
  Seconds(0.5f);
  Tap(Input::HOLSTER);
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 0) << "holstered";
}

TEST_F(PlayerWeaponsTest, NoInputRightAfterTheLoadWhilePausedOrDuringASwitch) {
  Own({2, 3});
  // The press comes at 1.5 s and the check at about 1.9 s, both inside the two seconds; the next
  // wait passes them.
  Seconds(1.5f);
  Tap(Input::WEAPON_NEXT);
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 1) << "within two seconds of the load";

  Seconds(0.5f);
  for (float pause : {0.0f, Time::PAUSED}) {
    Time::SetTimeScale(pause);
    Tap(Input::WEAPON_NEXT);
    Step();
    Time::SetTimeScale(1);
    // Waits with the game running again, so a press that was only held back during the pause would
    // show now.
    Seconds(0.4f);
    EXPECT_EQ(weapons->currentWeapon, 1) << "paused at " << pause;
  }

  Tap(Input::WEAPON_NEXT);
  Seconds(0.4f);
  ASSERT_EQ(weapons->currentWeapon, 2) << "the game runs: next works";
  Tap(Input::WEAPON_NEXT);  // 0.4 s after the switch began, inside its 0.87 s
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 2) << "during the switch";
  // The switch to 2 is now about 1 s old, so the next press counts and goes on to 3.
  Seconds(0.2f);
  Tap(Input::WEAPON_NEXT);
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 3);
}

TEST_F(PlayerWeaponsTest, TheCakeHidesTheAttackAndSelectButtons) {
  // The usual order ends at number 4; it must reach 15, the entry that turns attacking off.
  Grow(16);
  GameObject& attack = Make("Attack");
  GameObject& select = Make("Select");
  weapons->actionButtons.emplace_back(&attack);
  weapons->selectButtons.emplace_back(&select);
  Own({15});
  PastTheLoad();
  SelectAndSettle(15);
  EXPECT_TRUE(weapons->cantAttack);
  EXPECT_FALSE(attack.activeSelf());
  EXPECT_FALSE(select.activeSelf());
  SelectAndSettle(1);
  EXPECT_FALSE(weapons->cantAttack);
  EXPECT_TRUE(attack.activeSelf());
  EXPECT_TRUE(select.activeSelf());
}

TEST_F(PlayerWeaponsTest, ADropFliesOffHarderWhenWalkingIntoIt) {
  struct Case {
    float forwardInput;
    float force;
  };
  Own({2, 3, 4});
  PastTheLoad();
  for (const Case c : {Case{1, 8}, Case{0, 4}, Case{-1, 2}}) {
    // Each force gets a number of its own, 8 to 2, 4 to 3 and 2 to 4, since a weapon thrown once
    // is no longer owned.
    const int number = c.force == 8 ? 2 : c.force == 4 ? 3 : 4;
    walker->inputY = c.forwardInput;
    GameObject* drop = weapons->DropWeapon(number);
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop, entries[static_cast<size_t>(number)]->dropObj.Get()) << "a copy is thrown";
    EXPECT_TRUE(drop->activeSelf());
    EXPECT_FALSE(entries[static_cast<size_t>(number)]->haveWeapon);
    const Vector3 eyes = Camera::main()->transform().position();
    // The copy starts a quarter of a metre below and in front of the eyes, which look along +z.
    EXPECT_NEAR(drop->transform().position().y, eyes.y - 0.25f, 1e-3f);
    EXPECT_NEAR(drop->transform().position().z, eyes.z + 0.25f, 1e-3f);
    Step(1, Time::fixedDeltaTime());
    const Vector3 velocity = drop->GetComponent<Rigidbody>()->velocity();
    // The tolerance of 0.3 is far smaller than the gaps between 2, 4 and 8, so one case cannot
    // pass for another.
    EXPECT_NEAR(velocity.z, c.force, 0.3f) << "forward input " << c.forwardInput;
    const float spin = drop->GetComponent<Rigidbody>()->angularVelocity().Magnitude();
    EXPECT_GT(spin, 1.0f) << "it tumbles";
    EXPECT_LE(spin, 7.01f) << "but does not spin like a drill";
    Destroy(*drop);  // out of the next one's way
    Step();
  }
  EXPECT_EQ(weapons->DropWeapon(2), nullptr) << "an entry no longer owned drops nothing";
}

TEST_F(PlayerWeaponsTest, DroppingTheWeaponInHandTakesTheNextAboveItButNeverTheBackup) {
  struct Case {
    std::initializer_list<int> owned;
    int inHand;
    int next;
  };
  // Dropping 3 takes 4, the next one up. Above 4 there is nothing, so the search wraps, passes
  // over empty hands and the backup, and ends at 2.
  for (const Case c : {Case{{2, 3, 4}, 3, 4}, Case{{2, 4}, 4, 2}}) {
    // Clears what the case before left owned, then restores the backup, so only the listed entries
    // can be chosen.
    for (KitWeapon* entry : entries) entry->haveWeapon = false;
    entries[1]->haveWeapon = true;
    Own(c.owned);
    PastTheLoad();
    SelectAndSettle(c.inHand);
    Tap(Input::DROP);
    Seconds(0.4f);
    EXPECT_FALSE(entries[static_cast<size_t>(c.inHand)]->haveWeapon);
    EXPECT_EQ(weapons->currentWeapon, c.next) << "dropped " << c.inHand;
    Seconds(1);
  }
}

TEST_F(PlayerWeaponsTest, DroppingTheLastCountedWeaponFallsBackToFistsOrEmptyHands) {
  struct Case {
    bool fistsOwned;
    float hitPoints;
    int expected;
  };
  Own({2});
  PastTheLoad();
  // The fists come up only if they are owned and the player has enough life: with 1 hit point left
  // the hands stay empty even though the fists are owned.
  for (const Case c : {Case{true, 100, 1}, Case{true, 1, 0}, Case{false, 100, 0}}) {
    // The drop took entry 2 away, so each case has to own it again; it is the single counted
    // weapon.
    Own({2});
    SelectAndSettle(2);
    entries[1]->haveWeapon = c.fistsOwned;
    avatar->hitPoints = c.hitPoints;
    weapons->DropWeapon(2);
    Seconds(1);
    EXPECT_EQ(weapons->currentWeapon, c.expected) << "fists " << c.fistsOwned << ", hit points " << c.hitPoints;
    entries[1]->haveWeapon = true;
    avatar->hitPoints = 100;
  }
}

TEST_F(PlayerWeaponsTest, DeathDropsEvenTheFistsAndEmptiesTheHands) {
  PastTheLoad();
  ASSERT_EQ(weapons->currentWeapon, 1);
  // In life the backup cannot be dropped, but at zero hit points it goes as well, with no call
  // from the test.
  avatar->hitPoints = 0;
  Seconds(1);
  EXPECT_FALSE(entries[1]->haveWeapon);
  EXPECT_TRUE(weapons->deadDropped);
  EXPECT_EQ(weapons->currentWeapon, 0);
}

TEST_F(PlayerWeaponsTest, RepeatedRequestsForTheEntryASwitchBringsInMakeOneSwitch) {
  int sounds = 0;
  const int listener = engine.System<AudioSystem>().onSoundStarted.Add(
      [&sounds](const AudioSource&, const AudioClip& clip) { sounds += clip.name() == "switch"; });
  Own({3});
  PastTheLoad();
  SelectAndSettle(3);
  sounds = 0;
  for (int step = 0; step < 25; ++step) {  // a door's stay handler asks every physics step
    // currentWeapon keeps its old value while the switch begins, so several requests go out before
    // this condition stops them; they must add up to one switch and one sound.
    if (weapons->currentWeapon != 0) weapons->SelectWeapon(0);
    Step(1, Time::fixedDeltaTime());
  }
  EXPECT_EQ(weapons->currentWeapon, 0);
  EXPECT_EQ(sounds, 1);
  engine.System<AudioSystem>().onSoundStarted.Remove(listener);
}

TEST_F(PlayerWeaponsTest, TakingBackGivesTheWeaponThatWasPutAway) {
  Own({2, 3, 4});
  PastTheLoad();
  SelectAndSettle(3);
  // Entry 3 is put away while 4 is owned too, so returning to the highest entry would give the
  // wrong number.
  weapons->PutAwayWeapon();
  Seconds(1);
  weapons->TakeBackWeapon();
  Seconds(1);
  EXPECT_EQ(weapons->currentWeapon, 3) << "not the highest-numbered entry";

  weapons->PutAwayWeapon();
  Seconds(1);
  weapons->DropWeapon(3);  // cannot happen in a doorway, but the weapon is gone
  weapons->TakeBackWeapon();
  Seconds(1);
  EXPECT_EQ(weapons->currentWeapon, 0) << "a weapon no longer owned is not given back";
}

TEST_F(PlayerWeaponsTest, TheWeaponSoundPausesWithTheGame) {
  AudioSource* second = weapons->gameObject().GetComponents<AudioSource>()[1];
  // Five seconds is far longer than these few frames, so the clip cannot end by itself and look
  // like a pause.
  second->clip = AudioClip::Create("reload", 5);
  Step();
  second->Play();
  Time::SetTimeScale(Time::PAUSED);
  Step();
  EXPECT_TRUE(second->isPaused());
  Time::SetTimeScale(1);
  Step();
  EXPECT_TRUE(second->isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(PlayerWeaponsTest, OneEmitterIsWarnedAboutOnceAndNothingBreaks) {
  // The inventory loses its second emitter before its first frame, and then goes through a pause
  // and a resume without it.
  Destroy(*weapons->gameObject().GetComponents<AudioSource>()[1]);
  Step();
  Time::SetTimeScale(Time::PAUSED);
  Step(3);
  Time::SetTimeScale(1);
  Step();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Weapons"));
}

TEST_F(PlayerWeaponsTest, WithTheWheelOpenTheMouseWheelTurnsItInsteadOfSwitching) {
  GameController& hub = Make<GameController>("Hub");
  circle& wheel = Make<circle>("Wheel");
  // The wheel needs entries to step; with an empty list Next does no more than warn.
  wheel.objects.emplace_back(&Make("Entry", {}, &wheel.transform()).transform());
  wheel.objects.emplace_back(&Make("Other", {}, &wheel.transform()).transform());
  hub.weaponSelector = &wheel;
  Own({2});
  PastTheLoad();
  Tap(Input::WEAPON_NEXT);
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 1);
  EXPECT_TRUE(wheel.stepping());
  // The hub still refers to the wheel, so it is the inactive object alone that gives the input
  // back to the inventory.
  wheel.gameObject().SetActive(false);
  Tap(Input::WEAPON_NEXT);
  Seconds(0.4f);
  EXPECT_EQ(weapons->currentWeapon, 2) << "closed, it switches again";
}

}  // namespace
}  // namespace hush
