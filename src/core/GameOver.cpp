/*
 * Ends the game when the player enters the trigger and the two sound counts match, then fills the
 * end screen from the hub's score service.
 */
#include "core/GameOver.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"

namespace hush {

void GameOver::OnTriggerEnter(Collider& other) {
  // The counts must be equal: 9 of 10 leaves the game running, 10 of 10 ends it.
  if (!other.CompareTag("Player") || soundsEliminated != amountSounds) return;
  Time::EndGame();  // the paused value, kept until the next scene load whatever resumes
  if (GameObject* gui = gameOverGui.Get()) gui->SetActive(true);
  GameController* hub = GameController::Instance.Get();
  ScoreService* score = hub ? hub->scoreService.Get() : nullptr;
  // Without a label or a score service the screen still appears, with its score text untouched.
  if (Text* label = scoreTxt.Get(); label && score) label->SetText("YOUR SCORE: " + std::to_string(score->Total()));
}

HUSH_REGISTER(GameOver) {
  type.Base<SceneScript>();
  type.Field("soundsEliminated", &GameOver::soundsEliminated);
  type.Field("amountSounds", &GameOver::amountSounds);
  type.Field("gameOverGui", &GameOver::gameOverGui);
  type.Field("scoreTxt", &GameOver::scoreTxt);
}

}  // namespace hush
