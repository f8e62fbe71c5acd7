// The simple clip player: which clip plays, and when a clip played once ends.
#include <gtest/gtest.h>
#include <fstream>

#include "platform/anim/Animation.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Registry.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class AnimationTest : public SimWorld {
 protected:
  // The root override is global to Assets. Clearing it here, and not at the end of a test, also
  // covers a test that a failed ASSERT ends early.
  ~AnimationTest() override { Assets::SetRootOverride({}); }

  // A door: "Open" once in 1.5 s, "Rattle" looping, "Slam" once at double speed.
  Animation& MakeDoor(bool playAutomatically = false) {
    GameObject& object = GameObject::Create("Door");
    // Kept inactive until the fields are set: automatic play happens at the first enable, and
    // would otherwise find no clips and the wrong flag.
    object.SetActive(false);
    auto& animation = object.AddComponent<Animation>();
    animation.clips = {
        {"Open", 1.5f, 1, WrapMode::Once}, {"Rattle", 0.4f, 1, WrapMode::Loop}, {"Slam", 1.0f, 2, WrapMode::Once}};
    animation.playAutomatically = playAutomatically;
    object.SetActive(true);
    return animation;
  }
};

TEST_F(AnimationTest, AClipPlayedOnceEndsAfterItsLengthOverSpeed) {
  Animation& door = MakeDoor();
  // "Slam" is 1 s long at speed 2, so it ends after 0.5 s. Each clip is checked 0.05 s before and
  // after its end, for "Open" at 1.45 s and 1.55 s.
  for (auto [clip, seconds] : {std::pair{"Open", 1.5f}, {"Slam", 0.5f}}) {
    ASSERT_TRUE(door.Play(clip));
    EXPECT_TRUE(door.IsPlaying(clip));
    Seconds(seconds - 0.05f);
    EXPECT_TRUE(door.isPlaying()) << clip;
    Seconds(0.1f);
    EXPECT_FALSE(door.isPlaying()) << clip;
    EXPECT_FALSE(door.IsPlaying(clip));
  }
}

TEST_F(AnimationTest, ScaledTimeDrivesIt) {
  Animation& door = MakeDoor();
  // At half time scale the 1.5 s clip takes 3 s: after 2.9 s it stands at 1.45 s, after 3.1 s it
  // is past its end.
  Time::SetTimeScale(0.5f);
  door.Play("Open");
  Seconds(2.9f);
  EXPECT_TRUE(door.isPlaying());
  Seconds(0.2f);
  EXPECT_FALSE(door.isPlaying());
}

TEST_F(AnimationTest, LoopingClipsPlayOn) {
  Animation& door = MakeDoor();
  door.Play("Rattle");
  // Twelve and a half passes of the 0.4 s clip.
  Seconds(5);
  EXPECT_TRUE(door.IsPlaying("Rattle"));
}

TEST_F(AnimationTest, UnknownClipIsRefusedAndChangesNothing) {
  Animation& door = MakeDoor();
  door.Play("Rattle");
  EXPECT_FALSE(door.Play("Dance"));
  EXPECT_TRUE(door.IsPlaying("Rattle"));
  // -1 marks an unknown clip, so a caller must check before using the length as a wait.
  EXPECT_EQ(door.clipLength("Dance"), -1.0f);
  EXPECT_EQ(door.clipLength("Open"), 1.5f);
}

TEST_F(AnimationTest, PlayReplacesAndCrossFadeOverlapsForTheFade) {
  Animation& door = MakeDoor();
  door.Play("Rattle");
  door.Play("Open");
  EXPECT_FALSE(door.IsPlaying("Rattle"));
  EXPECT_EQ(door.currentClip(), "Open");

  // Play cuts "Open" off at once, so the fade starts from "Rattle" alone. During a fade both clips
  // count as playing, but currentClip already names the incoming one.
  door.Play("Rattle");
  ASSERT_TRUE(door.CrossFade("Open", 0.3f));
  EXPECT_TRUE(door.IsPlaying("Rattle"));
  EXPECT_EQ(door.currentClip(), "Open");
  Seconds(0.35f);
  EXPECT_FALSE(door.IsPlaying("Rattle"));
  EXPECT_TRUE(door.IsPlaying("Open"));
}

