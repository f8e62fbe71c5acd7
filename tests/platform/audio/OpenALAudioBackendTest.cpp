// The real sound path through OpenAL Soft, with its "wave" driver writing what
// would be heard into a file, so a test can listen to it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenALAudioBackend.h"
#include "platform/audio/WavDecoder.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// Runs the OpenAL backend against a driver that writes to a wave file, then decodes that file and
// judges loudness by its highest sample. The configuration object has to exist before a device is
// opened, and the backend must be destroyed before the file is read, so the tests that listen keep
// it in an inner scope. The output path holds the process id, so test programs running side by
// side do not share a file, while tests within one process reuse it in turn. Other tests cover the
// fallback without a device, the release of voices and the low-pass curve.
fs::path WaveOutput() { return fs::temp_directory_path() / ("hush-openal-" + std::to_string(getpid()) + ".wav"); }

// OpenAL Soft reads its configuration once per process, on first use, so the
// wave driver is chosen before any test of this program opens a device.
struct WaveDriverConfig {
  fs::path file = fs::temp_directory_path() / ("hush-openal-" + std::to_string(getpid()) + ".conf");
  WaveDriverConfig() {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the environment points OpenAL Soft to it.
    std::ofstream(file) << "[general]\ndrivers = wave\n\n[wave]\nfile = " << WaveOutput().string() << "\n";
    setenv("ALSOFT_CONF", file.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
  ~WaveDriverConfig() {
    std::error_code ec;
    // The error_code overload does not throw for a failed removal; an exception leaving a
    // destructor would end the program.
    fs::remove(file, ec);
  }
  bool chosen() const { return fs::exists(file); }
};
// As a namespace-scope object it is built before main runs the tests, and its destructor removes
// the configuration only at exit.
const WaveDriverConfig waveDriver;

std::shared_ptr<AudioClip> Tone(float seconds, float amplitude) {
  PcmData pcm{1, 44100, {}};
  for (int i = 0; i < int(seconds * 44100); ++i)
    pcm.samples.push_back(int16_t(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 440 * i / 44100.0))));
  return std::make_shared<AudioClip>("tone", pcm);
}

