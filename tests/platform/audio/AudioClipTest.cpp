// Sound files as content: WAV in its common shapes, Ogg Vorbis, the shared
// clip cache, and what a level with a lost sound file gets.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/WavDecoder.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Registry.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

namespace fs = std::filesystem;

// --- building WAV bytes by hand, as other tools write them ------------------------

void U16(std::vector<uint8_t>& b, uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
// Low byte first, as RIFF stores its numbers: 8000 (0x1F40) goes out as 40 1F 00 00.
void U32(std::vector<uint8_t>& b, uint32_t v) {
  b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
}
// Copies exactly four characters and no terminator, so a tag must be padded to four, as "fmt " is.
void Tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }
void Chunk(std::vector<uint8_t>& b, const char* tag, const std::vector<uint8_t>& body) {
  Tag(b, tag);
  U32(b, uint32_t(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  // An odd body gets one padding byte that the size above does not count: a body of 5 bytes states
  // 5 but takes up 6.
  if (body.size() & 1) b.push_back(0);
}

// The label names both the file and the generated test, so it must be unique and hold only
// letters, digits or underscores. The sub-format is written only when the format is 0xFFFE.
struct WavShape {
  const char* label;
  uint16_t format;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t subFormat;
  uint16_t bits;
  bool junkChunkFirst;
};

// Two channels at 8000 Hz, frames: (0, full scale), (half, -half), (-full, 0).
std::vector<uint8_t> MakeWav(const WavShape& shape) {
  const int channels = 2, rate = 8000;
  const double values[] = {0, 1, 0.5, -0.5, -1, 0};
  std::vector<uint8_t> data;
  for (double v : values) {
    // 8-bit WAV samples are unsigned around 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255.
    // The wider integer shapes are signed around zero.
    if (shape.bits == 8)
      data.push_back(uint8_t(std::lround(128 + v * 127)));
    else if (shape.bits == 16)
      U16(data, uint16_t(int16_t(std::lround(v * 32767))));
    else if (shape.bits == 24) {
      // The low three bytes of the two's complement value keep its sign, so negative samples need
      // no special case.
      const int32_t s = int32_t(std::lround(v * 8388607));
      data.insert(data.end(), {uint8_t(s), uint8_t(s >> 8), uint8_t(s >> 16)});
    } else {
      // Whatever is not 8, 16 or 24 bits lands here and is written as a 32-bit float, so a new
      // shape with another width needs its own branch.
      float f = float(v);
      uint32_t raw;
      std::memcpy(&raw, &f, 4);
      U32(data, raw);
    }
  }
  std::vector<uint8_t> fmt;
  U16(fmt, shape.format);
  U16(fmt, channels);
  U32(fmt, rate);
  // Bytes per second, then bytes per frame below: 16-bit stereo at 8000 Hz gives 32000 and 4.
  U32(fmt, rate * channels * shape.bits / 8);
  U16(fmt, uint16_t(channels * shape.bits / 8));
  U16(fmt, shape.bits);
  if (shape.format == 0xFFFE) {
    // Size of the extension that follows: 2 bytes of valid bits, 4 of speaker mask and 16 of
    // sub-format, 22 together.
    U16(fmt, 22);
    U16(fmt, shape.bits);
    U32(fmt, 3);  // front left | front right
    U16(fmt, shape.subFormat);
    // Fills up the sixteen-byte sub-format with zeros, so only its first two bytes tell PCM from
    // float.
    for (int i = 0; i < 14; ++i) fmt.push_back(0);
  }
  std::vector<uint8_t> body;
  Tag(body, "WAVE");
  // Five bytes on purpose: a reader that skips the chunk without its padding byte would miss the
  // start of "fmt ".
  if (shape.junkChunkFirst) Chunk(body, "LIST", {'I', 'N', 'F', 'O', 'x'});
  Chunk(body, "fmt ", fmt);
  Chunk(body, "data", data);
  std::vector<uint8_t> file;
  Tag(file, "RIFF");
  // The RIFF size covers "WAVE" and the chunks but not the eight bytes of tag and size before
  // them.
  U32(file, uint32_t(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a test loads the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class AudioClipTest : public SimWorld {
 protected:
  // The root override is static, so it is cleared after each test, or the next one would look for
  // its sounds in this test's folder.
  ~AudioClipTest() override { Assets::SetRootOverride({}); }
};

class WavShapeTest : public AudioClipTest, public ::testing::WithParamInterface<WavShape> {};

TEST_P(WavShapeTest, LoadsAsSixteenBitStereo) {
  const fs::path file = dataFolder / "sounds" / (std::string(GetParam().label) + ".wav");
  WriteFile(file, MakeWav(GetParam()));
  std::string error;
  auto clip = AudioClip::Load(file, &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), GetParam().label);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samplesPerChannel(), 3);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000);
  const std::vector<int> expected = {0, 32767, 16384, -16384, -32767, 0};
  ASSERT_EQ(clip->samples().size(), expected.size());
  // Widened by 256, the 8-bit full scale is 127 * 256 = 32512, which is 255 short of 32767, and
  // -0.5 is stored as 65 and comes back as -16128, 256 off. The other shapes only need room for
  // rounding.
  const int tolerance = GetParam().bits == 8 ? 260 : 2;  // 8-bit keeps only the top bits
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(clip->samples()[i], expected[i], tolerance) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Shapes, WavShapeTest,
                         ::testing::Values(WavShape{"pcm16", 1, 0, 16, false}, WavShape{"pcm8", 1, 0, 8, false},
                                           WavShape{"pcm24", 1, 0, 24, true}, WavShape{"float32", 3, 0, 32, false},
                                           WavShape{"extensible16", 0xFFFE, 1, 16, true},
                                           WavShape{"extensibleFloat", 0xFFFE, 3, 32, false}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(AudioClipTest, EncodedWavReadsBackSampleForSample) {
  PcmData pcm{1, 22050, {}};
  // 2205 samples at 22050 Hz make the 0.1 s checked below. The samples are already 16-bit, so the
  // round trip can be compared exactly.
  for (int i = 0; i < 2205; ++i) pcm.samples.push_back(int16_t(std::lround(10000 * std::sin(i * 0.1))));
  const fs::path file = dataFolder / "tone.wav";
  WriteFile(file, WavDecoder::Encode(pcm));
  auto clip = AudioClip::Load(file);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), pcm.samples);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
}

TEST_F(AudioClipTest, UnplayableFilesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // Everything but the format code 2 is well formed, so the refusal can come only from that code.
  const auto adpcm = MakeWav({"adpcm", 2, 0, 16, false});
  const auto whole = MakeWav({"whole", 1, 0, 16, false});
  // The RIFF header takes 12 bytes and the chunk header 8, which leaves 4 of the 16 bytes that the
  // fmt chunk states.
  const std::vector<uint8_t> cut(whole.begin(), whole.begin() + 24);  // ends inside the fmt chunk
  const std::vector<Case> cases = {
      {"text.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
      {"adpcm.wav", adpcm, "unsupported sample format"},
      {"cut.wav", cut, "fmt"},
      {"noise.ogg", {'O', 'g', 'g', 'S', 1, 2, 3}, "Ogg Vorbis"},
      {"song.mp3", {1, 2, 3}, "unknown sound format"},
  };
  for (const Case& c : cases) {
    WriteFile(dataFolder / c.name, c.bytes);
    std::string error;
    EXPECT_FALSE(AudioClip::Load(dataFolder / c.name, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

// A clip path that is a folder once ended the program with an uncaught stream exception.
TEST_F(AudioClipTest, AClipPathThatIsAFolderWarnsAndPlaysSilence) {
  Assets::SetRootOverride(dataFolder);
  // Creates bark.wav itself as a folder, so the path exists but cannot be read as a file.
  fs::create_directories(dataFolder / "sounds/bark.wav");
  auto clip = AudioClips::Get("sounds/bark.wav");
  ASSERT_TRUE(clip);
  EXPECT_FALSE(clip->hasSamples());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot load clip 'sounds/bark.wav'"));
}

TEST_F(AudioClipTest, OggVorbisDecodes) {
  // Without the variable the path is relative, so the test must then be started from the source
  // folder.
  const char* source = std::getenv("HUSH_SOURCE_DIR");
  const fs::path file = fs::path(source ? source : ".") / "tests/platform/audio/data/tone.ogg";
  std::string error;
  auto clip = AudioClip::Load(file, &error);
  ASSERT_TRUE(clip) << file << ": " << error;
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->length(), 0.25f, 0.01f);
  int peak = 0;
  for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(int(s)));
  EXPECT_GT(peak, 10000) << "a half-scale tone, not silence";
}

TEST_F(AudioClipTest, ClipsAreSharedByPathBelowTheAssetsFolder) {
  Assets::SetRootOverride(dataFolder);
  PcmData pcm{1, 8000, std::vector<int16_t>(4000, 100)};
  WriteFile(dataFolder / "sounds/bark.wav", WavDecoder::Encode(pcm));
  auto first = AudioClips::Get("sounds/bark.wav");
  auto second = AudioClips::Get("sounds/bark.wav");
  EXPECT_EQ(first, second);
  // The clip keeps the path it was asked for, not the absolute one it was read from.
  EXPECT_EQ(first->path(), "sounds/bark.wav");
  EXPECT_FLOAT_EQ(first->length(), 0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AudioClipTest, AssetsFolderComesFromTheEnvironmentFirst) {
  const char* before = std::getenv("HUSH_ASSETS");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  setenv("HUSH_ASSETS", dataFolder.c_str(), 1);
  // These checks are EXPECT, not ASSERT, so a failure still reaches the lines that restore the
  // variable for later tests.
  EXPECT_EQ(Assets::Root(), dataFolder);
  EXPECT_EQ(Assets::Resolve("sounds/x.wav"), dataFolder / "sounds/x.wav");
  EXPECT_EQ(Assets::Resolve("/abs/y.wav"), fs::path("/abs/y.wav"));
  if (before)
    setenv("HUSH_ASSETS", saved.c_str(), 1);
  else
    unsetenv("HUSH_ASSETS");
}

TEST_F(AudioClipTest, AMissingFileWarnsOnceAndPlaysOneSecondOfSilence) {
  Assets::SetRootOverride(dataFolder);
  auto clip = AudioClips::Get("sounds/lost.ogg");
  auto again = AudioClips::Get("sounds/lost.ogg");
  ASSERT_TRUE(clip);
  // The silent clip is kept under its path too, which is why the second request adds no warning.
  EXPECT_EQ(clip, again);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sounds/lost.ogg"));
  EXPECT_FLOAT_EQ(clip->length(), AudioClips::MISSING_CLIP_LENGTH);
  EXPECT_FALSE(clip->hasSamples());

  auto& source = Make<AudioSource>("Dog");
  source.clip = clip;
  source.Play();
  // At 0.9 s the silent second is still running; 0.2 s more brings it to 1.1 s, past the end.
  Seconds(0.9f);
  EXPECT_TRUE(source.isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioClipTest, SceneFieldsNameClipsByPathOrNull) {
  Assets::SetRootOverride(dataFolder);
  WriteFile(dataFolder / "sounds/door.wav", WavDecoder::Encode(PcmData{1, 8000, std::vector<int16_t>(800, 5)}));
  auto& source = Make<AudioSource>("Door");
  // Goes through the registered description of the field, so reading and writing are tested by
  // name and not by setting the member directly.
  const FieldInfo* field = Registry::Get().FindField(*Registry::Get().TypeOf(source), "clip");
  ASSERT_NE(field, nullptr);
  ImmediateFieldReader reader;

  ASSERT_TRUE(field->read(source, "sounds/door.wav", reader));
  ASSERT_TRUE(source.clip);
  EXPECT_FLOAT_EQ(source.clip->length(), 0.1f);
  // Writing gives back the path that was read, so a clip survives a round trip.
  EXPECT_EQ(field->write(source), "sounds/door.wav");

  ASSERT_TRUE(field->read(source, nullptr, reader));
  EXPECT_FALSE(source.clip);
  EXPECT_TRUE(field->write(source).is_null());

  // A number is neither a path nor null: the read returns false and leaves its reason in the
  // reader.
  EXPECT_FALSE(field->read(source, 42, reader));
  EXPECT_FALSE(reader.error.empty());
}

TEST_F(AudioClipTest, ClipsMadeInCodeCanBeNamedForScenes) {
  auto clip = AudioClip::Create("synth", 2.0f);
  // The lookup goes by the name given here, not by the clip's own name "synth". No such file
  // exists, so a lookup on disk would have warned.
  AudioClips::Add("generated/synth", clip);
  EXPECT_EQ(AudioClips::Get("generated/synth"), clip);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace hush
