// The music and its drum kit, the doorway that makes it louder, and the small
// sound devices: the hammer, the zombie's groan, the girl's room, the notes,
// the weed, the room-set breakable and the painting.
#include <gtest/gtest.h>

#include "NoiseWorld.h"
#include "doors/EnableObjects.h"
#include "platform/engine/Registry.h"
#include "platform/kit/HitReceiver.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/kit/WeaponEffects.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "residents/ActivateIezuits.h"
#include "residents/DestrWeed.h"
#include "residents/HummerAudio.h"
#include "residents/MusicNotes.h"
#include "residents/OpenGirlSound.h"
#include "residents/Painting.h"
#include "residents/RockSoundInDoor.h"
#include "residents/ZombieSound.h"
#include "scoring/ScoreBreakable.h"
#include "scoring/ScoreService.h"

namespace hush {
namespace {

// --- the music and the drums ---------------------------------------------------------

class DrumKitTest : public NoiseWorld {
 protected:
  // Six drums, one more than it takes to stop the music, so that a blow after the end can be tried
  // too.
  DrumKitTest() {
    for (int i = 0; i < 6; ++i) drums.push_back(&Drum(music, "Drum" + std::to_string(i)));
    Step();
  }
  AudioSource& Sound() { return *music.GetComponent<AudioSource>(); }

  RockSound& music = Music();
  std::vector<BreakableProp*> drums;
};

TEST_F(DrumKitTest, TheFifthDrumStopsTheMusicAndCountsOnceASixthDoesNothing) {
  // Each drum weighs 0.5, so four make 2.0 and the music plays on; the fifth brings the counter to
  // 2.5 and stops it.
  for (int i = 0; i < 4; ++i) drums[i]->Break();
  EXPECT_TRUE(Sound().isPlaying());
  EXPECT_EQ(Eliminated(), 0);

  drums[4]->Break();
  EXPECT_FALSE(Sound().isPlaying());
  EXPECT_TRUE(music.off);
  EXPECT_EQ(Eliminated(), 1);

  drums[5]->Break();
  // A sixth drum would have made it 3.0; the counter stays where the music stopped.
  EXPECT_EQ(music.counter, 2.5f) << "blows after the music is off are not even weighed";
  EXPECT_EQ(Eliminated(), 1);
}

TEST_F(DrumKitTest, TwoFullBlowsAndOneDrumAlsoStopIt) {
  // Passing false makes a full blow. Two of them leave the music playing, and the 0.5 of a single
  // drum is then enough, so both kinds of blow add to the same counter.
  music.DisableSound(false);
  music.DisableSound(false);
  EXPECT_TRUE(Sound().isPlaying());
  drums[0]->Break();
  EXPECT_FALSE(Sound().isPlaying());
  EXPECT_EQ(Eliminated(), 1);
}

TEST_F(DrumKitTest, ADrumWithoutMusicOnlyBreaks) {
  // With its link to the music cleared the drum must still break without trouble, and the counter
  // stays at 0.
  drums[0]->GetComponent<DrumsBroken>()->rs.Reset();
  drums[0]->Break();
  EXPECT_EQ(music.counter, 0);
}

// --- the doorway ----------------------------------------------------------------------

class DoorwayTest : public NoiseWorld {
 protected:
  DoorwayTest() {
    BoxCollider& volume = doorway.AddComponent<BoxCollider>();
    // Centred on x = 10, the trigger reaches from 9 to 11, so 9.5 and 10.5 are both inside it, on
    // the room side and the corridor side.
    volume.size = {2, 2, 2};
    volume.isTrigger = true;
    door = &doorway.AddComponent<RockSoundInDoor>();
    door->rockSource = sound;
    Player();
    Step();
  }
  // Puts the player in or out of the doorway at `x` and runs one physics step.
  void At(float x, bool inside) {
    // Outside is 50 up and not further along x, so a leave can still be made on a chosen side of
    // the doorway.
    Player().transform().SetPosition({x, inside ? 0.0f : 50.0f, 0});
    // A step of exactly the fixed time runs one physics step, which is what raises the trigger's
    // enter and leave.
    Step(1, Time::fixedDeltaTime());
  }
  float Volume() const { return sound->volume; }

