// The graphics settings screen and the small helpers beside it.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/AudioTimeScale.h"
#include "shell/Version.h"
#include "shell/settings.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Checks how the settings screen reads, shows, saves and applies two stored preferences, and tests
// the version label and the pitch helper beside it. Preferences are written before the screen is
// created, and the frame that follows lets it load them. Stored quality runs opposite to the
// renderer's level: 0 is stored for the highest level and 2 for the lowest.
class SettingsTest : public SimWorld {
 protected:
  // QualitySettings is static, so its values would leak from one test to the next. They are reset
  // before and after each test to no antialiasing and the highest level.
  SettingsTest() {
    QualitySettings::SetAntiAliasing(0);
    QualitySettings::SetQualityLevel(QualitySettings::LEVELS - 1);
  }
  ~SettingsTest() override {
    QualitySettings::SetAntiAliasing(0);
    QualitySettings::SetQualityLevel(QualitySettings::LEVELS - 1);
  }

  // Sets both apply flags together, before the screen's first frame. With false, the screen must
  // leave the renderer alone.
  settings& Screen(bool apply) {
    GameObject& object = Make("Settings");
    settings& screen = object.AddComponent<settings>();
    screen.antialiasingToggle = &Make<Toggle>("AA");
    Slider& slider = Make<Slider>("Quality");
    slider.maxValue = 2;
    screen.qualitySlider = &slider;
    screen.changeQuality = screen.changeAntialiasing = apply;
    return screen;
  }
};

TEST_F(SettingsTest, StoredValuesLoadClamped) {
  struct Case {
    int aa, q, loadedAa, loadedQ;
  };
  // Antialiasing is held to 0..1 and quality to 0..2: -3 becomes 0, 5 becomes 1, 7 becomes 2 and
  // -1 becomes 0. The middle case passes through unchanged.
  for (const Case& c : {Case{-3, 7, 0, 2}, Case{1, 1, 1, 1}, Case{5, -1, 1, 0}}) {
    PrefStore::Instance().SetInt("Antialiasing", c.aa);
    PrefStore::Instance().SetInt("Quality", c.q);
    EXPECT_EQ(settings::StoredAntialiasing(PrefStore::Instance()), c.loadedAa);
    EXPECT_EQ(settings::StoredQuality(PrefStore::Instance()), c.loadedQ);
  }
}

TEST_F(SettingsTest, TheSliderSavesRoundedHalvesToEven) {
  struct Case {
    float slider;
    int saved;
  };
  // Exact halves go to the even neighbour: 0.5 gives 0 and 1.5 gives 2. Rounding halves up would
  // turn 0.5 into 1, so that case tells the two rules apart.
  for (const Case& c : {Case{2.5f, 2}, Case{1.5f, 2}, Case{0.5f, 0}, Case{1.4f, 1}, Case{0.6f, 1}}) {
    settings& screen = Screen(false);
    screen.qualitySlider->value = c.slider;  // as a drag leaves it
    screen.antialiasingToggle->isOn = true;
    screen.Save();
    // The default of -1 keeps a key that was never saved apart from a saved 0.
    EXPECT_EQ(PrefStore::Instance().GetInt("Quality", -1), c.saved) << c.slider;
    EXPECT_EQ(PrefStore::Instance().GetInt("Antialiasing", -1), 1);
    Destroy(screen.gameObject());
    Step();
  }
}

TEST_F(SettingsTest, WithoutTheApplyFlagsTheScreenOnlyShowsTheStoredValues) {
  PrefStore::Instance().SetInt("Antialiasing", 1);
  PrefStore::Instance().SetInt("Quality", 2);
  settings& screen = Screen(false);
  Step();
  EXPECT_TRUE(screen.antialiasingToggle->isOn);
  EXPECT_FLOAT_EQ(screen.qualitySlider->value, 2);
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
  // Level 2 is the fixture's starting value. Applying the stored quality 2 would have given level
  // 0, so this shows that nothing was applied.
  EXPECT_EQ(QualitySettings::qualityLevel(), 2);
}

TEST_F(SettingsTest, AppliedSettingsReachTheRendererInverted) {
  struct Case {
    int aa, q, samples, level;
  };
  // The level is 2 - quality, so 2 gives 0, 0 gives 2 and 1 stays 1. Antialiasing switched on
  // means 2 samples.
  for (const Case& c : {Case{1, 2, 2, 0}, Case{0, 0, 0, 2}, Case{1, 1, 2, 1}}) {
    PrefStore::Instance().SetInt("Antialiasing", c.aa);
    PrefStore::Instance().SetInt("Quality", c.q);
    settings& screen = Screen(true);
    Step();
    EXPECT_EQ(QualitySettings::antiAliasing(), c.samples);
    EXPECT_EQ(QualitySettings::qualityLevel(), c.level);
    Destroy(screen.gameObject());
    Step();
  }
}

TEST_F(SettingsTest, TheVersionLabelShowsTheBuildsVersion) {
  Text& label = Make<Text>("Version");
  label.gameObject().AddComponent<Version>();
  Step();
  EXPECT_EQ(label.text, Application::version());
  EXPECT_NE(label.text, "0.0.0") << "the build passes its version";
}

TEST_F(SettingsTest, TheSoundFollowsTheTimeScale) {
  AudioSource& source = Make<AudioSource>("Music");
  // The helper is added to the same object as the source whose pitch it sets.
  source.gameObject().AddComponent<AudioTimeScale>();
  Time::SetTimeScale(0.5f);
  Step();
  EXPECT_FLOAT_EQ(source.pitch, 0.5f);
  Time::SetTimeScale(Time::PAUSED);
  Step();
  // An exact comparison, because EXPECT_FLOAT_EQ would also accept a pitch of zero, which lies
  // right beside the paused value.
  EXPECT_EQ(source.pitch, Time::PAUSED);
}

}  // namespace
}  // namespace hush