int Peak(const PcmData& pcm) {
  int peak = 0;
  // Widening to int gives the lowest sample, -32768, an absolute value that fits. Empty data peaks
  // at 0.
  for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

// What the device wrote, once it has closed and finished the file.
PcmData Heard() {
  std::string error;
  auto pcm = WavDecoder::DecodeFile(WaveOutput(), error);
  EXPECT_TRUE(pcm) << error;
  // A failed decode returns empty data, whose peak of 0 would pass a test for silence, but the
  // expectation above has by then failed the test.
  return pcm ? *pcm : PcmData{};
}

class OpenALAudioBackendTest : public SimWorld {
 protected:
  ~OpenALAudioBackendTest() override {
    std::error_code ec;
    fs::remove(WaveOutput(), ec);
  }
  // The device mixes on its own thread in real time, so the test really has to sleep for sound to
  // be written.
  static void Listen(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

TEST_F(OpenALAudioBackendTest, APlayedToneReachesTheOutput) {
  ASSERT_TRUE(waveDriver.chosen());
  {
    auto backend = OpenALAudioBackend::Open();
    // Open also returns a backend when no device can be used, so only the cast tells whether the
    // real one is running.
    auto* openal = dynamic_cast<OpenALAudioBackend*>(backend.get());
    ASSERT_NE(openal, nullptr) << "fell back to: " << backend->name();
    EXPECT_NE(backend->name().find("openal"), std::string::npos);
    const VoiceId voice = backend->Play(Tone(1.0f, 0.8f), VoiceParams{}, 0);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(openal->IsVoiceSounding(voice));
    EXPECT_EQ(openal->buffersLoaded(), 1);
    Listen(300);
  }
  EXPECT_GT(Peak(Heard()), 8000);
}

TEST_F(OpenALAudioBackendTest, SilenceStaysSilentAndPausedVoicesHoldStill) {
  {
    auto backend = OpenALAudioBackend::Open();
    auto* openal = dynamic_cast<OpenALAudioBackend*>(backend.get());
    ASSERT_NE(openal, nullptr);
    VoiceParams quiet;
    // One voice is silent by gain and the other is loud but paused, so a leak from either would
    // lift the peak over the limit.
    quiet.gain = 0;
    backend->Play(Tone(1.0f, 0.8f), quiet, 0);
    const VoiceId paused = backend->Play(Tone(1.0f, 0.8f), VoiceParams{}, 0);
    backend->SetPaused(paused, true);
    EXPECT_FALSE(openal->IsVoiceSounding(paused));
    EXPECT_EQ(openal->buffersLoaded(), 2) << "one buffer per clip";
    Listen(250);
  }
  EXPECT_LT(Peak(Heard()), 200);
}

TEST_F(OpenALAudioBackendTest, DistanceFadesAPlacedVoice) {
  int nearPeak = 0, farPeak = 0;
  for (float distance : {1.0f, 40.0f}) {
    {
      // Each distance opens its own device, so the file read after the scope holds that distance
      // alone.
      auto backend = OpenALAudioBackend::Open();
      ASSERT_TRUE(dynamic_cast<OpenALAudioBackend*>(backend.get()));
      backend->SetListener({0, 0, 0}, Quaternion::Identity());
      VoiceParams placed;
      placed.spatial = true;
      placed.position = {0, 0, distance};
      placed.minDistance = 1;
      placed.maxDistance = 100;
      backend->Play(Tone(1.0f, 0.8f), placed, 0);
      Listen(250);
    }
    (distance < 2 ? nearPeak : farPeak) = Peak(Heard());
  }
  EXPECT_GT(nearPeak, 4000);
  EXPECT_LT(farPeak, nearPeak / 10) << "inverse distance: 40 m away is about 1/40 as loud";
}

TEST_F(OpenALAudioBackendTest, NoDeviceMeansOneWarningAndSilence) {
  // A device name that does not exist forces the fallback: the caller still gets a usable backend,
  // never null.
  auto backend = OpenALAudioBackend::Open("no such device");
  ASSERT_NE(backend, nullptr);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound device"));
}

TEST_F(OpenALAudioBackendTest, SourcesPlayThroughItAndLetGoOfVoicesWhenDone) {
  auto backend = OpenALAudioBackend::Open();
  auto* openal = dynamic_cast<OpenALAudioBackend*>(backend.get());
  ASSERT_NE(openal, nullptr);
  EXPECT_TRUE(openal->hasLowpassFilter());
  AudioSystem& audio = engine.System<AudioSystem>();
  // The move hands over ownership but leaves the object where it is, so the raw pointer taken
  // earlier stays valid while the audio system keeps this backend.
  audio.SetBackend(std::move(backend));

  auto& source = Make<AudioSource>("Radio");
  source.clip = Tone(0.5f, 0.5f);
  source.Play();
  source.PlayOneShot(Tone(0.2f, 0.5f));
  AudioMixer::Get().SetFloat("LowpassSimple", 600);
  Step();
  EXPECT_EQ(openal->voicesActive(), 2);
  // 0.3 s outlasts the 0.2 s one-shot but not the 0.5 s clip; the next 0.3 s ends that too and its
  // voice must be released.
  Seconds(0.3f);
  EXPECT_EQ(openal->voicesActive(), 1) << "the one-shot has ended";
  Seconds(0.3f);
  EXPECT_EQ(openal->voicesActive(), 0);
}

TEST(OpenALLowpass, CutoffMapsToHighFrequencyGain) {
  EXPECT_EQ(OpenALAudioBackend::LowpassGainHF(AudioMixer::LOWPASS_OPEN_HZ), 1.0f);
  EXPECT_EQ(OpenALAudioBackend::LowpassGainHF(30000), 1.0f);
  // OpenAL's low-pass filter sets its high-frequency gain at 5000 Hz. A cutoff at that frequency
  // lets half the power through, an amplitude of about 0.707.
  EXPECT_NEAR(OpenALAudioBackend::LowpassGainHF(5000), std::sqrt(0.5f), 1e-5f);
  EXPECT_EQ(OpenALAudioBackend::LowpassGainHF(0), 0.0f);
  float last = 0;
  for (float hz : {100.0f, 500.0f, 1000.0f, 3000.0f, 10000.0f, 21000.0f}) {
    const float gain = OpenALAudioBackend::LowpassGainHF(hz);
    // The comparison is strict, so two different cutoffs in this list may not share a gain.
    EXPECT_GT(gain, last) << hz << " Hz lets more through than a lower cutoff";
    last = gain;
  }
}

}  // namespace
}  // namespace hush