  RockSound& music = Music();
  AudioSource* sound = music.GetComponent<AudioSource>();
  GameObject& doorway = Make("Doorway", {10, 0, 0});
  RockSoundInDoor* door = nullptr;
};

TEST_F(DoorwayTest, FromTheCorridorSideTheMusicSwellsWithinASecondAndFallsBack) {
  EXPECT_FLOAT_EQ(door->offsetVolume, 0.4f);
  At(10.5f, true);
  // Halfway through the fade the volume must lie strictly between 0.4 and 0.4 + 0.4 = 0.8, which
  // rules out a jump.
  Seconds(0.5f);
  EXPECT_GT(Volume(), 0.4f);
  EXPECT_LT(Volume(), 0.8f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
  EXPECT_FALSE(door->change);

  At(10.5f, false);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(), 0.4f);
}

TEST_F(DoorwayTest, FromTheRoomSideOnlyTheLeaveActsAndAimsAtTheStart) {
  At(9.5f, true);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(), 0.4f) << "walking in from the room changes nothing";
  // Tells two ways of falling back apart: returning to the starting level gives 0.4, while taking
  // the offset off the present volume would give 0.7 - 0.4 = 0.3.
  sound->volume = 0.7f;  // something else turned it up meanwhile
  At(10.5f, false);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Volume(), 0.4f);
}

TEST_F(DoorwayTest, ATargetAboveTheMaximumHoldsAtOneAndKeepsFading) {
  sound->volume = 0.7f;
  // The target becomes 0.7 + 0.7 = 1.4. The volume stops at 1.0 and so does not arrive, which is
  // why change is still true after 1.5 s.
  door->offsetVolume = 0.7f;
  At(10.5f, true);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(Volume(), 1.0f);
  EXPECT_TRUE(door->change);
  At(10.5f, false);
  Seconds(1.1f);
  // The fade back ends at 0.7, the level when the player came in, and not at the 0.4 the source
  // had when the scene started.
  EXPECT_FLOAT_EQ(Volume(), 0.7f);
  EXPECT_FALSE(door->change);
}

TEST_F(DoorwayTest, StoppedMusicIsNeverFaded) {
  sound->Stop();
  At(10.5f, true);
  Seconds(1.1f);
  // Neither the volume nor the change flag moves, so the entry is ignored as a whole and leaves no
  // fade waiting for the music to return.
  EXPECT_FLOAT_EQ(Volume(), 0.4f);
  EXPECT_FALSE(door->change);
}

// --- the zombie, the girl, the hammer ---------------------------------------------------

TEST_F(NoiseWorld, TwoRingsWithinTwoSecondsGiveOneGroanTwoSecondsAfterTheFirst) {
  GameObject& bell = Make("ZombieBell");
  bell.AddComponent<AudioSource>().playOnAwake = false;
  ZombieSound& zombie = bell.AddComponent<ZombieSound>();
  zombie.clip = AudioClip::Create("groan", 1.5f);
  Step();
  const float rung = Time::time();
  zombie.Sound();
  Seconds(1.0f);
  zombie.Sound();
  Seconds(5.0f);
  zombie.Sound();
  Seconds(3.0f);
  // The rings come at 0, 1 and 6 s and the count is taken at 9 s, so the third ring, long after
  // the groan, brings no second one either.
  ASSERT_EQ(PlayedOn("ZombieBell"), 1);
  // 2.0 s after the first ring: the second ring did not start the wait afresh, which would have
  // given 3.0.
  EXPECT_NEAR(played[0].time - rung, 2.0f, 0.02f);
}

TEST_F(NoiseWorld, TheGirlsRoomSpeaksThreeSecondsAfterEachSwitchOn) {
  GameObject& room = Make("GirlRoom");
  // Off while it is put together, so that the first three-second wait begins at the activation
  // below.
  room.SetActive(false);
  AudioSource& voice = room.AddComponent<AudioSource>();
  voice.playOnAwake = false;
  voice.clip = AudioClip::Create("girl", 0.5f);
  room.AddComponent<OpenGirlSound>();
  room.SetActive(true);
  Seconds(2.9f);
  EXPECT_EQ(PlayedOn("GirlRoom"), 0);
  Seconds(0.2f);
  EXPECT_EQ(PlayedOn("GirlRoom"), 1);

  // Off and on again within the wait: the first wait ended with the object, the second sounds.
  room.SetActive(false);
  room.SetActive(true);
  Seconds(3.1f);
  EXPECT_EQ(PlayedOn("GirlRoom"), 2);
}

TEST_F(NoiseWorld, TheHammerSoundsOnlyForTheHammerHead) {
  GameObject& zone = Make("Anvil", {0, 0, 0});
  zone.AddComponent<BoxCollider>().isTrigger = true;
  AudioSource& blow = Make<AudioSource>("HammerBlow");
  blow.playOnAwake = false;
  blow.clip = AudioClip::Create("hammer", 0.3f);
  zone.AddComponent<HummerAudio>().hammerAudio = &blow;
  // Differs from the head in nothing but its name, so the name must be what the zone goes by.
  GameObject& handle = Make("Hammer_02_Handle", {0, 9, 0});
  handle.AddComponent<BoxCollider>();
  GameObject& head = Make("Hammer_02_Top", {0, 9, 0});
  head.AddComponent<BoxCollider>();
  // Both parts are still 9 up at this step, so moving each one down afterwards is a fresh entry
  // into the zone.
  Step();
  handle.transform().SetPosition({0, 0, 0});
  Step(1, Time::fixedDeltaTime());
  EXPECT_EQ(PlayedOn("HammerBlow"), 0);
  head.transform().SetPosition({0, 0, 0});
  Step(1, Time::fixedDeltaTime());
  EXPECT_EQ(PlayedOn("HammerBlow"), 1);
}

