/*
 * Feeds the HUD's text lines and hurt flash from the hub and the player's avatar. Start finds the
 * avatar, subscribes to its damage event and decides whether the controls line appears; Update
 * then rebuilds the changing lines and runs the timers. Hurt only arms the flash, which Update
 * fades through _hurtLeft. The lines go through Show and Hide, which ignore an empty label and
 * touch it only when something changes.
 */
#include "shell/PlayerGuide.h"

#include <cmath>

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/PlayerAvatar.h"
#include "platform/math/Mathf.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchStick.h"

namespace hush {

namespace {
constexpr float HURT_ALPHA = 0.45f;
}

void PlayerGuide::Start() {
  if (!player) player.Reset(FindObjectOfType<PlayerAvatar>());
  if (PlayerAvatar* avatar = player.Get())
    _onDamaged = Subscription<float>(avatar->onDamaged, [this](float amount) { Hurt(amount); });
  Show(goal, GOAL);
  PrefStore& prefs = PrefStore::Instance();
  // Zero means not shown yet. The flag is written and saved as soon as the line appears, so
  // quitting early still counts as having seen it.
  _controlsShown = prefs.GetInt(CONTROLS_SHOWN) == 0;
  if (_controlsShown) {
    Show(controls, FindObjectOfType<TouchStick>() ? TOUCH : KEYS);
    prefs.SetInt(CONTROLS_SHOWN, 1);
    prefs.Save();
  } else {
    Hide(controls);
  }
  if (Image* flash = hurt.Get()) flash->SetAlpha(0);
}

void PlayerGuide::OnDisable() { _onDamaged.Reset(); }

// Read every frame: the counts belong to the hub and move by many roads.
void PlayerGuide::Update() {
  // Game time, so both lines stay up longer when the game is slowed or paused.
  _since += Time::deltaTime();
  if (_since > goalSeconds) Hide(goal);
  if (_controlsShown && _since > controlsSeconds) Hide(controls);
  Show(left, LeftLine());
  Show(floor, FloorLine());
  // Rounded up, so 0.4 hit points read as 1 and 0 appears only when none are left.
  if (const PlayerAvatar* avatar = player.Get())
    Show(health, "HEALTH " + std::to_string(static_cast<int>(std::ceil(Mathf::Max(0.0f, avatar->hitPoints)))));
  if (_hurtLeft > 0) {
    // Real time, so the flash fades even while paused. With 0.3 of 0.6 seconds left the alpha is
    // 0.45 * 0.3 / 0.6 = 0.225.
    _hurtLeft = Mathf::Max(0.0f, _hurtLeft - Time::unscaledDeltaTime());
    if (Image* flash = hurt.Get()) flash->SetAlpha(HURT_ALPHA * _hurtLeft / hurtFade);
  }
}

std::string PlayerGuide::LeftLine() const {
  const GameController* hub = GameController::Instance.Get();
  if (!hub) return "";
  const int remaining = hub->allNoiseSourcesCount - hub->eliminatedNoiseSourcesCount;
  if (remaining > 0) return "Noises left: " + std::to_string(remaining);
  return "The building sleeps. Go to bed: floor " + std::to_string(bedFloor) + ", by the stairs";
}

std::string PlayerGuide::FloorLine() const {
  const PlayerAvatar* avatar = player.Get();
  // The height check also guards the division below.
  if (!avatar || floorHeight <= 0) return "";
  // The added quarter counts the next floor from three quarters of the way up. At height 3.5, y =
  // 3 gives 0.86 + 0.25 = 1.11, so floor 2; y = 17 gives 6, past the five floors, so the roof.
  // Anything below ground reads as floor 1.
  const int n = static_cast<int>(std::floor(avatar->transform().position().y / floorHeight + 0.25f)) + 1;
  if (n > floors) return "Roof";
  return "Floor " + std::to_string(Mathf::Max(1, n));
}

void PlayerGuide::Hurt(float amount) {
  if (amount <= 0) return;
  // A new blow restarts the fade at full length; blows do not add up.
  _hurtLeft = hurtFade;
  if (Image* flash = hurt.Get()) flash->SetAlpha(HURT_ALPHA);
}

void PlayerGuide::Show(const Ref<Text>& label, const std::string& line) const {
  Text* text = label.Get();
  if (!text) return;
  // Update calls this every frame, so an unchanged line is not set again.
  if (text->text != line) text->SetText(line);
  if (!text->gameObject().activeSelf()) text->gameObject().SetActive(true);
}

void PlayerGuide::Hide(const Ref<Text>& label) const {
  if (Text* text = label.Get(); text && text->gameObject().activeSelf()) text->gameObject().SetActive(false);
}

HUSH_REGISTER(PlayerGuide) {
  type.Base<SceneScript>();
  type.Field("goal", &PlayerGuide::goal);
  type.Field("left", &PlayerGuide::left);
  type.Field("controls", &PlayerGuide::controls);
  type.Field("floor", &PlayerGuide::floor);
  type.Field("health", &PlayerGuide::health);
  type.Field("hurt", &PlayerGuide::hurt);
  type.Field("player", &PlayerGuide::player);
  type.Field("goalSeconds", &PlayerGuide::goalSeconds);
  type.Field("controlsSeconds", &PlayerGuide::controlsSeconds);
  type.Field("floorHeight", &PlayerGuide::floorHeight);
  type.Field("floors", &PlayerGuide::floors);
  type.Field("bedFloor", &PlayerGuide::bedFloor);
  type.Field("hurtFade", &PlayerGuide::hurtFade);
}

}  // namespace hush
