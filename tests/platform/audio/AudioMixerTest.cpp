// The mixer's exposed parameters: the low-pass the game closes down and the
// group volumes a settings screen writes in decibels.
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/StaticState.h"

namespace hush {
namespace {

// Writes, reads and clears the mixer's named float parameters through mixers fetched by name, then
// checks the linear gain that the decibel volumes combine to. The values are static state that
// outlives a call to Get, so the fixture resets all static state on both sides of a test; without
// that, a volume set in one test would change the gains read in the next. A scene field reaches
// the same shared mixer through a codec that reads and writes its name.
class AudioMixerTest : public ::testing::Test {
 protected:
  AudioMixerTest() { StaticState::ResetAll(); }
  ~AudioMixerTest() override { StaticState::ResetAll(); }
};

TEST_F(AudioMixerTest, ExposedParametersRoundTrip) {
  AudioMixer& mixer = AudioMixer::Get("Master");
  for (auto [name, value] : {std::pair{"LowpassSimple", 450.0f},
                             {"MasterVolume", -12.5f},
                             {"MusicVolume", -80.0f},
                             {"EffectsVolume", 3.0f}}) {
    ASSERT_TRUE(mixer.SetFloat(name, value)) << name;
    float read = 0;
    ASSERT_TRUE(mixer.GetFloat(name, read)) << name;
    EXPECT_EQ(read, value) << name;
    EXPECT_EQ(AudioMixer::Get("Master").GetFloat(name, read) ? read : 0, value) << "the same mixer by name";
  }
}

TEST_F(AudioMixerTest, ClearFloatRestoresTheDefault) {
  AudioMixer& mixer = AudioMixer::Get();
  mixer.SetFloat("LowpassSimple", 300);
  mixer.SetFloat("MusicVolume", -20);
  ASSERT_TRUE(mixer.ClearFloat("LowpassSimple"));
  ASSERT_TRUE(mixer.ClearFloat("MusicVolume"));
  // Music starts at 1 because its default is 0: a GetFloat that wrote nothing would otherwise look
  // like a restored value.
  float cutoff = 0, music = 1;
  mixer.GetFloat("LowpassSimple", cutoff);
  mixer.GetFloat("MusicVolume", music);
  EXPECT_EQ(cutoff, AudioMixer::LOWPASS_OPEN_HZ);
  EXPECT_EQ(music, 0.0f);
}

TEST_F(AudioMixerTest, UnknownParametersAreRefused) {
  AudioMixer& mixer = AudioMixer::Get();
  float out = 7;
  EXPECT_FALSE(mixer.SetFloat("Reverb", 1));
  EXPECT_FALSE(mixer.GetFloat("Reverb", out));
  EXPECT_EQ(out, 7.0f) << "untouched on failure";
  EXPECT_FALSE(mixer.ClearFloat("Reverb"));
}

TEST_F(AudioMixerTest, GroupGainChainsDecibelsThroughMaster) {
  AudioMixer& mixer = AudioMixer::Get();
  EXPECT_FLOAT_EQ(mixer.GroupGain("Music"), 1.0f);
  // Decibels become amplitude as 10^(dB/20), so -6.0206 dB is a factor of 0.5.
  mixer.SetFloat("MusicVolume", -6.0206f);
  EXPECT_NEAR(mixer.GroupGain("Music"), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(mixer.GroupGain("Effects"), 1.0f);
  mixer.SetFloat("MasterVolume", -20);
  // The -20 dB on Master is a factor of 0.1 and multiplies the group's own gain: 0.5 * 0.1 = 0.05
  // for Music, 1 * 0.1 for Effects.
  EXPECT_NEAR(mixer.GroupGain("Music"), 0.05f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain("Effects"), 0.1f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain(""), 0.1f, 1e-4f) << "no group: straight to Master";
  mixer.SetFloat("EffectsVolume", AudioMixer::SILENT_DB);
  // The match is exact because a plain power of ten would leave a tiny positive gain here.
  EXPECT_EQ(mixer.GroupGain("Effects"), 0.0f) << "the bottom of the slider is silence";
}

TEST_F(AudioMixerTest, MixersAreNamedInSceneFields) {
  FieldCodec<std::shared_ptr<AudioMixer>> codec;
  ImmediateFieldReader reader;
  std::shared_ptr<AudioMixer> mixer;
  ASSERT_TRUE(codec.Read("Master", mixer, reader));
  EXPECT_EQ(mixer.get(), &AudioMixer::Get("Master"));
  EXPECT_EQ(codec.Write(mixer), "Master");
  // A null in the scene is a successful read that clears the pointer, not a failure that keeps the
  // old mixer.
  ASSERT_TRUE(codec.Read(nullptr, mixer, reader));
  EXPECT_FALSE(mixer);
}

TEST_F(AudioMixerTest, ValuesLastUntilReset) {
  AudioMixer::Get().SetFloat("LowpassSimple", 1000);
  float cutoff = 0;
  AudioMixer::Get().GetFloat("LowpassSimple", cutoff);
  EXPECT_EQ(cutoff, 1000.0f);
  StaticState::ResetAll();
  AudioMixer::Get().GetFloat("LowpassSimple", cutoff);
  EXPECT_EQ(cutoff, AudioMixer::LOWPASS_OPEN_HZ);
}

}  // namespace
}  // namespace hush
