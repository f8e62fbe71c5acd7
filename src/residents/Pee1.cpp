#include "residents/Pee1.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace hush {
namespace {

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// Scaled time: a paused game does not bring the moment closer.
void Pee1::Update() {
  if (timer > 0 && !deact) timer -= Time::deltaTime();
}

// The countdown stops once it is no longer above 0, so a clock whose steps add
// up to exactly three minutes (a fixed 1/64 s frame) leaves it at 0: that is
// run out too, or the spot would never arm.
void Pee1::OnTriggerEnter(Collider& other) {
  if (deact) {
    SetActive(piss, false);
    SetActive(pool, false);
    Destroy(gameObject());
  } else if (timer <= 0 && other.CompareTag("Player")) {
    SetActive(piss, true);
    SetActive(pool, true);
    Destroy(gameObject());
  }
}

HUSH_REGISTER(Pee1) {
  type.Base<SceneScript>();
  type.Field("piss", &Pee1::piss);
  type.Field("pool", &Pee1::pool);
  type.Field("timer", &Pee1::timer);
  type.Field("deact", &Pee1::deact);
}

}  // namespace hush
