// What a player hears and what game code asks of a sound emitter: when a sound
// ends, what pausing keeps, one-shots, the volume chain, and the "sound started"
// notices the headless runner turns into trace lines.
#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Registry.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Plays clips through AudioSource in a simulated world and compares two views of each sound: the
// source's own play state and position, and the voices held by the silent backend. Tests set up a
// source, advance time with Step or Seconds, then look at both sides, since changes to volume,
// placement or pause are checked at the backend after a step. Time, mixer values and the
// listener's pause are reached through static calls, so they act on the whole world and not on one
// source.
class AudioSourceTest : public SimWorld {
 protected:
  AudioSystem& audio() { return engine.System<AudioSystem>(); }
  // The cast is to a reference, so a backend of another kind throws std::bad_cast at once instead
  // of giving a test meaningless voices.
  NullAudioBackend& backend() { return dynamic_cast<NullAudioBackend&>(audio().backend()); }

  AudioSource& MakeSource(float clipLength, const std::string& clipName = "beep") {
    auto& source = Make<AudioSource>("Speaker");
    source.clip = AudioClip::Create(clipName, clipLength);
    return source;
  }

  // The reference points at the backend's own record of the voice, so ask again once a voice may
  // have been stopped or replaced.
  const NullAudioBackend::Voice& OnlyVoice() {
    EXPECT_EQ(backend().voices().size(), 1u);
    return backend().voices().begin()->second;
  }
};

struct PlayOutCase {
  float length;
  float pitch;
};

class PlayOutTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayOutCase> {};

