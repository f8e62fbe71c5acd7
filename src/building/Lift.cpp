/*
 * Registers the fields of one lift stop by name with the engine's registry.
 */
#include "building/Lift.h"

#include "doors/Door.h"
#include "platform/engine/Registry.h"

namespace hush {

HUSH_STRUCT(Lift) {
  s.Field("floor", &Lift::floor);
  s.Field("pointY", &Lift::pointY);
  s.Field("door", &Lift::door);
  s.Field("marker", &Lift::marker);
}

}  // namespace hush
