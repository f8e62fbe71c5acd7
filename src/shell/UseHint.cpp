/*
 * Turns what the player's use action aims at into one line of text. Update asks the PlayerUse
 * component for the aimed component and object, and HintFor builds the line, taking the word from
 * Verb for a usable component. An empty verb is the signal between those two that a key is needed.
 * A new kind of usable item needs a line in Verb, or it reads "use".
 */
#include "shell/UseHint.h"

#include "building/LiftButtonCall.h"
#include "building/LiftButtonInside.h"
#include "doors/ClickOpenDoor.h"
#include "doors/CodePanel.h"
#include "doors/DoorBell.h"
#include "doors/PaperObj.h"
#include "doors/PhonePanel.h"
#include "doors/PhotoObj.h"
#include "doors/UnlockDoor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/kit/PlayerUse.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/ui/Text.h"
#include "residents/BoxCap.h"
#include "residents/FoodObj.h"
#include "residents/LadderUp.h"
#include "residents/TakeBombKey.h"
#include "residents/Valve.h"
#include "weapons/Key.h"
#include "weapons/KeyManager.h"

namespace hush {

namespace {

// A dynamic_cast also matches derived classes, and Verb returns at the first match, so a derived
// type must be tested before its base to get its own word.
template <class T> bool Is(const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }

std::string Verb(const Component* usable) {
  if (Is<DoorBell>(usable)) return "ring";
  if (Is<ClickOpenDoor>(usable)) return "open";
  // Both kinds read the one shared key flag: without the key the verb is empty and HintFor answers
  // with LOCKED.
  if (Is<UnlockDoor>(usable) || Is<LadderUp>(usable)) return KeyManager::keyHave ? "unlock" : "";
  if (auto* button = dynamic_cast<const LiftButtonInside*>(usable)) return "floor " + std::to_string(button->floor);
  if (Is<LiftButtonCall>(usable)) return "call the lift";
  if (Is<Valve>(usable)) return "turn the valve";
  if (Is<PhonePanel>(usable)) return "pick up the phone";
  if (Is<CodePanel>(usable)) return "enter the code";
  if (Is<PaperObj>(usable) || Is<PhotoObj>(usable)) return "look";
  if (Is<FoodObj>(usable)) return "eat";
  if (Is<Key>(usable) || Is<TakeBombKey>(usable)) return "take";
  if (Is<BoxCap>(usable)) return "open the cap";
  return "use";
}

}  // namespace

void UseHint::Update() {
  // An empty reference is searched for on each frame until a PlayerUse is found.
  if (!use) use.Reset(FindObjectOfType<PlayerUse>());
  Text* text = label.Get();
  if (!text) return;
  const PlayerUse* kit = use.Get();
  const std::string line = kit ? HintFor(kit->aimedUsable(), kit->aimedObject()) : "";
  // The label is touched only when the line changes; with no PlayerUse the line is empty, which
  // clears an old hint.
  if (text->text != line) text->SetText(line);
}

std::string UseHint::HintFor(const Component* usable, const GameObject* aimed) {
  if (usable) {
    const std::string verb = Verb(usable);
    return verb.empty() ? LOCKED : "E: " + verb;
  }
  // Reached only when no usable component is aimed at, so a usable one takes precedence over a
  // pick-up.
  if (aimed && aimed->GetComponent<WeaponPickupItem>()) return "E: take";
  return "";
}

HUSH_REGISTER(UseHint) {
  type.Base<SceneScript>();
  type.Field("label", &UseHint::label);
  type.Field("use", &UseHint::use);
}

}  // namespace hush
