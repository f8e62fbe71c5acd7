// The atomic bomb: its cap, its two keys, the panel's key holes and the
// countdown that runs in real time whatever the time scale, to an ending
// that stays ended.
#include <gtest/gtest.h>

#include "achievements/Achievements.h"
#include "core/GameController.h"
#include "core/GameOver1.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Event.h"
#include "platform/tween/CameraShake.h"
#include "residents/AtomicBomb.h"
#include "residents/BoxCap.h"
#include "residents/TakeBombKey.h"
#include "weapons/WeaponNumbers.h"
#include "weapons/WeaponsWorld.h"

namespace hush {
namespace {

// Takes an AtomicBomb from its first key to the end screen and checks what the panel shows, what
// is heard and when. SetUp builds the bomb from hidden placeholder parts, so a part found active
// was switched on by the bomb. Sounds that start are logged in heard with their real time, and the
// timing checks read that log. The tests follow one order: use the keys, open the panel with Use,
// insert the keys, wait for the button to light, press it. Arm does all of that except the press.
class BombTest : public WeaponsWorld {
 protected:
  void SetUp() override {
    WeaponsWorld::SetUp();
    Grow(WeaponNumbers::COUNT);
    hub = &Make<GameController>("Hub");
    hub->playerWeapons = weapons;
    achievements = &Make<Achievements>("Achievements");
    hub->achievements = achievements;
    shake = &FindObject("MainCamera")->AddComponent<CameraShake>();
    // The paused run expects the shake to be going after the explosion, when scaled time stands
    // still, so it has to run on real time.
    shake->realTime = true;
    GameObject& panelSounds = Make("PanelSounds");
    AudioSource& sounds = panelSounds.AddComponent<AudioSource>();
    sounds.playOnAwake = false;
    GameObject& bombObject = Make("Bomb", {0, 0, 3});
    bombCollider = &bombObject.AddComponent<BoxCollider>();
    // Starts disabled, so a test that later finds it enabled knows that BoxCap or ClosePanel did
    // it.
    bombCollider->SetEnabled(false);
    AudioSource& explosion = bombObject.AddComponent<AudioSource>();
    explosion.playOnAwake = false;
    explosion.clip = AudioClip::Create("explosion", 4);
    bomb = &bombObject.AddComponent<AtomicBomb>();
    bomb->source = &sounds;
    bomb->bombPanel = &Part("Panel");
    bomb->btnOff = &Part("BtnOff");
    bomb->btnOn = &Part("BtnOn");
    bomb->withoutKey_1 = &Part("Hole1");
    bomb->withoutKey_2 = &Part("Hole2");
    bomb->withKey_1 = &Part("Key1In");
    bomb->withKey_2 = &Part("Key2In");
    bomb->startKey_1 = &Part("Key1Turned");
    bomb->startKey_2 = &Part("Key2Turned");
    bomb->whitePanel = &Part("White");
    bomb->disable.emplace_back(&Make("Building"));
    // The names given to these clips, not the variables, are what Heard and HeardAt search for, so
    // renaming a clip here means renaming it in the tests.
    bomb->btnClick = AudioClip::Create("button", 0.1f);
    bomb->insKey = AudioClip::Create("insert", 0.2f);
    bomb->rotKey = AudioClip::Create("turn", 0.2f);
    bomb->pick = AudioClip::Create("lit", 0.2f);
    bomb->beep = AudioClip::Create("beep", 0.3f);
    endScreen = &Part("EndScreen");
    GameOver1& end = Make<GameOver1>("GameOverZone");
    end.gameOverGui = endScreen;
    bomb->go1 = &end;
    // Logs name and real time together, because the countdown is judged by real seconds even when
    // the time scale is changed.
    _sounds = Subscription<const AudioSource&, const AudioClip&>(
        engine.System<AudioSystem>().onSoundStarted, [this](const AudioSource&, const AudioClip& clip) {
          heard.push_back({clip.name(), Time::realtimeAsDouble()});
        });
    PastTheLoad();
  }
  // Parts start inactive, as they would be before the bomb has shown anything.
  GameObject& Part(const std::string& name) {
    GameObject& o = Make(name);
    o.SetActive(false);
    return o;
  }
  // Makes a new key object and ties it to the bomb under test, so SetUp must have created the bomb
  // first. The key counts when its Use is called, not here.
  TakeBombKey& Key(const std::string& name) {
    TakeBombKey& key = Make<TakeBombKey>(name);
    key.ab = bomb;
    return key;
  }
  // Both keys picked up and in, the keys turned and the button lit.
  void Arm() {
    Key("KeyA").Use();
    Key("KeyB").Use();
    bomb->Use();
    bomb->InsertKey(true);
    bomb->InsertKey(false);
    // 60 frames are one second, which leaves a margin over the 0.8 s the button takes to light.
    Step(60);
    // A failed ASSERT in a helper returns from the helper alone; the calling test would still
    // carry on.
    ASSERT_TRUE(bomb->isArmed());
  }
  // The real time of the first start of `clip`, or -1.
  double HeardAt(const std::string& clip) const {
    // The log is in the order of the starts, so the first match is the earliest. The -1 for a clip
    // not heard cannot pass the timing checks: less a real time of 5 s, say, it gives -6, far from
    // an expected 0.3.
    for (const auto& [name, t] : heard)
      if (name == clip) return t;
    return -1;
  }
  int Heard(const std::string& clip) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& entry : heard) n += entry.first == clip;
    return n;
  }
  static bool On(const Ref<GameObject>& o) { return o->activeSelf(); }

