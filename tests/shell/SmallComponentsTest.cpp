// The pulsing button, the menu's walking presenter and the projectile.
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "shell/ButtomScale.h"
#include "shell/Presentation.h"
#include "shell/Projectile.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Runs the pulsing button, the walking presenter and the projectile one at a time, choosing waits
// that land just before or just after a turning point.
class SmallComponentsTest : public SimWorld {};

TEST_F(SmallComponentsTest, ALongFrameMovesTheButtonAsIfItWere17Ms) {
  ButtomScale& button = Make<ButtomScale>("Play");
  Transform& spark = Make("Spark", {}, &button.transform()).transform();
  button.spark = &spark;
  button.speedScale = 1;
  button.speedSpark = 100;
  Step();  // ready at the end of its first frame
  EXPECT_FLOAT_EQ(spark.localPosition().x, -50);
  // The 0.1 s frame counts as 0.017 s: the scale grows by 1 * 0.017 and the spark moves by 100 *
  // 0.017 = 1.7.
  Step(1, 0.1f);
  EXPECT_NEAR(button.transform().localScale().x, 1.017f, 1e-5f);
  EXPECT_NEAR(spark.localPosition().x, -50 + 1.7f, 1e-4f);
}

TEST_F(SmallComponentsTest, TheButtonPulsesBetweenItsSizeAndFifteenPercentMore) {
  ButtomScale& button = Make<ButtomScale>("Play");
  button.speedScale = 1;
  // Both start outside the possible range, so the first frame replaces them.
  float lo = 10, hi = 0;
  for (int i = 0; i < 60 * 3; ++i) {
    Step();
    const float x = button.transform().localScale().x;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  // The direction changes only after a limit is passed, so one frame of about 0.017 may overshoot
  // it. That is why the bounds allow 1.17 at the top and 0.98 at the bottom.
  EXPECT_GT(hi, 1.15f);
  EXPECT_LT(hi, 1.17f);
  EXPECT_GE(lo, 0.98f);
  EXPECT_LT(lo, 1.02f);
}

TEST_F(SmallComponentsTest, ThePresenterTurnsOnceAtMaxXAndOnceAtZeroThenStays) {
  Presentation& walker = Make<Presentation>("Walker", {1, 0, 0});
  walker.transform().SetEulerAngles({0, 180, 0});  // its left is +x
  walker.speed = 2;
  walker.maxX = 4;
  Seconds(1.55f);  // 3 m at 2 m/s, then the turn
  EXPECT_TRUE(walker.rotated);
  EXPECT_FALSE(walker.move);
  EXPECT_NEAR(walker.transform().position().x, 4, 0.1f);
  // The way back is 4 m and takes 2 s, which leaves about half a second for the turns.
  Seconds(2.5f);
  EXPECT_TRUE(walker.move);
  const Vector3 standing = walker.transform().position();
  EXPECT_NEAR(standing.x, 0, 0.1f);
  Seconds(2);
  // Exact equality: even a slight drift after the second turn would fail.
  EXPECT_EQ(walker.transform().position(), standing);
  EXPECT_NEAR(walker.transform().eulerAngles().y, 270, 0.5f);
}

TEST_F(SmallComponentsTest, AProjectileGoesAfterFiveSecondsOfGameTime) {
  // The Ref turns false once the object is destroyed, where a plain reference would dangle.
  Ref<GameObject> thrown(&Make<Projectile>("Can").gameObject());
  Time::SetTimeScale(0.5f);
  // At half speed 9.8 s is 4.9 s of game time and 10.2 s is 5.1 s, on either side of the
  // five-second life.
  Seconds(9.8f);
  EXPECT_TRUE(thrown);
  Seconds(0.4f);
  EXPECT_FALSE(thrown);
}

}  // namespace
}  // namespace hush
