// Playing the intro clips headless: the FFmpeg decoder, frames in game time,
// the end of a pass, looping, and a clip that cannot be played.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Time.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

constexpr const char* CLIP = "video/intro_0.webm";  // 3 s, 320x180, 15 fps, with sound

// Reads the clip to its end, then rewinds and reads the first frame again. The decoder is used
// without a player, so no game time is involved.
TEST(VideoDecoder, ReadsTheClipsFramesAndSound) {
  std::string error;
  auto decoder = VideoDecoder::Open(Assets::Resolve(CLIP), error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_EQ(decoder->width(), 320);
  EXPECT_EQ(decoder->height(), 180);
  EXPECT_NEAR(decoder->duration(), 3.0, 0.1);
  VideoFrame frame;
  int frames = 0;
  // Starting below zero lets a first frame at time 0 pass the strictly increasing check, and marks
  // first as not yet set.
  double last = -1, first = -1;
  while (decoder->Next(frame)) {
    if (first < 0) first = frame.time;
    EXPECT_GT(frame.time, last);
    last = frame.time;
    ++frames;
  }
  // 3 seconds at 15 frames per second.
  EXPECT_EQ(frames, 45);
  // Checked after Next has returned false, so the frame must still hold the last picture: 4 bytes
  // for each pixel, with no padding between rows.
  ASSERT_EQ(frame.rgba.size(), 320u * 180u * 4u);
  ASSERT_TRUE(decoder->Rewind());
  ASSERT_TRUE(decoder->Next(frame));
  EXPECT_EQ(frame.time, first) << "back at the first frame";
  EXPECT_LT(first, 1.0 / 15);
  const PcmData sound = decoder->Sound();
  // The samples of all channels share one list, so the count is divided by the channels before the
  // frequency turns it into seconds.
  EXPECT_NEAR(static_cast<double>(sound.samples.size()) / sound.channels / sound.frequency, 3.0, 0.1);
}

// A failed Open gives a result that tests false and also fills error, so the caller can say what
// went wrong.
TEST(VideoDecoder, ANonVideoFileIsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(VideoDecoder::Open(Assets::Resolve("textures/logo.png.missing"), error));
  EXPECT_FALSE(error.empty());
}

class VideoPlayerTest : public SimWorld {
 protected:
  // Sets up a player but does not start it, so a test can still change the clip. The callback
  // counts finished passes in ends, and source is kept so tests can check the sound.
  VideoPlayer& Player(bool loop) {
    GameObject& object = Make("Intro");
    source = &object.AddComponent<AudioSource>();
    VideoPlayer& player = object.AddComponent<VideoPlayer>();
    player.clip = CLIP;
    player.isLooping = loop;
    player.onLoopPointReached.Add([this](VideoPlayer&) { ++ends; });
    return player;
  }
  // Game-time steps, waiting briefly each frame so the worker keeps ahead as it would at 60 fps.
  void Play(float seconds) {
    // Steps count sixtieths of a second; adding 0.5 rounds to the nearest whole step, since the
    // cast alone would cut a product just under a whole number down by one.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }
  AudioSource* source = nullptr;
  int ends = 0;
};

TEST_F(VideoPlayerTest, FramesFollowGameTimeAndTheClipEndsOnce) {
  VideoPlayer& player = Player(false);
  ASSERT_TRUE(player.Play());
  EXPECT_TRUE(source->isPlaying()) << "the sound track plays through the object's source";
  Play(1);
  EXPECT_NEAR(player.framesShown(), 15, 2);
  EXPECT_EQ(player.frame().width, 320);
  Time::SetTimeScale(Time::PAUSED);
  const int shown = player.framesShown();
  // Sixty more frames go by with game time stopped, so neither the picture count nor the position
  // in the clip may advance.
  Play(1);
  EXPECT_EQ(player.framesShown(), shown) << "a paused game holds the picture";
  Time::SetTimeScale(1);
  // With the second before the pause this makes 3.5 s of game time, past the end of the 3 s clip,
  // so all 45 frames have been shown.
  Play(2.5f);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.framesShown(), 45);
  EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAtItsEnd) {
  VideoPlayer& player = Player(true);
  ASSERT_TRUE(player.Play());
  Play(7);
  EXPECT_TRUE(player.isPlaying());
  // Seven seconds pass the end at about 3 and 6. framesShown is not reset between passes: two give
  // 90, and the third has added more.
  EXPECT_EQ(ends, 2);
  EXPECT_GT(player.framesShown(), 90);
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(VideoPlayerTest, AClipThatCannotBePlayedWarnsAndStaysStill) {
  VideoPlayer& player = Player(false);
  // Replaces the clip before Play, which is where the failure shows: it returns false and logs
  // exactly one warning.
  player.clip = "video/none.webm";
  EXPECT_FALSE(player.Play());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(VideoPlayerTest, ThePlayerIsFoundByItsTextureName) {
  VideoPlayer& player = Player(false);
  // The name is "video:" plus the object's name. The lookup works without Play having been called,
  // and gives nullptr for an unknown object or an ordinary texture path.
  EXPECT_EQ(player.textureName(), "video:Intro");
  EXPECT_EQ(VideoPlayer::ForTexture("video:Intro"), &player);
  EXPECT_EQ(VideoPlayer::ForTexture("video:Other"), nullptr);
  EXPECT_EQ(VideoPlayer::ForTexture("textures/logo.png"), nullptr);
}

}  // namespace
}  // namespace hush
