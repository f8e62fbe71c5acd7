/*
 * Turns the player's walk through the trigger into a floor change for the soundscape. Entry notes
 * the side by comparing the player's x with the trigger's; exit reports a change only when the
 * player comes out on the opposite side, so it depends on the inHigher set at entry.
 */
#include "building/FloorAudio.h"

#include "building/SoundsOnFloor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {
namespace {

// The rating prompt belongs to the shell: the last live one in the loaded
// scenes, or none.
Component* FindRatePrompt() {
  Component* found = nullptr;
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components())
        if (dynamic_cast<RatePrompt*>(c.get())) found = c.get();
    }
  return found;
}

}  // namespace

void FloorAudio::Awake() {
  lowFloor.Remember();
  highFloor.Remember();
}

void FloorAudio::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag("Player")) return;
  enter = true;
  inHigher = other.transform().position().x < transform().position().x;
  AskForRating();
}

void FloorAudio::OnTriggerExit(Collider& other) {
  if (!other.CompareTag("Player")) return;
  enter = false;
  const float x = other.transform().position().x;
  const float own = transform().position().x;
  SoundsOnFloor* soundscape = SoundsOnFloor::OfHub();
  if (!soundscape) return;
  // With the trigger at x 5, entering at 4 sets inHigher; leaving at 6 then starts highFloor,
  // while leaving at 4 starts nothing.
  if (inHigher && x > own)
    soundscape->StartChange(highFloor, true);
  else if (!inHigher && x < own)
    soundscape->StartChange(lowFloor, false);
}

void FloorAudio::AskForRating() {
  // The scenes are searched only while this reference is empty, so a search that finds nothing is
  // repeated at the next entry.
  if (!_ratePrompt) _ratePrompt.Reset(FindRatePrompt());
  if (auto* prompt = dynamic_cast<RatePrompt*>(_ratePrompt.Get())) prompt->StartRatePanel();
}

HUSH_REGISTER(FloorAudio) {
  type.Base<SceneScript>();
  type.Field("lowFloor", &FloorAudio::lowFloor);
  type.Field("highFloor", &FloorAudio::highFloor);
  type.Property("inHigher", &FloorAudio::InHigher);
}

}  // namespace hush
