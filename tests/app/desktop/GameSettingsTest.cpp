// The pause menu's settings: kept under the keys the game reads, and put
// into the running game at once.
#include <gtest/gtest.h>

#include "app/desktop/GameSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/CaptionBoard.h"
#include "platform/kit/PlayerCamera.h"
#include "platform/render/Camera.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

using GameSettingsTest = SimWorld;

// Follows the settings from a choice in the menu to the preference file, back again, and into the
// running engine. Save writes to the store, and the store's own Save then writes the file. Load
// takes a stored value first, brought into range; without one it uses the given player camera for
// the view, or else the default. Apply needs only the engine, through which it reaches the camera,
// the sound groups and the caption board.
TEST_F(GameSettingsTest, SavedSettingsComeBackFromTheFile) {
  GameSettings chosen;
  chosen.mouseSensitivity = 2.5f;
  chosen.invertY = true;
  chosen.fieldOfView = 85;
  chosen.masterVolume = 0.8f;
  chosen.musicVolume = 0.3f;
  chosen.effectsVolume = 0.6f;
  chosen.captions = GameSettings::CAPTIONS_OFF;
  chosen.uiScale = 1.5f;
  {
    PrefStore prefs(dataFolder / "prefs-a.json");
    chosen.Save(prefs);
    ASSERT_TRUE(prefs.Save());
  }
  // A second store on the same path, so the values can have come only from the file.
  const PrefStore reopened(dataFolder / "prefs-a.json");
  EXPECT_EQ(GameSettings::Load(reopened), chosen);
  // Reads the raw keys as the game does; the switch is stored as the integer 1.
  EXPECT_EQ(reopened.GetInt("InvertY"), 1);
  EXPECT_FLOAT_EQ(reopened.GetFloat("FieldOfView"), 85);
  EXPECT_FLOAT_EQ(reopened.GetFloat("MusicVolume"), 0.3f);
}

// Load corrects bad values instead of rejecting the file: a volume of -2 becomes 0 and 7 becomes
// 1, while the others land on their named limits.
TEST_F(GameSettingsTest, StoredValuesOutOfRangeAreBroughtBackIntoIt) {
  PrefStore prefs(dataFolder / "prefs-b.json");
  prefs.SetFloat("MouseSensitivity", 50);
  // Load has to accept the integer where it expects a float, and then raise 10 to the minimum.
  prefs.SetInt("FieldOfView", 10);  // written as an int by something else
  prefs.SetFloat("MasterVolume", -2);
  prefs.SetFloat("EffectsVolume", 7);
  prefs.SetInt("Captions", 9);
  prefs.SetFloat("UiScale", 40);
  const GameSettings s = GameSettings::Load(prefs);
  EXPECT_EQ(s.captions, GameSettings::CAPTIONS_OFF);
  EXPECT_FLOAT_EQ(s.uiScale, GameSettings::MAX_UI_SCALE);
  EXPECT_FLOAT_EQ(s.mouseSensitivity, GameSettings::MAX_SENSITIVITY);
  EXPECT_FLOAT_EQ(s.fieldOfView, GameSettings::MIN_FIELD_OF_VIEW);
  EXPECT_FLOAT_EQ(s.masterVolume, 0);
  EXPECT_FLOAT_EQ(s.effectsVolume, 1);
  EXPECT_FLOAT_EQ(s.musicVolume, 1);  // never stored: the default
}

// Automatic captions appear when nothing can be heard, either because the master volume is 0 or
// because there is no sound device. On and off overrule both.
TEST_F(GameSettingsTest, CaptionsShowWhenAskedForOrWhenTheSoundIsOff) {
  struct Case {
    int mode;
    float master;
    bool device, shown;
  } const cases[] = {
      {GameSettings::CAPTIONS_AUTO, 1, true, false}, {GameSettings::CAPTIONS_AUTO, 0, true, true},
      {GameSettings::CAPTIONS_AUTO, 1, false, true}, {GameSettings::CAPTIONS_ON, 1, true, true},
      {GameSettings::CAPTIONS_OFF, 0, false, false},
  };
  for (const Case& c : cases) {
    GameSettings s;
    s.captions = c.mode;
    s.masterVolume = c.master;
    EXPECT_EQ(s.CaptionsShown(c.device), c.shown) << c.mode << " " << c.master << " " << c.device;
  }
  GameSettings off;
  off.captions = GameSettings::CAPTIONS_OFF;
  // CaptionsShown only answers the question; Apply is what switches the board.
  off.Apply(engine);
  EXPECT_FALSE(engine.System<CaptionBoard>().enabled());
  GameSettings silent;  // auto, and the test's engine has no sound device
  silent.Apply(engine);
  EXPECT_TRUE(engine.System<CaptionBoard>().enabled());
}

TEST_F(GameSettingsTest, UnsetKeysFollowThePlayersCurrentView) {
  auto& look = Make<PlayerCamera>("Pivot");
  look.sensitivity = 1.7f;
  look.fieldOfView = 65;
  PrefStore prefs(dataFolder / "prefs-c.json");
  // The one stored key. It must win over the camera, while the two unset ones take the camera's
  // values.
  prefs.SetInt("InvertY", 1);
  const GameSettings s = GameSettings::Load(prefs, &look);
  EXPECT_FLOAT_EQ(s.mouseSensitivity, 1.7f);
  EXPECT_FLOAT_EQ(s.fieldOfView, 65);
  EXPECT_TRUE(s.invertY);
}

TEST_F(GameSettingsTest, ApplyingChangesTheViewAndTheSoundNow) {
  GameObject& player = Make("Player");
  GameObject& pivot = Make("Pivot", {0, 1.6f, 0}, &player.transform());
  auto& look = pivot.AddComponent<PlayerCamera>();
  auto& camera = Make<Camera>("Eye", {0, 1.6f, 0}, &pivot.transform());
  // Lets the new objects start before settings are put into them.
  Step(1);
  GameSettings s;
  s.mouseSensitivity = 3;
  s.invertY = true;
  s.fieldOfView = 90;
  s.masterVolume = 0.5f;
  s.musicVolume = 0.25f;
  s.effectsVolume = 0;
  s.Apply(engine);
  // Checked without another step, since Apply must take effect at once even while the game is
  // paused.
  EXPECT_FLOAT_EQ(camera.fieldOfView, 90);
  EXPECT_FLOAT_EQ(look.sensitivity, 3);
  EXPECT_TRUE(look.invertY);
  AudioSystem& audio = engine.System<AudioSystem>();
  EXPECT_FLOAT_EQ(audio.GroupVolume("Master"), 0.5f);
  EXPECT_FLOAT_EQ(audio.GroupVolume("Music"), 0.25f);
  EXPECT_FLOAT_EQ(audio.GroupVolume("Effects"), 0);
}

}  // namespace
}  // namespace hush
