/*
 * Shows the end screen on the avatar's death event. Start finds the avatar and subscribes,
 * OnDisable unsubscribes, and Show slows time, activates the screen and writes the total from the
 * hub's score service. Show is also registered as an operation, so it can run without a death.
 */
#include "shell/DeathScreen.h"

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/ui/Text.h"
#include "scoring/ScoreService.h"

namespace hush {

void DeathScreen::Start() {
  if (!player) player.Reset(FindObjectOfType<PlayerAvatar>());
  PlayerAvatar* avatar = player.Get();
  if (!avatar) return;
  _onDeath = Subscription<PlayerAvatar&>(avatar->onDeath, [this](PlayerAvatar&) { Show(); });
  // A death before the subscription raised its event unheard, so the state is checked once here.
  if (avatar->isDead()) Show();
}

void DeathScreen::OnDisable() { _onDeath.Reset(); }

void DeathScreen::Show() {
  Time::SetTimeScale(Time::PAUSED);  // as the end screens do: not 0
  if (GameObject* gui = screen.Get()) gui->SetActive(true);
  GameController* hub = GameController::Instance.Get();
  const ScoreService* score = hub ? hub->scoreService.Get() : nullptr;
  if (Text* label = scoreTxt.Get(); label && score) label->SetText("YOUR SCORE: " + std::to_string(score->Total()));
}

HUSH_REGISTER(DeathScreen) {
  type.Base<SceneScript>();
  type.Field("player", &DeathScreen::player);
  type.Field("screen", &DeathScreen::screen);
  type.Field("scoreTxt", &DeathScreen::scoreTxt);
  type.Op("Show", &DeathScreen::Show);
}

}  // namespace hush
