// Noise sources count once at the hub, whichever road silences them first.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/engine/Registry.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class NoiseSourceTest : public SimWorld {
 protected:
  NoiseSourceTest() {
    end.SetActive(false);
    hub.allNoiseSourcesCount = 2;
    hub.gameOverTrigger = &end;
  }

  GameObject& end = Make("GameOverZone");
  GameController& hub = Make<GameController>("Hub");
  NoiseSource& drums = Make<NoiseSource>("Drums");
  NoiseSource& tap = Make<NoiseSource>("Tap");
};

TEST_F(NoiseSourceTest, ASourceSilencedByTwoRoadsCountsOnce) {
  EXPECT_TRUE(drums.Silence());
  EXPECT_FALSE(drums.Silence());
  EXPECT_FALSE(NoiseSource::SilenceOn(drums.gameObject()));
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 1);
  EXPECT_FALSE(end.activeSelf());

  EXPECT_TRUE(NoiseSource::SilenceOn(tap.gameObject(), &hub));
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 2);
  EXPECT_TRUE(end.activeSelf());
}

TEST_F(NoiseSourceTest, AnUnmarkedObjectIsNoSourceAndSaysSo) {
  GameObject& fridge = Make("Fridge");
  EXPECT_FALSE(NoiseSource::SilenceOn(fridge));
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 0);
  NoiseSource::WarnIfUnmarked(fridge);
  NoiseSource::WarnIfUnmarked(drums.gameObject());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The marker may be destroyed by the road that silenced it; the destroy waits
// for the frame's end, but a second road in the same frame must find it spent.
TEST_F(NoiseSourceTest, ADestroyedMarkerCountsNoMoreInTheSameFrame) {
  drums.Silence();
  Destroy(drums);
  EXPECT_FALSE(drums.Silence());
  EXPECT_FALSE(NoiseSource::SilenceOn(drums.gameObject()));
  Step();
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 1);
}

TEST_F(NoiseSourceTest, SceneWiringSilencesByName) {
  ASSERT_TRUE(Registry::Get().Call(tap, "Silence", nullptr));
  Registry::Get().Call(tap, "Silence", nullptr);
  EXPECT_EQ(hub.eliminatedNoiseSourcesCount, 1);
  EXPECT_TRUE(tap.silenced());
}

TEST_F(NoiseSourceTest, WithoutAHubNothingIsSpent) {
  Destroy(hub.gameObject());
  Step();
  EXPECT_FALSE(drums.Silence());
  EXPECT_FALSE(drums.silenced());
}

}  // namespace
}  // namespace hush