  GameController* hub = nullptr;
  Achievements* achievements = nullptr;
  CameraShake* shake = nullptr;
  BoxCollider* bombCollider = nullptr;
  AtomicBomb* bomb = nullptr;
  GameObject* endScreen = nullptr;
  std::vector<std::pair<std::string, double>> heard;

 private:
  // Declared after heard and so destroyed before it: members go in reverse order, and the callback
  // writes into heard.
  Subscription<const AudioSource&, const AudioClip&> _sounds;
};

// The wrong weapon is tried first on the same cap, so the refusal must leave both the cap and the
// bomb's collider as they were. The right tool then hides the cap and its hint and enables the
// collider.
TEST_F(BombTest, OnlyTheBombToolOpensTheCap) {
  GameObject& cap = Make("Cap");
  BoxCap& boxCap = cap.AddComponent<BoxCap>();
  boxCap.sprite = &Make("Hint");
  boxCap.bombTrigger = bombCollider;
  Own({2, WeaponNumbers::BOMB_TOOL});
  SelectAndSettle(2);
  boxCap.Use();
  EXPECT_TRUE(cap.activeSelf());
  EXPECT_FALSE(bombCollider->enabled());
  SelectAndSettle(WeaponNumbers::BOMB_TOOL);
  boxCap.Use();
  EXPECT_FALSE(cap.activeSelf());
  EXPECT_FALSE(boxCap.sprite->activeSelf());
  EXPECT_TRUE(bombCollider->enabled());
}

TEST_F(BombTest, AKeyCountsOnceAndIsGone) {
  TakeBombKey& key = Key("KeyA");
  key.Use();
  // The second use comes in the same frame, before the key object has gone, so the key itself has
  // to refuse it.
  key.Use();
  Step();
  EXPECT_EQ(bomb->keyCounter, 1);
  EXPECT_EQ(FindObject("KeyA"), nullptr);
}

// The argument of InsertKey picks the hole: true is the first, false the second. With no key, the
// second hole stays empty; after one pickup it takes the key, and the first hole then refuses
// because that key is spent. The second pickup fills it.
TEST_F(BombTest, OneKeyFitsEitherHoleAndTheOtherWaitsForTheSecondKey) {
  bomb->Use();
  EXPECT_TRUE(bomb->bombPanel->activeSelf());
  EXPECT_FALSE(bombCollider->enabled());
  bomb->InsertKey(false);
  EXPECT_TRUE(On(bomb->withoutKey_2)) << "no key picked up yet";
  Key("KeyA").Use();
  bomb->InsertKey(false);
  EXPECT_TRUE(On(bomb->withKey_2));
  EXPECT_FALSE(On(bomb->withoutKey_2));
  bomb->InsertKey(true);
  EXPECT_FALSE(On(bomb->withKey_1)) << "one key, and it is in the other hole";
  Key("KeyB").Use();
  bomb->InsertKey(true);
  EXPECT_TRUE(On(bomb->withKey_1));
  Step();
  // Four insertions were tried and two were refused without the sound.
  EXPECT_EQ(Heard("insert"), 2);
}

// Follows the panel through its three stages after the second key goes in: keys in but not turned,
// keys turned with the button dark, and button lit. Closing is refused in the first and allowed in
// the last.
TEST_F(BombTest, ThePanelStaysOpenWhileTheKeysTurnAndReopensArmed) {
  Key("KeyA").Use();
  Key("KeyB").Use();
  bomb->Use();
  bomb->InsertKey(true);
  bomb->InsertKey(false);
  Step(12);  // 0.2 s
  bomb->ClosePanel();
  EXPECT_TRUE(bomb->bombPanel->activeSelf()) << "refused while the keys turn";
  Step(12);  // 0.4 s: turned
  EXPECT_TRUE(On(bomb->startKey_1));
  EXPECT_FALSE(On(bomb->withKey_1));
  EXPECT_FALSE(On(bomb->btnOn));
  Step(30);  // 0.9 s: lit
  EXPECT_TRUE(On(bomb->btnOn));
  EXPECT_FALSE(On(bomb->btnOff));
  bomb->ClosePanel();
  EXPECT_FALSE(bomb->bombPanel->activeSelf());
  EXPECT_TRUE(bombCollider->enabled());
  // Opening again must show the stage reached, not the empty holes a first opening shows.
  bomb->Use();
  EXPECT_TRUE(On(bomb->btnOn));
  EXPECT_TRUE(On(bomb->startKey_1));
  EXPECT_TRUE(On(bomb->startKey_2));
  EXPECT_FALSE(On(bomb->btnOff));
  EXPECT_FALSE(On(bomb->withKey_2));
  EXPECT_FALSE(On(bomb->withoutKey_1));
}