TEST_P(PlayOutTest, PlaysForLengthOverPitchThenStops) {
  const auto [length, pitch] = GetParam();
  AudioSource& source = MakeSource(length);
  source.pitch = pitch;
  source.Play();
  // Pitch is playback speed: a 2 s clip at pitch 0.5 is heard for 4 s, a 0.3 s clip at 1.5 for 0.2
  // s.
  const float heardFor = length / pitch;

  Seconds(heardFor - 0.05f);
  EXPECT_TRUE(source.isPlaying());
  // The position is in clip seconds, not heard seconds: 0.45 s into a 1 s clip at pitch 2 it reads
  // 0.9.
  EXPECT_NEAR(source.time(), (heardFor - 0.05f) * pitch, 0.02f);
  EXPECT_EQ(backend().voices().size(), 1u);

  // This carries the clock from 0.05 s before the end to 0.05 s after it, leaving room for the
  // frame in which the end is noticed.
  Seconds(0.1f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_TRUE(backend().voices().empty()) << "the voice must be stopped with the sound";
}

INSTANTIATE_TEST_SUITE_P(Pitches, PlayOutTest,
                         ::testing::Values(PlayOutCase{1.0f, 1.0f}, PlayOutCase{1.0f, 2.0f}, PlayOutCase{2.0f, 0.5f},
                                           PlayOutCase{0.3f, 1.5f}));

TEST_F(AudioSourceTest, LoopingClipNeverEndsAndWrapsItsTime) {
  AudioSource& source = MakeSource(0.5f);
  source.loop = true;
  source.Play();
  Seconds(3.2f);
  EXPECT_TRUE(source.isPlaying());
  // 3.2 s is six full passes of 0.5 s plus 0.2 s, and the position shows only that remainder.
  EXPECT_NEAR(source.time(), 0.2f, 0.02f);
  EXPECT_TRUE(OnlyVoice().params.loop);
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameIsPaused) {
  AudioSource& source = MakeSource(1.0f);
  Time::SetTimeScale(Time::PAUSED);
  source.Play();
  // A clock that followed the time scale would leave the 1 s clip unfinished here.
  Seconds(1.1f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseGoesOnFromIt) {
  AudioSource& source = MakeSource(1.0f);
  source.Play();
  Seconds(0.4f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.isPaused());
  EXPECT_TRUE(OnlyVoice().paused);

  // The wait is longer than the whole clip, so a pause that only silenced the voice while the
  // position ran on would show up.
  Seconds(2.0f);
  EXPECT_NEAR(source.time(), 0.4f, 0.02f);

  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(OnlyVoice().paused);
  Seconds(0.5f);
  EXPECT_TRUE(source.isPlaying()) << "0.9 s of a 1 s clip played";
  Seconds(0.15f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainStartsOver) {
  AudioSource& source = MakeSource(1.0f);
  source.Play();
  Seconds(0.7f);
  source.Play();
  EXPECT_EQ(source.time(), 0.0f);
  // 1.4 s have passed since the first Play, more than the clip's length, so the source still plays
  // only if the second Play reset the position.
  Seconds(0.7f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(backend().voices().size(), 1u) << "the first voice is replaced, not doubled";
}

TEST_F(AudioSourceTest, VolumeIsClampedFromCodeAndFromScenes) {
  AudioSource& source = MakeSource(1.0f);
  // Scene values arrive through the registry's field reader and not through an assignment in code,
  // so the clamp to 0..1 has to hold on both paths.
  const FieldInfo* field = Registry::Get().FindField(*Registry::Get().TypeOf(source), "volume");
  ASSERT_NE(field, nullptr);
  for (auto [set, expected] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
    source.volume = set;
    EXPECT_FLOAT_EQ(source.volume, expected) << "set from code: " << set;
    ImmediateFieldReader reader;
    ASSERT_TRUE(field->read(source, set, reader));
    EXPECT_FLOAT_EQ(field->write(source).get<float>(), expected) << "set from a scene: " << set;
  }
}

TEST_F(AudioSourceTest, OneShotsAreTrackedAndEndWithoutTouchingPlayState) {
  AudioSource& source = MakeSource(2.0f);
  auto shot = AudioClip::Create("thud", 0.5f);
  // Each one-shot gets its own voice, even for the same clip, and is counted apart from isPlaying,
  // which speaks only for the source's main clip.
  source.PlayOneShot(shot, 0.5f);
  source.PlayOneShot(shot);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotsPlaying(), 2);
  EXPECT_EQ(backend().voices().size(), 2u);

  source.Play();
  // 0.6 s outlasts the 0.5 s shots but not the 2 s clip, so the one voice left is the main one.
  Seconds(0.6f);
  EXPECT_EQ(source.oneShotsPlaying(), 0);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(backend().voices().size(), 1u);
}

TEST_F(AudioSourceTest, StopSilencesOneShotsToo) {
  AudioSource& source = MakeSource(2.0f);
  source.Play();
  source.PlayOneShot(AudioClip::Create("thud", 1.0f));
  Step();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotsPlaying(), 0);
  EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioSourceTest, EverySoundStartIsAnnounced) {
  std::vector<std::string> started;
  // The handler captures the list by reference. The subscription is declared after the list and so
  // is destroyed before it, which keeps the handler from outliving what it writes to.
  Subscription<const AudioSource&, const AudioClip&> sub(
      audio().onSoundStarted,
      [&](const AudioSource& s, const AudioClip& c) { started.push_back(s.name() + ":" + c.name()); });
  AudioSource& source = MakeSource(1.0f, "music");
  source.Play();
  source.PlayOneShot(AudioClip::Create("bark", 0.2f));
  source.PlayOneShot(AudioClip::Create("bark", 0.2f));
  EXPECT_EQ(started, (std::vector<std::string>{"Speaker:music", "Speaker:bark", "Speaker:bark"}));
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingAndSoundsAfterTheDelay) {
  int starts = 0;
  Subscription<const AudioSource&, const AudioClip&> sub(audio().onSoundStarted,
                                                         [&](const AudioSource&, const AudioClip&) { ++starts; });
  AudioSource& source = MakeSource(1.0f);
  source.PlayDelayed(0.5f);
  Seconds(0.4f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(backend().voices().empty());
  // The clock is now at 0.6 s, past the 0.5 s delay. The notice and the voice both belong to the
  // moment the sound starts, not to the request.
  Seconds(0.2f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(backend().voices().size(), 1u);
  Seconds(0.85f);
  EXPECT_TRUE(source.isPlaying()) << "1.45 s after asking: 0.95 s into the clip";
  // 1.55 s after asking, less the 0.5 s delay, is 1.05 s into a 1 s clip.
  Seconds(0.1f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnTheFirstEnableOnly) {
  GameObject& object = GameObject::Create("Radio");
  // Switching the object off before adding the component lets the clip be in place when the first
  // enable comes. Nothing here sets a flag, so playing on awake is the default.
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = AudioClip::Create("song", 10.0f);
  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());

  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying()) << "a switched-off source falls silent";
  object.SetActive(true);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlayWithAWarning) {
  AudioSource& source = MakeSource(1.0f);
  source.SetEnabled(false);
  source.Play();
  EXPECT_FALSE(source.isPlaying());
  // The warning has to carry the object's name, so that a reader of the log can tell which source
  // refused.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Speaker"));
}

TEST_F(AudioSourceTest, ScenesCanCallPlayStopAndPause) {
  AudioSource& source = MakeSource(5.0f);
  Registry& registry = Registry::Get();
  // The methods are looked up by name, so renaming one without its registration breaks scenes and
  // not the build.
  ASSERT_TRUE(registry.Call(source, "Play", nullptr));
  EXPECT_TRUE(source.isPlaying());
  ASSERT_TRUE(registry.Call(source, "Pause", nullptr));
  EXPECT_TRUE(source.isPaused());
  ASSERT_TRUE(registry.Call(source, "Stop", nullptr));
  EXPECT_FALSE(source.isPlaying() || source.isPaused());
}

TEST_F(AudioSourceTest, GainFollowsVolumeMuteMixerAndGroupVolumes) {
  AudioSource& source = MakeSource(5.0f);
  source.volume = 0.8f;
  source.outputMixer = "Music";
  source.Play();
  Step();
  EXPECT_NEAR(OnlyVoice().params.gain, 0.8f, 1e-5f);

  audio().SetGroupVolume("Music", 0.5f);
  AudioMixer::Get().SetFloat("MasterVolume", -6.0206f);  // half
  Step();
  // Source volume, group volume and Master multiply: 0.8 * 0.5 * 0.5 = 0.2. The voice is already
  // playing, so this also shows that gain is refreshed on a step and not fixed at Play.
  EXPECT_NEAR(OnlyVoice().params.gain, 0.8f * 0.5f * 0.5f, 1e-3f);

  audio().SetGroupVolume("Effects", 0.0f);  // another group: no effect here
  Step();
  EXPECT_NEAR(OnlyVoice().params.gain, 0.2f, 1e-3f);

  source.mute = true;
  Step();
  // Mute drives the gain to zero and leaves the voice in place, so the position runs on and
  // unmuting would not restart the clip.
  EXPECT_EQ(OnlyVoice().params.gain, 0.0f);
  EXPECT_TRUE(source.isPlaying()) << "a muted source keeps playing";
}

// The low-pass is the door's: only what is heard through it (the Muffled
// group, or a group inside it) is filtered; the rest of the game stays clear.
TEST_F(AudioSourceTest, OnlyTheMuffledGroupGoesThroughTheLowpass) {
  AudioSource& voice = MakeSource(5.0f, "voice");
  voice.outputMixer = "Muffled";
  AudioSource& music = MakeSource(5.0f, "music");
  music.outputMixer = "Music";
  AudioSource& plain = MakeSource(5.0f, "plain");
  for (AudioSource* s : {&voice, &music, &plain}) s->Play();
  Step();
  std::map<std::string, bool> lowpassed;
  // Voices are told apart by clip name, which is why the three sources get differently named
  // clips. The plain source has no group set and must stay unfiltered.
  for (const auto& [id, v] : backend().voices()) lowpassed[v.clip->name()] = v.params.lowpassed;
  EXPECT_EQ(lowpassed, (std::map<std::string, bool>{{"music", false}, {"plain", false}, {"voice", true}}));
  EXPECT_TRUE(AudioMixer::IsGroup("Muffled"));
  EXPECT_FALSE(AudioMixer::IsLowpassed("Effects"));
}

TEST_F(AudioSourceTest, BackendFollowsPlacementListenerAndLowpass) {
  AudioSource& source = MakeSource(5.0f);
  source.spatialBlend = 1;
  source.minDistance = 2;
  source.maxDistance = 30;
  source.transform().SetPosition({3, 1, 4});
  auto& ears = Make<AudioListener>("Camera", {0, 1.7f, 0});
  ears.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  AudioMixer::Get().SetFloat("LowpassSimple", 800);
  source.Play();
  Step();

  const auto& voice = OnlyVoice();
  EXPECT_TRUE(voice.params.spatial);
  EXPECT_EQ(voice.params.position, (Vector3{3, 1, 4}));
  EXPECT_EQ(voice.params.minDistance, 2.0f);
  EXPECT_EQ(voice.params.maxDistance, 30.0f);
  EXPECT_EQ(backend().listenerPosition(), (Vector3{0, 1.7f, 0}));
  EXPECT_EQ(backend().lowpass(), 800.0f);

  // The voice is already playing, so its new position can reach the backend only if placement is
  // sent again on a later step.
  source.transform().SetPosition({-5, 0, 0});
  Step();
  EXPECT_EQ(OnlyVoice().params.position, (Vector3{-5, 0, 0}));
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceWhereItIs) {
  AudioSource& source = MakeSource(1.0f);
  source.Play();
  Seconds(0.3f);
  // The listener's pause is global and leaves the source's own state alone: the position holds at
  // 0.3 s through a wait longer than the clip, then 0.8 s more takes it past the 1 s end.
  AudioListener::SetPause(true);
  Seconds(2.0f);
  EXPECT_NEAR(source.time(), 0.3f, 0.02f);
  EXPECT_TRUE(OnlyVoice().paused);
  AudioListener::SetPause(false);
  Step();
  EXPECT_FALSE(OnlyVoice().paused);
  Seconds(0.8f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ANewBackendPicksUpWhatIsPlaying) {
  AudioSource& source = MakeSource(3.0f);
  source.Play();
  Seconds(1.0f);
  // The new backend starts with no voices, so the step has to start one for the source. It begins
  // about 1 s into the clip, because beginning at 0 would make the sound jump back.
  audio().SetBackend(std::make_unique<NullAudioBackend>());
  Step();
  const auto& voice = OnlyVoice();
  EXPECT_NEAR(voice.startTime, 1.0f, 0.05f);
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace hush
