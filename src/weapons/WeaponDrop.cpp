/*
 * Turns a drop object into a moving body in the world. ThrowForce picks the push, and Throw copies
 * the object, sets its layer, activates it and then applies the impulses, trimming the spin last.
 */
#include "weapons/WeaponDrop.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Prefab.h"
#include "platform/services/Random.h"

namespace hush {
namespace {

void SetLayerDeep(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (Transform* child : object.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

// Each twist draws its own sign, so the two axes together give four possible tumbles.
float Spin() { return Random::value() < 0.5f ? WeaponDrop::SPIN : -WeaponDrop::SPIN; }

}  // namespace

float WeaponDrop::ThrowForce(bool dead, float forwardInput) {
  if (dead) return forwardInput > 0 ? 4.0f : 2.0f;
  if (forwardInput > 0) return 8;
  return forwardInput < 0 ? 2.0f : 4.0f;
}

GameObject& WeaponDrop::Throw(const GameObject& original, const Transform& eyes, Vector3 ahead, float force,
                              int layer) {
  const Vector3 at = eyes.position() + ahead * AHEAD - Vector3::up() * BELOW;
  GameObject& copy = Instantiate(original, at, eyes.rotation());
  // A negative layer leaves the copy on the layers it was made with.
  if (layer >= 0) SetLayerDeep(copy, layer);
  copy.SetActive(true);
  if (Rigidbody* body = copy.GetComponent<Rigidbody>()) {
    body->AddForce(ahead * force, ForceMode::Impulse);
    body->AddTorque(copy.transform().up() * Spin(), ForceMode::Impulse);
    body->AddTorque(copy.transform().right() * Spin(), ForceMode::Impulse);
    // Read after both twists. Squares are compared (limit 49), and the cut keeps the axis: a spin
    // of (6, 6, 0) becomes about (4.95, 4.95, 0).
    if (const Vector3 spin = body->angularVelocity(); spin.SqrMagnitude() > MAX_SPIN * MAX_SPIN)
      body->SetAngularVelocity(spin.Normalized() * MAX_SPIN);
  }
  return copy;
}

}  // namespace hush
