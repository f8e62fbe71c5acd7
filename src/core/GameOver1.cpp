/*
 * Ends the game by two roads that share one method. The trigger logs an analytics event and calls
 * GameOver(false); other callers reach GameOver directly, also by name as a registered operation,
 * and so log no event here.
 */
#include "core/GameOver1.h"

#include "core/GameController.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"

namespace hush {

void GameOver1::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  Analytics::CustomEvent("Congratulations GameOver");
  GameOver(false);
}

// Each step checks its own reference, so a missing message, screen or score label skips just that
// step and time is stopped regardless.
void GameOver1::GameOver(bool replaceMessage) {
  if (Text* message = text.Get(); message && replaceMessage) message->SetText(BOMB_MESSAGE);
  Time::EndGame();  // the paused value, kept until the next scene load whatever resumes
  if (GameObject* gui = gameOverGui.Get()) gui->SetActive(true);
  GameController* hub = GameController::Instance.Get();
  ScoreService* score = hub ? hub->scoreService.Get() : nullptr;
  if (Text* label = scoreTxt.Get(); label && score) label->SetText("YOUR SCORE: " + std::to_string(score->Total()));
}

HUSH_REGISTER(GameOver1) {
  type.Base<SceneScript>();
  type.Field("gameOverGui", &GameOver1::gameOverGui);
  type.Field("scoreTxt", &GameOver1::scoreTxt);
  type.Field("text", &GameOver1::text);
  type.Op("GameOver", &GameOver1::GameOver);
}

}  // namespace hush
