// The building's totals decide whether the game can end: the way out opens
// when the eliminated count equals allNoiseSourcesCount, and the neighbour
// label reads calmed/allNeighborsCount. Both must be what the loaded scene
// really holds, counted by the generator, never typed.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/NoiseSource.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Text.h"
#include "residents/Cat.h"
#include "residents/Dogs.h"
#include "support/SimProcess.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class LevelTotalsTest : public SimWorld {
 protected:
  LevelTotalsTest() {
    const LoadResult result = SceneFile::Load((SourceDir() / "assets/scenes/game.json").string());
    EXPECT_TRUE(result.ok) << result.error;
    hub = FindObjectOfType<GameController>();
  }
  template <class T> int Count() { return static_cast<int>(FindObjectsOfType<T>(true).size()); }

  GameController* hub = nullptr;
};

TEST_F(LevelTotalsTest, TheNoiseTotalIsEveryMarkedSourceInTheScene) {
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->allNoiseSourcesCount, Count<NoiseSource>());
  EXPECT_GE(hub->allNoiseSourcesCount, 11) << "ten before the senior's key, and more after it";
}

TEST_F(LevelTotalsTest, TheNeighbourTotalIsTheCatsAndTheDogsAndTheLabelSaysSo) {
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->allNeighborsCount, Count<Cat>() + Count<Dogs>());
  EXPECT_GT(hub->allNeighborsCount, 0);
  ASSERT_NE(hub->neighborsCountText.Get(), nullptr);
  EXPECT_EQ(hub->neighborsCountText->text,
            "0/" + std::to_string(hub->allNeighborsCount) + " neighbors are calmed down");
}

}  // namespace
}  // namespace hush
