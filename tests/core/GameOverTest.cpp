// The two end screens and the main menu's best-score label.
#include <gtest/gtest.h>

#include <bit>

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

// Walks the player or a stray collider into an end zone, or calls the ending directly, then reads
// back the time scale, the screen, the texts and the analytics events. The shared fixture supplies
// a hidden screen, a score of 150 and a hub that points at the score service, and two derived
// fixtures wire a zone to that same screen and label. The menu tests need none of this: they build
// a label, step the world once and compare its text with the stored preference.
class EndScreenTest : public SimWorld {
 protected:
  EndScreenTest() {
    gui.SetActive(false);
    score.Add(ScoreType::Neighbor);
    score.Add(ScoreType::Prop);  // 100 + 50 with no meter
    Make<GameController>("Hub").scoreService = &score;
  }

  // A walk-in trigger volume far from everything else.
  GameObject& Zone(const std::string& name, Vector3 position) {
    GameObject& zone = Make(name, position);
    BoxCollider& volume = zone.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {2, 2, 2};
    return zone;
  }

  // Something that is not the player wanders into the volume.
  void CatEnters(GameObject& zone) {
    // The small box is placed at the zone's own position, so it overlaps the volume from the start
    // and one fixed step is enough for the physics to report it.
    Make<BoxCollider>("Cat", zone.transform().position()).size = {0.5f, 0.5f, 0.5f};
    Step(1, Time::fixedDeltaTime());
  }

  // Bit pattern 1 is the smallest denormal float, about 1.4e-45. Comparing bits tells it apart
  // from 0, whose pattern is 0, and from any other tiny factor.
  bool Paused() const { return std::bit_cast<uint32_t>(Time::timeScale()) == 1u; }

  // These members are initialised in this order before the constructor body runs, so the body and
  // the derived fixtures can use them straight away.
  ScoreService& score = Make<ScoreService>("Score");
  GameObject& gui = Make("EndScreen");
  Text& scoreTxt = Make<Text>("ScoreText");
  Text& message = Make<Text>("Message");
};

class GameOverTest : public EndScreenTest {
 protected:
  GameObject& MakeZone(int32_t eliminated, int32_t amount) {
    GameObject& object = Zone("Zone", {20, 0, 0});
    GameOver& zone = object.AddComponent<GameOver>();
    zone.soundsEliminated = eliminated;
    zone.amountSounds = amount;
    zone.gameOverGui = &gui;
    zone.scoreTxt = &scoreTxt;
    return object;
  }
};

TEST_F(GameOverTest, ThePlayerWithEverySoundSilencedStopsTheWorldAndSeesTheScore) {
  Enter(MakeZone(7, 7));
  EXPECT_TRUE(Paused());  // the smallest positive float, not 0
  EXPECT_GT(Time::timeScale(), 0.0f);
  EXPECT_TRUE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "YOUR SCORE: 150");
}

TEST_F(GameOverTest, AnUnfinishedCountOrAnotherColliderChangesNothing) {
  GameObject& unfinished = MakeZone(6, 7);
  Enter(unfinished);
  // The second zone is made at the same position as this one, so the player has to be out first.
  // Otherwise the player would be standing in a finished 7 of 7 zone and could end the game in
  // place of the cat.
  Leave(unfinished);
  CatEnters(MakeZone(7, 7));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "");
}

class GameOver1Test : public EndScreenTest {
 protected:
  GameOver1Test() {
    // The text is set beforehand so that a test can tell a message that was kept from one that was
    // replaced.
    message.SetText("You silenced the building.");
    ending.gameOverGui = &gui;
    ending.scoreTxt = &scoreTxt;
    ending.text = &message;
  }
  GameOver1& ending = Zone("FinalZone", {-20, 0, 0}).AddComponent<GameOver1>();
};

TEST_F(GameOver1Test, WalkingInKeepsTheScenesMessageAndReportsTheEnding) {
  Enter(ending.gameObject());
  // Comparing the whole list also shows that nothing else was reported.
  EXPECT_EQ(analytics.events(), std::vector<std::string>{"Congratulations GameOver"});
  EXPECT_EQ(message.text, "You silenced the building.");
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(gui.activeSelf());
  EXPECT_EQ(scoreTxt.text, "YOUR SCORE: 150");
}

TEST_F(GameOver1Test, TheBombEndingReplacesTheMessageWithoutTheWalkInEvent) {
  // Calls the method by its registered name, with true selecting the bomb ending. It asserts
  // because the checks below mean nothing if the name was not found.
  ASSERT_TRUE(Registry::Get().Call(ending, "GameOver", true));
  EXPECT_EQ(message.text, "all noise sources eliminated,\nI can sleep sweetly !!! (Forever)");
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_TRUE(Paused());
  EXPECT_EQ(scoreTxt.text, "YOUR SCORE: 150");
}

TEST_F(GameOver1Test, OnlyThePlayerEndsTheGame) {
  CatEnters(ending.gameObject());
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_FALSE(gui.activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameOver1Test, WithoutAScoreServiceTheScreenStillShows) {
  // The hub itself stays and only its score service goes, so the label must stay empty while the
  // screen still opens.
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
  // The preference is written before the label's component exists, so its start-up cannot run
  // ahead of the value.
  PrefStore::Instance().SetInt("Score", 4321);
  GameObject& object = Make("BestScore");
  Text& label = object.AddComponent<Text>();
  object.AddComponent<LoadScoreMainMenu>();
  Step();
  EXPECT_EQ(label.text, "4321");
}

}  // namespace
}  // namespace hush
