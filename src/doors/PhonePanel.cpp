/*
 * Runs a telephone from pick-up to hang-up. Use records this telephone in the shared pp and opens
 * the view; keys gather in currentNumber, and a number of two to six characters starts the ringing
 * routine, which ends by closing the view. ClosePanel may be called on another telephone, so it
 * restores the one in pp and hides its own phonePanel. A matrix telephone's first opening goes
 * through MatrixTurn instead of the dial tone.
 */
#include "doors/PhonePanel.h"

#include "core/NoiseSource.h"
#include "doors/DoorLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Registry.h"
#include "platform/engine/StaticState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace hush {

void PhonePanel::Awake() { bc.Reset(GetComponent<BoxCollider>()); }

void PhonePanel::Use() {
  // Set before opening, because ClosePanel finds through pp the telephone whose tone, routines and
  // collider it has to restore.
  pp.Reset(this);
  OpenPanel();
}

void PhonePanel::OpenPanel() {
  if (!matrix || second) {
    Tint(0.39f);
    if (AudioSource* tone = gudokStart.Get()) tone->Play();
  } else {
    MatrixTurn();
  }
  // Off while the view is open; ClosePanel switches it on again through pp.
  if (BoxCollider* c = bc.Get()) c->SetEnabled(false);
  if (GameObject* view = phonePanel.Get()) view->SetActive(true);
  currentNumber.clear();
}

// Once only: the room's noise is gone and the walls take the falling code.
void PhonePanel::MatrixTurn() {
  NoiseSource::SilenceOn(gameObject());
  Tint(1);
  for (Ref<MeshRenderer>& entry : inMatrix) {
    MeshRenderer* renderer = entry.Get();
    if (!renderer) continue;
    // With an empty list the loop below would replace nothing, so one slot is made first.
    if (renderer->materials.empty()) renderer->materials.push_back(tumbaMatrix);
    for (Material& m : renderer->materials) m = tumbaMatrix;
    // The hook may be unset; the materials change all the same, only without scrolling.
    if (DoorLinks::addMatrixScroll) DoorLinks::addMatrixScroll(renderer->gameObject(), MATRIX_SPEED);
  }
  if (GameObject* off = disableObj.Get()) off->SetActive(false);
  for (Ref<GameObject>& on : enableObj)
    if (GameObject* o = on.Get()) o->SetActive(true);
  if (AudioSource* tone = gudokStart.Get(); tone && zanyato) tone->PlayOneShot(zanyato);
  if (AudioSource* noise = source.Get()) noise->Stop();
  // From now on OpenPanel treats this telephone like an ordinary one, dial tone included.
  second = true;
}

void PhonePanel::Tint(float alpha) {
  if (GameObject* view = phonePanel.Get())
    if (Image* image = view->GetComponent<Image>()) image->SetColor(Color{0, 0, 0, alpha});
}

void PhonePanel::PlusNumber(const std::string& number) {
  // Keys count for nothing once the ringing has begun; ClosePanel clears the flag for the next
  // call.
  if (ring) return;
  AudioSource* tone = gudokStart.Get();
  if (currentNumber.empty() && tone) tone->Stop();  // the dial tone ends with the first key
  currentNumber += number;
  if (tone && click) tone->PlayOneShot(click);
  // The length decides: "1" starts nothing, "12" starts the wait, and "123" within 1.5 seconds
  // starts it over. A seventh character leaves the running wait alone.
  if (currentNumber.size() >= 2 && currentNumber.size() <= 6) {
    StopRoutine(r);
    r = StartRoutine(RingPhone());
  }
}

// Nobody ever answers: whatever was dialled rings, then is busy.
Routine PhonePanel::RingPhone() {
  co_await WaitForSeconds(RING_AFTER);
  // Set after the wait and not before it, so further keys can still be added until the ringing
  // starts.
  ring = true;
  if (AudioSource* tone = gudokStart.Get(); tone && dozvon) tone->PlayOneShot(dozvon);
  co_await WaitForSeconds(RINGING);
  if (AudioSource* tone = gudokStart.Get(); tone && zanyato) tone->PlayOneShot(zanyato);
  co_await WaitForSeconds(BUSY);
  ClosePanel();
}

void PhonePanel::Cancel(int) {
  currentNumber.clear();
  if (AudioSource* tone = gudokStart.Get(); tone && click) tone->PlayOneShot(click);
}

void PhonePanel::ClosePanel() {
  if (PhonePanel* inUse = pp.Get()) {
    inUse->ring = false;
    if (AudioSource* tone = inUse->gudokStart.Get()) tone->Stop();
    // When the view is closed early, this keeps a pending ring or busy tone from sounding
    // afterwards.
    inUse->StopAllRoutines();
    inUse->r = {};
    if (BoxCollider* c = inUse->bc.Get()) c->SetEnabled(true);
  }
  if (GameObject* view = phonePanel.Get()) view->SetActive(false);
}

HUSH_REGISTER(PhonePanel) {
  type.Base<UsableItem>();
  type.Field("phonePanel", &PhonePanel::phonePanel);
  type.Field("currentNumber", &PhonePanel::currentNumber);
  type.Field("click", &PhonePanel::click);
  type.Field("dozvon", &PhonePanel::dozvon);
  type.Field("zanyato", &PhonePanel::zanyato);
  type.Field("gudokStart", &PhonePanel::gudokStart);
  type.Field("matrix", &PhonePanel::matrix);
  type.Field("disableObj", &PhonePanel::disableObj);
  type.Field("enableObj", &PhonePanel::enableObj);
  type.Field("inMatrix", &PhonePanel::inMatrix);
  type.Field("tumbaMatrix", &PhonePanel::tumbaMatrix);
  type.Field("source", &PhonePanel::source);
  type.Property("ring", &PhonePanel::isRinging);
  type.Property("second", &PhonePanel::isMatrix);
  type.Op("OpenPanel", &PhonePanel::OpenPanel);
  type.Op("PlusNumber", &PhonePanel::PlusNumber);
  type.Op("Cancel", &PhonePanel::Cancel);
  type.Op("ClosePanel", &PhonePanel::ClosePanel);
}

HUSH_STATIC_RESET(PhonePanel) { PhonePanel::pp.Reset(); }

}  // namespace hush
