// The building falls quiet with its last noise source: the floors' ambience
// stops then, and not before.
#include <gtest/gtest.h>

#include "building/SleepingBuilding.h"
#include "core/GameController.h"
#include "platform/audio/AudioSource.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

// Sets a hub that expects two noise sources beside two playing ambience loops, then counts the
// sources out one at a time. A Step follows each count before the loops are read, which gives the
// building a frame to react.
class SleepingBuildingTest : public SimWorld {
 protected:
  SleepingBuildingTest() {
    hub = &Make<GameController>("Hub");
    hub->allNoiseSourcesCount = 2;
    GameObject& soundscape = Make("Soundscape");
    for (const char* name : {"Water", "EchoFromBelow"}) {
      // Both sources hang under one parent, and the ambience list names just that parent, so the
      // stop has to reach its children.
      AudioSource& source = Make<AudioSource>(name, {}, &soundscape.transform());
      source.clip = AudioClip::Create(name, 2.0f);
      // Looped, so a loop falling silent means it was stopped and not that its 2 s clip ran out.
      source.loop = true;
      source.Play();
      sources.push_back(&source);
    }
    Make<SleepingBuilding>("Sleep").ambience = {&soundscape};
    Step();
  }
  // False only when both loops have stopped.
  bool AnyPlaying() const {
    for (const AudioSource* s : sources)
      if (s->isPlaying()) return true;
    return false;
  }

  GameController* hub = nullptr;
  std::vector<AudioSource*> sources;
};

TEST_F(SleepingBuildingTest, TheAmbienceStopsWithTheLastSourceAndNotBefore) {
  hub->CountEliminatedNoiseSources();
  Step();
  EXPECT_TRUE(AnyPlaying()) << "one source still noisy";
  hub->CountEliminatedNoiseSources();
  Step();
  EXPECT_FALSE(AnyPlaying());
}

}  // namespace
}  // namespace hush