// Key turning and countdown in real seconds, at full speed, at half speed and paused.
class BombTimeScaleTest : public BombTest, public ::testing::WithParamInterface<float> {};

TEST_P(BombTimeScaleTest, TheStepsRunInRealTime) {
  const float scale = GetParam();
  {
    Key("KeyA").Use();
    Key("KeyB").Use();
    bomb->Use();
    // Set after the panel opens and before the keys go in, so both the turning and the countdown
    // run under the scale being tested.
    Time::SetTimeScale(scale);
    const double inserted = Time::realtimeAsDouble();
    bomb->InsertKey(true);
    bomb->InsertKey(false);
    Seconds(1.0f);
    // The tolerance of 0.02 s is a little over one frame of 1/60 s, since a step can only fall on
    // a frame.
    EXPECT_NEAR(HeardAt("turn") - inserted, 0.3, 0.02);
    EXPECT_NEAR(HeardAt("lit") - inserted, 0.8, 0.02);
    const double pressed = Time::realtimeAsDouble();
    bomb->OnBtnSound();
    Step();
    EXPECT_NEAR(HeardAt("beep") - pressed, 0, 0.02);
    EXPECT_TRUE(achievements->Earned(achEnum::boom)) << "at once";
    // With the single step above, about 10.42 s have passed since the press, just short of the
    // explosion at 10.5 s. The next 0.2 s carry it past, so the two checks on the building bracket
    // the moment.
    Seconds(10.4f);
    EXPECT_TRUE(FindObject("Building") != nullptr);
    Seconds(0.2f);
    EXPECT_NEAR(HeardAt("explosion") - pressed, 10.5, 0.02);
    EXPECT_EQ(FindObject("Building"), nullptr) << "gone at the explosion";
    EXPECT_FALSE(endScreen->activeSelf());
    Seconds(0.5f);  // 11.2 s
    EXPECT_TRUE(bomb->whitePanel->activeSelf());
    EXPECT_TRUE(shake->isShaking());
    Seconds(2.8f);  // 14.0 s
    EXPECT_FALSE(endScreen->activeSelf());
    // The end screen has to appear within this 0.2 s, hidden before it and shown after.
    Seconds(0.2f);  // 14.2 s
    EXPECT_TRUE(endScreen->activeSelf());
    EXPECT_EQ(analytics.Count(AtomicBomb::EVENT), 1);
    EXPECT_EQ(Time::timeScale(), Time::PAUSED);
  }
}

// The scales are given to the derived fixture alone, so the plain BombTest cases run once and the
// timing case runs once per value.
INSTANTIATE_TEST_SUITE_P(Scales, BombTimeScaleTest, ::testing::Values(1.0f, 0.5f, Time::PAUSED));

// The countdown must survive a pause in its middle: 5 s before it and 10 s during it make 15 s,
// past the end screen at about 14 s. Setting the scale back to 1 afterwards must have no effect,
// and the single beep and explosion show that the second press began no second countdown.
TEST_F(BombTest, TheEndingStaysEndedWhateverResumesTime) {
  Arm();
  bomb->OnBtnSound();
  bomb->OnBtnSound();  // a second press starts nothing more
  Seconds(5);
  Time::SetTimeScale(Time::PAUSED);  // the pause menu opens in the countdown
  Seconds(10);
  ASSERT_TRUE(endScreen->activeSelf());
  Time::SetTimeScale(1);  // resumed behind the end screen
  EXPECT_EQ(Time::timeScale(), Time::PAUSED);
  EXPECT_EQ(Heard("beep"), 1);
  EXPECT_EQ(Heard("explosion"), 1);
  EXPECT_EQ(analytics.Count(AtomicBomb::EVENT), 1);
}

TEST_F(BombTest, TheBombCannotBeUsedInTheCountdownAndAnUnlitButtonStartsNothing) {
  Key("KeyA").Use();
  bomb->Use();
  bomb->InsertKey(true);
  bomb->OnBtnSound();  // not lit: only the click of the unlit button could come from here
  bomb->OffBtnSound();
  // Longer than the whole countdown of about 14 s, so one started by mistake would have shown the
  // end screen by now.
  Seconds(15);
  EXPECT_FALSE(endScreen->activeSelf());
  Key("KeyB").Use();
  bomb->InsertKey(false);
  // Past the 0.8 s after which the button lights, so this press is the one that counts.
  Seconds(1);
  bomb->OnBtnSound();
  EXPECT_FALSE(bomb->bombPanel->activeSelf());
  // After ClosePanel the same call opens the panel again; after the press it must not.
  bomb->Use();
  EXPECT_FALSE(bomb->bombPanel->activeSelf()) << "closed for good";
}

}  // namespace
}  // namespace hush
