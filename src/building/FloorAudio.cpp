#include "building/FloorAudio.h"

#include "building/SoundsOnFloor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/physics/Collider.h"

namespace hush {
namespace {

// The rating prompt belongs to the shell, which this trigger knows only by its
// registered name: the last live one in the loaded scenes, or none.
Component* FindRatePrompt() {
  const Registry& registry = Registry::Get();
  if (!registry.Find(FloorAudio::RATE_PROMPT_TYPE)) return nullptr;
  Component* found = nullptr;
  for (const auto& scene : Engine::Current().scenes())
    for (const auto& object : scene->objects()) {
      if (object->destroyPending() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components())
        if (registry.IsA(*c, FloorAudio::RATE_PROMPT_TYPE)) found = c.get();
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
  if (inHigher && x > own)
    soundscape->StartChange(highFloor, true);
  else if (!inHigher && x < own)
    soundscape->StartChange(lowFloor, false);
}

void FloorAudio::AskForRating() {
  if (!_ratePrompt) _ratePrompt.Reset(FindRatePrompt());
  if (Component* prompt = _ratePrompt.Get()) Registry::Get().Call(*prompt, "StartRatePanel", nullptr, true);
}

HUSH_REGISTER(FloorAudio) {
  type.Base<SceneScript>();
  type.Field("lowFloor", &FloorAudio::lowFloor);
  type.Field("highFloor", &FloorAudio::highFloor);
  type.Property("inHigher", &FloorAudio::InHigher);
}

}  // namespace hush
