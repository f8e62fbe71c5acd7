/*
 * Animates a held model from two timestamps: OnSwing and OnBlowLanded record when things happened,
 * and Update turns the elapsed times into a pose through OffsetAt. Each pose is built from the
 * rest pose taken in Awake, so offsets never add up across frames. The hit marker and the flashes
 * run on their own deadlines, where -1 means idle.
 */
#include "platform/kit/WeaponFeel.h"

#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/kit/HealthComponent.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"

namespace hush {

WeaponFeel::Offset WeaponFeel::OffsetAt(float t, float sinceHit) const {
  Offset out;
  if (t >= 0 && t < swingTime && swingTime > 0) {
    // Out fast, back slower: the peak comes at a third of the swing.
    const float u = t / swingTime;
    // The halves meet at the peak: with swingTime 0.3, t = 0.1 gives u = 1/3, where sin(PI/2) and
    // cos(0) are both 1. At u = 1 the cosine reaches 0, so the model ends at rest.
    const float out01 = u < 1.0f / 3 ? std::sin(u * 1.5f * Mathf::PI) : std::cos((u - 1.0f / 3) * 0.75f * Mathf::PI);
    out.position = Vector3{0, 0, reach * out01};
    out.euler = Vector3{-swingTilt * 0.5f * out01, -swingTilt * out01, 0};
  }
  if (sinceHit >= 0 && sinceHit < recoilTime && recoilTime > 0) {
    // The kick is strongest at impact and fades linearly: 0.06 s into a 0.12 s recoil it is 0.5,
    // which pulls the model back 0.025 and adds 4 degrees. It stacks on the swing offset.
    const float kick = 1 - sinceHit / recoilTime;
    out.position.z -= recoil * kick;
    out.euler.x += 8 * kick;
  }
  return out;
}

void WeaponFeel::Awake() {
  if (!model)
    if (Transform* child = transform().Find("Model")) model.Reset(child);
  if (Transform* m = model.Get()) {
    _restPosition = m->localPosition();
    _restRotation = m->localRotation();
  }
}

void WeaponFeel::OnDisable() {
  // No Update will follow to end these effects, so all of them are undone here; the cleared times
  // also keep an old swing from resuming on re-enable.
  _swingStart = _hitAt = -1;
  Restore();
  EndFlashes();
  if (GameObject* marker = hitMarker.Get()) marker->SetActive(false);
}

void WeaponFeel::Update() {
  const float now = Time::time();
  if (Transform* m = model.Get()) {
    // A negative time tells OffsetAt that there is no swing or no hit.
    const Offset o = OffsetAt(_swingStart >= 0 ? now - _swingStart : -1, _hitAt >= 0 ? now - _hitAt : -1);
    // The rest rotation turns the offset, so the punch follows the way the model points at rest.
    m->SetLocalPosition(_restPosition + _restRotation * o.position);
    m->SetLocalRotation(_restRotation * Quaternion::Euler(o.euler));
  }
  if (_markerUntil >= 0 && now >= _markerUntil) {
    _markerUntil = -1;
    if (GameObject* marker = hitMarker.Get()) marker->SetActive(false);
  }
  if (_flashUntil >= 0 && now >= _flashUntil) EndFlashes();
}

void WeaponFeel::OnSwing() { _swingStart = Time::time(); }

void WeaponFeel::OnBlowLanded(GameObject& struck, const HitInfo&) {
  const float now = Time::time();
  _hitAt = now;
  if (GameObject* marker = hitMarker.Get()) {
    marker->SetActive(true);
    _markerUntil = now + markerTime;
  }
  // A character flashes whole, whichever of its parts the blow met.
  EndFlashes();
  // EndFlashes has to run before emissions are saved again, or a second blow during a flash would
  // store the brightened colour as the original.
  HealthComponent* health = struck.GetComponentInParent<HealthComponent>();
  GameObject& body = health ? health->gameObject() : struck;
  for (MeshRenderer* r : body.GetComponentsInChildren<MeshRenderer>()) {
    // The original is saved before the next lines brighten it.
    _flashes.push_back({Ref<MeshRenderer>(r), r->material().emission});
    const Color e = r->material().emission;
    r->material().emission = {e.r + flashColor.r, e.g + flashColor.g, e.b + flashColor.b, e.a};
  }
  _flashUntil = now + flashTime;
}

void WeaponFeel::Restore() {
  if (Transform* m = model.Get()) {
    m->SetLocalPosition(_restPosition);
    m->SetLocalRotation(_restRotation);
  }
}

void WeaponFeel::EndFlashes() {
  // A struck renderer may be gone by now; its entry is simply dropped.
  for (const Flash& f : _flashes)
    if (MeshRenderer* r = f.renderer.Get()) r->material().emission = f.emission;
  _flashes.clear();
  _flashUntil = -1;
}

HUSH_REGISTER(WeaponFeel) {
  type.Base<SceneScript>();
  type.Field("model", &WeaponFeel::model);
  type.Field("hitMarker", &WeaponFeel::hitMarker);
  type.Field("swingTime", &WeaponFeel::swingTime);
  type.Field("reach", &WeaponFeel::reach);
  type.Field("swingTilt", &WeaponFeel::swingTilt);
  type.Field("recoil", &WeaponFeel::recoil);
  type.Field("recoilTime", &WeaponFeel::recoilTime);
  type.Field("markerTime", &WeaponFeel::markerTime);
  type.Field("flashTime", &WeaponFeel::flashTime);
  type.Field("flashColor", &WeaponFeel::flashColor);
}

}  // namespace hush