TEST_F(AnimationTest, StopEndsEverything) {
  Animation& door = MakeDoor();
  // A looping clip, so that only Stop can have ended it.
  door.Play("Rattle");
  door.Stop();
  EXPECT_FALSE(door.isPlaying());
}

TEST_F(AnimationTest, PlaysTheDefaultClipAutomaticallyWhenFirstEnabled) {
  Animation& door = MakeDoor(true);
  EXPECT_TRUE(door.IsPlaying("Open")) << "no default named: the first clip";

  // Built by hand because the default clip must be named before the first enable. It names the
  // second clip, to tell it from the fallback to the first.
  GameObject& object = GameObject::Create("Gate");
  object.SetActive(false);
  auto& gate = object.AddComponent<Animation>();
  gate.clips = {{"Open", 1, 1, WrapMode::Once}, {"Swing", 1, 1, WrapMode::Loop}};
  gate.clip = "Swing";
  object.SetActive(true);
  EXPECT_TRUE(gate.IsPlaying("Swing"));
}

// An entry in "clips" is either an object with the clip's fields or a bare name, read from
// animations/<name>.json under the content root.
TEST_F(AnimationTest, ClipsComeFromSceneFieldsOrFromContentByName) {
  Assets::SetRootOverride(dataFolder);
  std::filesystem::create_directories(dataFolder / "animations");
  std::ofstream(dataFolder / "animations/Flicker.json") << R"({"length": 0.25, "wrapMode": "Loop"})";

  auto& lamp = Make<Animation>("Lamp");
  const FieldInfo* field = Registry::Get().FindField(*Registry::Get().TypeOf(lamp), "clips");
  ASSERT_NE(field, nullptr);
  ImmediateFieldReader reader;
  ASSERT_TRUE(
      field->read(lamp, nlohmann::json::parse(R"([{"name": "On", "length": 0.5, "speed": 0.5}, "Flicker"])"), reader))
      << reader.error;
  ASSERT_EQ(lamp.clips.size(), 2u);
  // The length is the one written, not divided by speed; played, "On" lasts 0.5 / 0.5 = 1 s. Its
  // wrap mode was left out and reads as Once.
  EXPECT_EQ(lamp.clipLength("On"), 0.5f);
  EXPECT_EQ(lamp.FindClip("On")->wrapMode, WrapMode::Once);
  EXPECT_EQ(lamp.clipLength("Flicker"), 0.25f);
  EXPECT_EQ(lamp.FindClip("Flicker")->wrapMode, WrapMode::Loop);

  lamp.Play("On");
  Seconds(0.95f);
  EXPECT_TRUE(lamp.isPlaying()) << "half speed: a second";
  Seconds(0.1f);
  EXPECT_FALSE(lamp.isPlaying());

  // A fresh reader, so the error looked for can only come from this read.
  ImmediateFieldReader bad;
  EXPECT_FALSE(field->read(lamp, nlohmann::json::parse(R"([{"name": "On", "length": -1}])"), bad));
  EXPECT_NE(bad.error.find("length"), std::string::npos) << bad.error;
}

// Calls by name, as scene data makes them, with the argument as JSON; null stands for no argument.
TEST_F(AnimationTest, ScenesCanPlayAndStop) {
  Animation& door = MakeDoor();
  ASSERT_TRUE(Registry::Get().Call(door, "Play", "Rattle"));
  EXPECT_TRUE(door.IsPlaying("Rattle"));
  ASSERT_TRUE(Registry::Get().Call(door, "Stop", nullptr));
  EXPECT_FALSE(door.isPlaying());
  ASSERT_TRUE(Registry::Get().Call(door, "Play", nullptr));
  EXPECT_TRUE(door.IsPlaying("Open")) << "no name: the default clip";
}

}  // namespace
}  // namespace hush
