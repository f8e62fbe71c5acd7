#include "core/UsableItem.h"

#include "platform/engine/Registry.h"

namespace hush {

// Derived items register with Base<UsableItem>() and inherit the "Use" operation,
// which reaches their own override.
HUSH_REGISTER(UsableItem) {
  type.Base<SceneScript>();
  type.Op("Use", &UsableItem::Use);
}

}  // namespace hush
