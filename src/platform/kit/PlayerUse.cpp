/*
 * Turns a ray from this object's transform into an aimed object, an aim marker and, on a press,
 * one use. Update fixes the order: Aim refills _aimed and _aimedUsable, ShowMarkers reads them,
 * and only then is the press spent, so a use acts on this frame's aim. UsePath skips the aim and
 * joins the same path at UseObject.
 */
#include "platform/kit/PlayerUse.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Registry.h"
#include "platform/kit/PlayerInput.h"
#include "platform/kit/Usable.h"
#include "platform/kit/WeaponPickupItem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"

namespace hush {

namespace {

void ShowMarker(const Ref<Image>& marker, bool shown) {
  // Touches the object only when its state differs, as this runs every frame; an unset marker is
  // skipped.
  if (Image* image = marker.Get(); image && image->gameObject().activeSelf() != shown)
    image->gameObject().SetActive(shown);
}

Transform* PlayerRootOf(Transform& from) {
  for (Transform* t = &from; t; t = t->parent())
    if (t->CompareTag("Player")) return t;
  return nullptr;
}

}  // namespace

void PlayerUse::Awake() { FindInput(); }

void PlayerUse::FindInput() {
  // An input on this object or above it wins; the tagged player is the fallback for a camera kept
  // outside the player's hierarchy.
  _input.Reset(GetComponentInParent<PlayerInput>());
  if (!_input)
    if (GameObject* player = FindWithTag("Player")) _input.Reset(player->GetComponent<PlayerInput>());
}

void PlayerUse::Update() {
  // Retried each frame while empty, so a player that appears after Awake is still found.
  if (!_input) FindInput();
  Aim();
  ShowMarkers();
  // A press is spent in the frame it happens, whether or not it met an item,
  // so a press at a blank wall never fires later at a button.
  if (_input && _input->ConsumePress("use")) UseAimedObject();
}

void PlayerUse::OnDisable() {
  // Update no longer runs once disabled, so the aim is cleared first and ShowMarkers then switches
  // all three markers off.
  _aimed.Reset();
  _aimedUsable.Reset();
  ShowMarkers();
}

bool PlayerUse::UseAimedObject() {
  GameObject* aimed = _aimed.Get();
  return aimed && UseObject(*aimed);
}

bool PlayerUse::UseObject(GameObject& object) {
  // A usable component takes precedence, so an object that also holds a pick-up only gets Use(). A
  // pick-up reports its own result: one already taken and due for removal returns false.
  if (Usable* usable = UsableOf(FindUsable(object))) {
    usable->Use();
    return true;
  }
  if (auto* pickUp = object.GetComponent<WeaponPickupItem>(); pickUp && pickUp->isActiveAndEnabled())
    return pickUp->PickUp();
  return false;
}

bool PlayerUse::UsePath(std::string reference) {
  std::string path = reference, typeName;
  // Only a reference starting with '@' is parsed; other text is the path as it stands. The parsed
  // type name is not used, since UseObject picks the component itself.
  if (!reference.empty() && reference[0] == '@') ParseRef(reference, path, typeName);
  GameObject* object = Engine::Current().FindPath(path);
  if (!object) {
    Log::Warning("PlayerUse: nothing to use at '" + reference + "'");
    return false;
  }
  return UseObject(*object);
}

// One item per object: the first usable component.
Component* PlayerUse::FindUsable(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->isActiveAndEnabled() && UsableOf(c.get())) return c.get();
  return nullptr;
}

// The nearest solid surface under the crosshair; trigger volumes let the ray
// through unless they carry a usable item themselves.
void PlayerUse::Aim() {
  // Cleared before the cast, so a ray that meets nothing leaves no stale target from the last
  // frame.
  _aimed.Reset();
  _aimedUsable.Reset();
  const Transform* self = PlayerRoot();
  const Vector3 origin = transform().position();
  const Vector3 direction = transform().forward();
  // Triggers have to be included here, because the loop below decides which of them count. It
  // takes the first acceptable hit, so it relies on _hits running from near to far.
  Physics::RaycastAll(origin, direction, _hits, reach, layerMask, QueryTriggers::Collide);
  for (const RaycastHit& hit : _hits) {
    if (!hit.collider) continue;
    GameObject& object = hit.collider->gameObject();
    // The player's own colliders would otherwise block the view from the camera.
    if (self && object.transform().IsChildOf(*self)) continue;
    Component* usable = FindUsable(object);
    if (hit.collider->isTrigger && !usable) continue;
    // A plain wall is stored too, with a null usable: it ends the search, so items behind it
    // cannot be used.
    _aimed.Reset(&object);
    _aimedUsable.Reset(usable);
    return;
  }
}

void PlayerUse::ShowMarkers() {
  Component* usable = _aimedUsable.Get();
  const Usable* item = UsableOf(usable);
  const bool ladder = item && item->IsLadder();
  // The hook is asked only while a ladder is aimed at, and an unset hook counts as locked.
  const bool unlocked = ladder && ladderUnlocked && ladderUnlocked();
  ShowMarker(useMarker, usable && !ladder);
  ShowMarker(ladderMarker, ladder && unlocked);
  ShowMarker(lockedLadderMarker, ladder && !unlocked);
}

Transform* PlayerUse::PlayerRoot() const {
  // Climbs from the camera to the nearest tagged ancestor before searching by tag.
  if (Transform* root = PlayerRootOf(transform())) return root;
  GameObject* player = FindWithTag("Player");
  return player ? &player->transform() : nullptr;
}

HUSH_REGISTER(PlayerUse) {
  type.Base<SceneScript>();
  type.Field("reach", &PlayerUse::reach);
  type.Field("layerMask", &PlayerUse::layerMask);
  type.Field("useMarker", &PlayerUse::useMarker);
  type.Field("ladderMarker", &PlayerUse::ladderMarker);
  type.Field("lockedLadderMarker", &PlayerUse::lockedLadderMarker);
  type.Op("UseAimedObject", &PlayerUse::UseAimedObject);
  type.Op("UseObject", &PlayerUse::UsePath);
}

}  // namespace hush
