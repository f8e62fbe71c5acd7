/*
 * Notes what a Probe finds set when it wakes, and registers Probe and Tally so that scene JSON can
 * fill their listed fields and call lists can name Hit and Poke.
 */
#include "Probe.h"
#include "support/TestTypes.h"

#include "platform/engine/Registry.h"

namespace hush {

void Probe::Awake() {
  awakeSawTarget = static_cast<bool>(target);
  awakeCount = count;
  ++awakes;
}

HUSH_TEST_REGISTER(Probe) {
  type.Base<SceneScript>();
  type.Field("count", &Probe::count);
  type.Field("speed", &Probe::speed);
  type.Field("label", &Probe::label);
  type.Field("target", &Probe::target);
  type.Field("partner", &Probe::partner);
  type.Field("list", &Probe::list);
  type.Field("onPoke", &Probe::onPoke);
  type.Op("Hit", &Probe::Hit);
  type.Op("Poke", &Probe::Poke);
}

HUSH_TEST_REGISTER(Tally) {
  type.Base<SceneScript>();
  type.Field("total", &Tally::total);
}

}  // namespace hush
