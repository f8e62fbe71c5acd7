/*
 * Turns a small weapon wheel by hand and checks which entry ends up in front. Next and Prev start
 * a step, frames turn the ring in real time, and the step ends near the point where the new front
 * entry is closest to the fixed reference; only then do the select button and the larger scale
 * appear. Choose takes the pickup of the front entry. ObjectLocked holds the marks and materials
 * of one entry, which opening the wheel resets.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/render/MeshRenderer.h"
#include "support/SimWorld.h"
#include "weapons/ObjectLocked.h"
#include "weapons/circle.h"

namespace hush {
namespace {

// Leaves all but the colour at its default, so materials built from the same colour compare equal.
Material Tinted(Color color) {
  Material m;
  m.color = color;
  return m;
}

// A ring of four entries a metre from its hub, turned about z. Entry i stands
// a quarter turn further round than entry i - 1, so turning by +z brings the
// next lower entry to the top, where the reference point is.
class WheelTest : public SimWorld {
 protected:
  static constexpr int COUNT = 4;
  static constexpr float FRAME_30 = 1.0f / 30;

  void SetUp() override {
    GameObject& root = Make("Wheel");
    ring = &Make("Ring", {}, &root.transform()).transform();
    // The reference hangs under the root and not under the ring, so it stays at the top while the
    // entries turn past it.
    reference = &Make("Etalon", Vector3::up(), &root.transform()).transform();
    select = &Make("Select");
    wheel = &root.AddComponent<circle>();
    for (int i = 0; i < COUNT; ++i) {
      // Entry 1 lands at (-1, 0, 0) and entry 3 at (1, 0, 0), so a quarter turn by +z lifts entry
      // 3 to the top.
      const Vector3 at = Quaternion::Euler(0, 0, 90.0f * static_cast<float>(i)) * Vector3::up();
      GameObject& entry = Make("Entry" + std::to_string(i), at, ring);
      locks.push_back(&entry.AddComponent<ObjectLocked>());
      pickUps.push_back(&entry.AddComponent<WeaponPickupItem>());
      pickUps.back()->weaponNumber = 10 + i;
      pickUps.back()->removeOnPickUp = false;
      wheel->objects.emplace_back(&entry.transform());
    }
    wheel->selectorWheel = ring;
    wheel->etalon = reference;
    wheel->btnSelect = select;
  }

  // Frames of 1/30 s until the step ends; the number it took.
  int FinishStep(int limit = 200) {
    int frames = 0;
    // The limit makes a step that never ends fail its test instead of hanging the run.
    while (wheel->stepping() && frames < limit) {
      Step(1, FRAME_30);
      ++frames;
    }
    return frames;
  }
  // On a radius of one metre a frame's 3.33 degrees move an entry about 0.058 m, so the bound of
  // 0.06 in the tests allows an error of one frame's turn.
  float FrontDistance() const {
    return Vector3::Distance(wheel->objects[static_cast<size_t>(wheel->front())]->position(), reference->position());
  }
  float ScaleOf(int i) const { return wheel->objects[static_cast<size_t>(i)]->localScale().x; }

  Transform* ring = nullptr;
  Transform* reference = nullptr;
  GameObject* select = nullptr;
  circle* wheel = nullptr;
  std::vector<ObjectLocked*> locks;
  std::vector<WeaponPickupItem*> pickUps;
};

TEST_F(WheelTest, NextAndPreviousWrapRoundTheRingAndEndAtTheReferencePoint) {
  Step();
  EXPECT_FLOAT_EQ(ScaleOf(0), 0.3f);
  EXPECT_FLOAT_EQ(ScaleOf(1), 0.2f);
  wheel->Next();
  EXPECT_FALSE(select->activeSelf()) << "hidden while stepping";
  const int frames = FinishStep();
  EXPECT_EQ(wheel->front(), COUNT - 1) << "next on the first entry brings the last";
  // 90 degrees at 3.33 degrees a frame: it ends within a frame of the closest approach.
  EXPECT_GE(frames, 27);
  // 27 frames turn the ring by about 90 degrees, and one more is allowed for going past the
  // closest point.
  EXPECT_LE(frames, 28);
  EXPECT_LT(FrontDistance(), 0.06f);
  EXPECT_TRUE(select->activeSelf());
  EXPECT_FLOAT_EQ(ScaleOf(COUNT - 1), 0.3f);
  EXPECT_FLOAT_EQ(ScaleOf(0), 0.2f);

  wheel->Prev();
  FinishStep();
  EXPECT_EQ(wheel->front(), 0) << "previous on the last entry brings the first";
  EXPECT_LT(FrontDistance(), 0.06f);
}

TEST_F(WheelTest, PressesDuringAStepAreIgnored) {
  Step();
  wheel->Next();
  Step(5, FRAME_30);
  // Five frames have turned about 17 of the 90 degrees. Had either press counted, the front would
  // end at 2 or 0 instead of 3.
  wheel->Next();
  wheel->Prev();
  FinishStep();
  EXPECT_EQ(wheel->front(), COUNT - 1);
  EXPECT_LT(FrontDistance(), 0.06f);
}

TEST_F(WheelTest, AFrameThatDoesNotTurnTheRingDoesNotEndTheStep) {
  Step();
  wheel->Next();
  Step(5, FRAME_30);
  // The distance to the reference does not change in such a frame, and that must not be taken for
  // having reached the closest point.
  Step(1, 0);  // no time passed at all
  EXPECT_TRUE(wheel->stepping());
  Time::SetTimeScale(Time::PAUSED);
  Step(3, FRAME_30);
  EXPECT_TRUE(wheel->stepping()) << "paused, the wheel still turns, in real time";
  Time::SetTimeScale(1);
  FinishStep();
  EXPECT_EQ(wheel->front(), COUNT - 1);
  EXPECT_LT(FrontDistance(), 0.06f) << "the entry chosen is the one in front";
  wheel->Choose();
  wheel->Choose();
  EXPECT_TRUE(pickUps[COUNT - 1]->taken());
}

TEST_F(WheelTest, TheWheelTurnsWhilePausedInRealTime) {
  Step();
  Time::SetTimeScale(Time::PAUSED);
  wheel->Next();
  const int frames = FinishStep();
  Time::SetTimeScale(1);
  // The bound is the same as with the game running, so the pause does not slow the wheel.
  EXPECT_LE(frames, 28);
  EXPECT_EQ(wheel->front(), COUNT - 1);
  EXPECT_LT(FrontDistance(), 0.06f);
}

TEST_F(WheelTest, ARingLaidOutTheOtherWayEndsOnTheSecondFrame) {
  // Turning by -z carries entry 3 from the side towards the bottom, so its distance from the
  // reference grows from the start and the step ends early.
  wheel->direction = {0, 0, -1};
  Step();
  wheel->Next();
  EXPECT_EQ(FinishStep(), 2);
}

TEST_F(WheelTest, AFrontEntryWithoutMarksLeavesTheSelectButtonHidden) {
  // Entry 3 is the one that Next brings to the front from entry 0.
  Destroy(*locks[COUNT - 1]);
  Step();
  wheel->Next();
  FinishStep();
  EXPECT_FALSE(select->activeSelf());
}

TEST_F(WheelTest, OpeningTheWheelClearsTheMarksAndRestoresTheLook) {
  std::vector<MeshRenderer*> parts;
  for (int i = 0; i < 3; ++i) {
    parts.push_back(&Make("Part" + std::to_string(i), {}, wheel->objects[0].Get()).AddComponent<MeshRenderer>());
    locks[0]->rend.emplace_back(parts.back());
    // The three colours differ, with red at 0.1, 0.2 and 0.3, so a material given back to the
    // wrong part would be noticed.
    locks[0]->mats.push_back(Tinted(Color{0.1f * static_cast<float>(i + 1), 0, 0, 1}));
  }
  locks[0]->blackMat = Tinted(Color::black());
  locks[0]->isObjectHidden = locks[0]->isObjectLocked = true;
  // Entry 2 is not in front, so it shows the difference: it loses the hidden mark but stays
  // locked.
  locks[2]->isObjectHidden = locks[2]->isObjectLocked = true;
  locks[0]->SetBlackMaterial();
  EXPECT_EQ(parts[1]->material().color, Color::black());
  // Switching the object off and on is what opens the wheel again.
  wheel->gameObject().SetActive(false);
  wheel->gameObject().SetActive(true);
  EXPECT_FALSE(locks[0]->isObjectHidden);
  EXPECT_FALSE(locks[0]->isObjectLocked) << "the front entry is selectable";
  EXPECT_FALSE(locks[2]->isObjectHidden);
  EXPECT_TRUE(locks[2]->isObjectLocked) << "only the front entry is unlocked";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(parts[static_cast<size_t>(i)]->material(), locks[0]->mats[static_cast<size_t>(i)]);
}

TEST_F(WheelTest, ShortListsSkipTheStepWithOneWarning) {
  MeshRenderer& only = Make("Part", {}, wheel->objects[0].Get()).AddComponent<MeshRenderer>();
  only.material().color = Color::white();
  // Two renderers but one material: the whole step is skipped, so even the first part, which has a
  // material, stays white.
  locks[0]->rend = {&only, &Make("Second").AddComponent<MeshRenderer>()};
  locks[0]->mats = {Tinted(Color::black())};
  locks[0]->SetOriginMaterial();
  locks[0]->SetOriginMaterial();
  EXPECT_EQ(only.material().color, Color::white());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Entry0"));

  wheel->objects.clear();
  wheel->Next();
  wheel->Prev();
  wheel->Choose();
  Step();
  // The three calls and the frame on an empty list add one warning between them to the one from
  // Entry0.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Wheel"));
}

}  // namespace
}  // namespace hush