// --- pick-ups and hits --------------------------------------------------------------------

TEST_F(NoiseWorld, NotesAreTakenOnceAndReportedByName) {
  // The empty name is a case of its own: the sheet is still taken and reported, with the event
  // ending in the bare space.
  for (const char* name : {"Sonata", ""}) {
    GameObject& sheet = Make(std::string("Notes") + name, {0, 0, 0});
    sheet.AddComponent<BoxCollider>().isTrigger = true;
    sheet.AddComponent<MusicNotes>().notesName = name;
    Enter(sheet);
    EXPECT_FALSE(sheet.activeSelf());
    Leave(sheet);
    Destroy(sheet);
    // Lets the destroyed sheet go before the next one is made at the same place.
    Step();
  }
  EXPECT_EQ(analytics.events(), (std::vector<std::string>{"Notes Trigger Sonata", "Notes Trigger "}));
}

TEST_F(NoiseWorld, AWeedHitTwiceInOneFrameScoresAndShedsLeavesOnce) {
  ScoreService& score = Make<ScoreService>("Score");
  hub.scoreService = &score;
  GameObject& leaves = Make("Leaves");
  leaves.SetActive(false);
  GameObject& weed = Make("Weed", {2, 0, 3});
  weed.AddComponent<ScoreBreakable>();
  DestrWeed& plant = weed.AddComponent<DestrWeed>();
  plant.particleLeafs = &leaves;
  Step();

  HitInfo byPlayer;
  byPlayer.byPlayer = true;
  HitInfo stray;
  // A default HitInfo is not the player's, and it must leave the weed whole for the real hit that
  // follows.
  plant.OnWeaponHit(stray);
  EXPECT_EQ(score.Total(), 0) << "only the player's weapons count";
  plant.OnWeaponHit(byPlayer);
  // Called straight after the hit with no step between, while the weed still exists; the score of
  // 100 instead of 200 shows that the second hit was ignored.
  plant.HitWeed();
  Step();

  EXPECT_EQ(score.Total(), 100) << "a neighbour's worth at an empty hatred meter";
  EXPECT_EQ(FindObject("Weed"), nullptr);
  // The Leaves object made above is inactive and stands elsewhere, so the active one found at the
  // weed's position was put there by the hit.
  EXPECT_EQ(ActiveAt("Leaves", {2, 0, 3}), 1);
}

TEST_F(NoiseWorld, BreakingTheIconSwitchesItsRoomOn) {
  GameObject& hidden = Make("Hidden");
  hidden.SetActive(false);
  GameObject& icon = Make("Icon");
  icon.AddComponent<EnableObjects>().gos = {&hidden};
  // Gets no references: it has to link the prop's breaking to the EnableObjects beside it on the
  // same object. The step before Break gives it the chance to do so.
  icon.AddComponent<ActivateIezuits>();
  BreakableProp& prop = icon.AddComponent<BreakableProp>();
  Step();
  prop.Break();
  EXPECT_TRUE(hidden.activeSelf());
}

TEST_F(NoiseWorld, ASpoiledPaintingBurstsChangesAndStopsItsFirework) {
  GameObject& player = Make("Rig");
  GameObject& burst = Make("Burst");
  burst.SetActive(false);
  // The painting is not given this effect or the player. It has to find the burst through the rig,
  // which is why the rig has its pivot and camera here.
  player.AddComponent<WeaponEffects>().explosion = &burst;
  GameObject& pivot = Make("Pivot", {}, &player.transform());
  pivot.AddComponent<PlayerCamera>();
  Make("Eye", {}, &pivot.transform()).AddComponent<Camera>();
  GameObject& picture = Make("Picture", {4, 1, 0});
  MeshRenderer& canvas = picture.AddComponent<MeshRenderer>();
  GameObject& sparks = Make("Sparks");
  Painting& painting = picture.AddComponent<Painting>();
  painting.newMat.color = Color::red();
  painting.placeMat = &canvas;
  painting.firework = &sparks;
  Step();

  // No step follows, so the new colour, the stopped firework and the burst must all be in place
  // when the call returns.
  painting.LetsPaint();

  EXPECT_EQ(canvas.material().color, Color::red());
  EXPECT_FALSE(sparks.activeSelf());
  // The burst set up on the rig is inactive; an active one at {4, 1, 0} means it went off at the
  // picture and not at the player.
  EXPECT_EQ(ActiveAt("Burst", {4, 1, 0}), 1);
}

}  // namespace
}  // namespace hush
