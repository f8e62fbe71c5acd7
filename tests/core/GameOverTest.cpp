// The two end screens and the main menu's best-score label.
#include <bit>

#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/GameOver.h"
#include "core/GameOver1.h"
#include "core/LoadScoreMainMenu.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"
#include "support/SimWorld.h"

namespace hush {
namespace {

class EndScreenTest : public SimWorld {
protected:
  EndScreenTest() {
    gui.SetActive(false);
    score.Add(ScoreType::Neighbor);
    score.Add(ScoreType::Prop);  // 100 + 50 with no meter
    Make<GameController>("Hub").scoreService = &score;
    player.gameObject().SetTag("Player");
  }

  bool Paused() const { return std::bit_cast<uint32_t>(Time::timeScale()) == 1u; }

  ScoreService& score = Make<ScoreService>("Score");
  GameObject& gui = Make("EndScreen");
  Text& scoreTxt = Make<Text>("ScoreText");
  Text& message = Make<Text>("Message");
  BoxCollider& player = Make<BoxCollider>("Player");
  BoxCollider& cat = Make<BoxCollider>("Cat");
};

class GameOverTest : public EndScreenTest {
protected:
  GameOver& MakeZone(int32_t eliminated, int32_t amount) {
    GameOver& zone = Make<GameOver>("Zone");
    zone.soundsEliminated = eliminated;
    zone.amountSounds = amount;
    zone.gameOverGui = &gui;
    zone.scoreTxt = &scoreTxt;
    return zone;
  }
};

TEST_F(GameOverTest, ThePlayerWithEverySoundSilencedStopsTheWorldAndSeesTheScore) {
  GameOver& zone = MakeZone(7, 7);
  zone.OnTriggerEnter(player);
  EXPECT_TRUE(Paused());  // the smallest positive float, not 0
  EXPECT_GT(Time::timeScale(), 0.0f);
  EXPECT_TRUE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "YOUR SCORE: 150");
}

TEST_F(GameOverTest, AnUnfinishedCountOrAnotherColliderChangesNothing) {
  MakeZone(6, 7).OnTriggerEnter(player);
  MakeZone(7, 7).OnTriggerEnter(cat);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "");
}

class GameOver1Test : public EndScreenTest {
protected:
  GameOver1Test() {
    message.SetText("You silenced the building.");
    ending.gameOverGui = &gui;
    ending.scoreTxt = &scoreTxt;
    ending.text = &message;
  }
  GameOver1& ending = Make<GameOver1>("FinalZone");
};

TEST_F(GameOver1Test, WalkingInKeepsTheScenesMessageAndReportsTheEnding) {
  ending.OnTriggerEnter(player);
  EXPECT_EQ(analytics.events(), std::vector<std::string>{"Congratulations GameOver"});
  EXPECT_EQ(message.text, "You silenced the building.");
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "YOUR SCORE: 150");
}

TEST_F(GameOver1Test, TheBombEndingReplacesTheMessageWithoutTheWalkInEvent) {
  ASSERT_TRUE(Registry::Get().Call(ending, "GameOver", true));
  EXPECT_EQ(message.text, "all noise sources eliminated,\nI can sleep sweetly !!! (Forever)");
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_TRUE(Paused());
  EXPECT_EQ(scoreTxt.text, "YOUR SCORE: 150");
}

TEST_F(GameOver1Test, OnlyThePlayerEndsTheGame) {
  ending.OnTriggerEnter(cat);
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_FALSE(gui.activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameOver1Test, WithoutAScoreServiceTheScreenStillShows) {
  GameController::Instance->scoreService = nullptr;
  ending.GameOver(false);
  EXPECT_TRUE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "");
}

// --- the main menu --------------------------------------------------------------

class MainMenuTest : public SimWorld {};

TEST_F(MainMenuTest, ShowsZeroBeforeTheFirstGame) {
  GameObject& object = Make("BestScore");
  Text& label = object.AddComponent<Text>();
  object.AddComponent<LoadScoreMainMenu>();
  Step();
  EXPECT_EQ(label.text, "0");
}

TEST_F(MainMenuTest, ShowsTheStoredBestScore) {
  PrefStore::Instance().SetInt("Score", 4321);
  GameObject& object = Make("BestScore");
  Text& label = object.AddComponent<Text>();
  object.AddComponent<LoadScoreMainMenu>();
  Step();
  EXPECT_EQ(label.text, "4321");
}

}  // namespace
}  // namespace hush
