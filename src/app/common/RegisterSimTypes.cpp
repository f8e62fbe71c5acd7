/*
 * Adds SampleCounter to the shared registry, once however often it is called.
 */
#include "app/common/RegisterSimTypes.h"

#include "platform/engine/Registry.h"

namespace hush {

void RegisterSimTypes() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  HUSH_ADD(Registry::Get(), SampleCounter);
}

}  // namespace hush
