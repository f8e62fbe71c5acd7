/*
 * Shows a photo full screen and puts it away again. OpenPhoto switches on the panel and this
 * photo's picture and records the photo in the shared obj. ClosePhoto may run on a different
 * photo, so it reads obj to learn whose picture to hide, whose collider to restore and whose
 * killer to activate.
 */
#include "doors/PhotoObj.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Analytics.h"

namespace hush {

void PhotoObj::Awake() { col.Reset(GetComponent<BoxCollider>()); }

void PhotoObj::OpenPhoto() {
  if (!read) {
    read = true;
    Analytics::CustomEvent(EVENT);
    // Sits inside the first-look branch, so looking at the photo again does not repeat the door
    // sound.
    if (killer) StartRoutine(Door());
  }
  if (AudioSource* s = source.Get(); s && rustle) s->PlayOneShot(rustle);
  if (GameObject* panel = photoPanel.Get()) panel->SetActive(true);
  obj.Reset(this);
  if (GameObject* picture = photo.Get()) picture->SetActive(true);
  // Off while the photo is shown, until ClosePhoto switches it back on.
  if (BoxCollider* c = col.Get()) c->SetEnabled(false);
}

Routine PhotoObj::Door() {
  co_await WaitForSeconds(0.5f);
  if (AudioSource* s = source.Get(); s && door) s->PlayOneShot(door, 1.5f);
}

void PhotoObj::ClosePhoto() {
  if (AudioSource* s = source.Get(); s && rustle) s->PlayOneShot(rustle);
  if (GameObject* panel = photoPanel.Get()) panel->SetActive(false);
  PhotoObj* shown = obj.Get();
  // If no photo is recorded, the rustle and the panel are all there is to handle.
  if (!shown) return;
  if (GameObject* picture = shown->photo.Get()) picture->SetActive(false);
  if (BoxCollider* c = shown->col.Get()) c->SetEnabled(true);
  if (GameObject* k = shown->killer.Get()) k->SetActive(true);
}

HUSH_REGISTER(PhotoObj) {
  type.Base<UsableItem>();
  type.Field("source", &PhotoObj::source);
  type.Field("rustle", &PhotoObj::rustle);
  type.Field("door", &PhotoObj::door);
  type.Field("photoPanel", &PhotoObj::photoPanel);
  type.Field("photo", &PhotoObj::photo);
  type.Field("killer", &PhotoObj::killer);
  type.Property("read", &PhotoObj::wasRead);
  type.Op("OpenPhoto", &PhotoObj::OpenPhoto);
  type.Op("ClosePhoto", &PhotoObj::ClosePhoto);
}

HUSH_STATIC_RESET(PhotoObj) { PhotoObj::obj.Reset(); }

}  // namespace hush
