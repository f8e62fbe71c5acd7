/*
 * Runs a keypad that unlocks a door. OpenPanel shows the view with an empty entry, Number and
 * Delete edit currentCode and its on-screen places together, and OK compares the entry with code.
 * A match sets open, after which OpenPanel skips the keypad and opens the door directly.
 */
#include "doors/CodePanel.h"

#include "doors/RotateDoor.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"

namespace hush {

void CodePanel::Awake() {
  source.Reset(GetComponent<AudioSource>());
  bc.Reset(GetComponent<BoxCollider>());
}

void CodePanel::OpenPanel() {
  if (open) {
    if (RotateDoor* d = door.Get()) d->Open(true);
    return;
  }
  // Off while the keypad view is up; ClosePanel turns it back on.
  if (BoxCollider* collider = bc.Get()) collider->SetEnabled(false);
  if (GameObject* view = codePanel.Get()) view->SetActive(true);
  currentCode.clear();
  ClearScreen();
}

void CodePanel::ClosePanel() {
  if (BoxCollider* collider = bc.Get()) collider->SetEnabled(true);
  if (GameObject* view = codePanel.Get()) view->SetActive(false);
}

void CodePanel::Number(const std::string& number) {
  if (currentCode.size() >= CODE_LENGTH) {
    Play(error);
    return;
  }
  // Drawn before the append, while the length is still the index of the next free place: with "12"
  // entered, the next digit goes to place 2.
  SetPlace(currentCode.size(), number);
  currentCode += number;
  Play(click);
}

void CodePanel::Delete() {
  if (currentCode.empty()) {
    Play(error);
    return;
  }
  currentCode.pop_back();
  // The shortened length is the place just freed: "123" becomes "12" and place 2 is blanked.
  SetPlace(currentCode.size(), "");
  Play(click);
}

void CodePanel::OK() {
  // The whole strings are compared, so an entry that is too short fails like a wrong one, and the
  // player starts again from an empty entry.
  if (currentCode != code) {
    Play(error);
    currentCode.clear();
    ClearScreen();
    return;
  }
  // With no new parent set, both objects stay where they are and the door still opens.
  Transform* parent = needEnable.Get();
  for (Ref<Transform>* moved : {&zombie, &zombieRoom})
    if (Transform* t = moved->Get(); t && parent) t->SetParent(parent, true);
  ClosePanel();
  open = true;
  if (RotateDoor* d = door.Get()) d->Open(true);
  Play(success);
}

// Leaves the door's position alone and just sets its two trigger flags; open is not consulted, so
// this works before the code is solved.
void CodePanel::OpenClosed() {
  if (RotateDoor* d = door.Get()) {
    d->openByTrigger = true;
    d->closeByTrigger = true;
  }
}

// Key sounds overlap: a quick typist hears every press.
void CodePanel::Play(const std::shared_ptr<AudioClip>& clip) {
  if (AudioSource* s = source.Get(); s && clip) s->PlayOneShot(clip);
}

void CodePanel::ClearScreen() {
  for (size_t i = 0; i < numberScreen.size(); ++i) SetPlace(i, "");
}

// A panel drawn with fewer places than digits shows what fits.
void CodePanel::SetPlace(size_t index, const std::string& digit) {
  if (index >= numberScreen.size()) return;
  if (Text* place = numberScreen[index].Get()) place->SetText(digit);
}

HUSH_REGISTER(CodePanel) {
  type.Base<UsableItem>();
  type.Field("door", &CodePanel::door);
  type.Field("codePanel", &CodePanel::codePanel);
  type.Field("numberScreen", &CodePanel::numberScreen);
  type.Field("code", &CodePanel::code);
  type.Field("currentCode", &CodePanel::currentCode);
  type.Field("click", &CodePanel::click);
  type.Field("error", &CodePanel::error);
  type.Field("success", &CodePanel::success);
  type.Field("zombie", &CodePanel::zombie);
  type.Field("zombieRoom", &CodePanel::zombieRoom);
  type.Field("needEnable", &CodePanel::needEnable);
  type.Property("open", &CodePanel::isOpen);
  type.Op("OpenPanel", &CodePanel::OpenPanel);
  type.Op("ClosePanel", &CodePanel::ClosePanel);
  type.Op("Number", &CodePanel::Number);
  type.Op("Delete", &CodePanel::Delete);
  type.Op("OK", &CodePanel::OK);
  type.Op("OpenClosed", &CodePanel::OpenClosed);
}

}  // namespace hush
